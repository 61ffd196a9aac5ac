/*
 * Runs one blocking HTTP request per call on the calling thread, through a libcurl easy handle
 * made and released inside Run. Head and Get differ only in the arguments they pass. During a Get,
 * libcurl hands body data to OnBody, which feeds the caller's callback in bounded pieces and
 * records why it ended a transfer early; Run then turns the curl result and those records into the
 * response.
 */
#include "engine/web/BackgroundHttpClient.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/web/CurlSetup.h"
#include "engine/web/TlsVerification.h"
#include "engine/web/WebUrl.h"
#include "support/lang/ByteView.h"

namespace engine {
namespace {

// Reaches the curl callbacks as their user pointer. It borrows everything it points to, which has
// to last until curl_easy_perform returns.
struct Receiver {
  CURL* easy = nullptr;
  const BackgroundHttpClient::ChunkCallback* onChunk = nullptr;
  const std::atomic<bool>* stop = nullptr;
  BackgroundHttpResponse* response = nullptr;
  std::string statusLine;
  bool callbackRefused = false;
};

// The data is not null-terminated, hence the explicit length. Redirects and interim answers bring
// several status lines; the last one wins. Returning anything but the full length would abort the
// transfer.
size_t OnHeader(char* data, size_t size, size_t count, void* self) {
  auto& receiver = *static_cast<Receiver*>(self);
  const size_t length = size * count;
  std::string line(data, length);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  if (line.rfind("HTTP/", 0) == 0) receiver.statusLine = line;
  return length;
}

// Splits a delivery of two and a half chunks into three calls. The stop flag is read before each
// piece, and receivedBytes counts only pieces the callback accepted.
size_t OnBody(char* data, size_t size, size_t count, void* self) {
  auto& receiver = *static_cast<Receiver*>(self);
  const size_t length = size * count;
  const std::span<const uint8_t> bytes = support::lang::AsBytes({data, length});
  for (size_t offset = 0; offset < length; offset += BackgroundHttpClient::kChunkSize) {
    if (receiver.stop->load()) {
      receiver.response->stopped = true;
      return CURL_WRITEFUNC_ERROR;
    }
    const size_t piece = std::min(BackgroundHttpClient::kChunkSize, length - offset);
    if (!(*receiver.onChunk)(bytes.subspan(offset, piece))) {
      receiver.callbackRefused = true;
      return CURL_WRITEFUNC_ERROR;
    }
    receiver.response->receivedBytes += piece;
  }
  return length;
}

// Needed because libcurl's default writer would print to standard output.
size_t DiscardBody(char*, size_t size, size_t count, void*) { return size * count; }

BackgroundHttpResponse Run(const std::string& address, int32_t timeoutSeconds,
                           const std::shared_ptr<CertificateHandler>& handler, bool head, int64_t from,
                           const BackgroundHttpClient::ChunkCallback* onChunk, const std::atomic<bool>* stop) {
  detail::EnsureCurl();
  BackgroundHttpResponse response;
  const WebUrl url(address);
  if (!url.valid()) {
    response.error = "Malformed URL (" + url.location() + ")";
    return response;
  }
  CURL* easy = curl_easy_init();
  if (!easy) {
    response.error = "Unknown Error (" + url.location() + ")";
    return response;
  }
  detail::SpeedFloor floor;
  detail::ApplyCommonOptions(easy, address, floor);
  detail::TlsVerification tls(url.host(), handler);
  tls.Apply(easy);
  // An error status ends the transfer before any of its body reaches the callback.
  curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
  // curl_easy_setopt is variadic and reads a long here, so the cast is required. Zero or less sets
  // no limit at this point.
  if (timeoutSeconds > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds));
  char errorBuffer[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
  Receiver receiver{easy, onChunk, stop, &response, {}, false};
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &receiver);
  std::string range;
  if (head) {
    curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, DiscardBody);
  } else {
    if (from > 0) {
      // A start of 500 becomes "500-", from byte 500 to the end. A server may ignore the range and
      // send everything with status 200 instead of 206, so callers need to look at the status.
      range = std::to_string(from) + "-";
      curl_easy_setopt(easy, CURLOPT_RANGE, range.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &receiver);
  }

  const CURLcode code = curl_easy_perform(easy);
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
  // Stays -1 when the length is unknown. For a range it is the length of the part sent, not of the
  // whole resource.
  curl_off_t length = -1;
  if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK) response.contentLength = length;
  // The order matters: a stop and a refused callback both surface as a curl write error, so the
  // recorded flags are consulted before the general text. A requested stop counts as success, with
  // stopped set.
  if (code == CURLE_OK) {
    response.ok = true;
  } else if (response.stopped) {
    response.ok = true;
  } else if (code == CURLE_HTTP_RETURNED_ERROR) {
    response.error = detail::StatusText(receiver.statusLine, response.status, url);
  } else if (floor.Tripped()) {
    response.error = floor.FailureText(url);
  } else if (receiver.callbackRefused) {
    response.error = "Failed to write data (" + url.location() + ")";
  } else {
    response.error = detail::FailureText(code, errorBuffer[0] ? errorBuffer : curl_easy_strerror(code), url);
  }
  curl_easy_cleanup(easy);
  return response;
}

}  // namespace

// The null callback and stop flag are never read, since OnBody is not installed for a head
// request.
BackgroundHttpResponse BackgroundHttpClient::Head(const std::string& url) {
  return Run(url, timeoutSeconds_, handler_, true, 0, nullptr, nullptr);
}

// Passing addresses of the arguments works because Run finishes the transfer before it returns.
BackgroundHttpResponse BackgroundHttpClient::Get(const std::string& url, int64_t from, const ChunkCallback& onChunk,
                                                 const std::atomic<bool>& stop) {
  return Run(url, timeoutSeconds_, handler_, false, from, &onChunk, &stop);
}

}  // namespace engine
