/*
 * Turns request settings into a configured libcurl handle, takes in the reply through callbacks
 * and works out how the transfer ended. Prepare comes first; libcurl then calls OnHeader and
 * OnBody, which store the reply or refuse it by returning an error value, with a passed limit
 * noted in overflow_. Complete needs the handle and turns libcurl's code, the HTTP status and
 * overflow_ into one result, while Fail records a failure directly. Both set ended; Publish
 * afterwards sets done and settles the awaiting task.
 */
#include "engine/web/WebTransfer.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <limits>

#include "engine/web/CurlSetup.h"
#include "engine/web/WebLimits.h"
#include "engine/web/WebRequestError.h"

namespace engine::detail {
namespace {

std::string Lower(std::string text) {
  // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
  // char above 127 can be.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string Trim(std::string text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // Text of nothing but blanks, such as the "\r\n" that closes a header block, becomes empty.
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

WebTransfer::WebTransfer(WebRequestSettings s) : settings(std::move(s)), url(settings.url) {}

WebTransfer::~WebTransfer() {
  // The handle goes first because libcurl keeps a pointer to the header list, not a copy of it.
  if (easy) curl_easy_cleanup(easy);
  if (headerList_) curl_slist_free_all(headerList_);
}

// Meant to run once for a transfer: a second call would overwrite easy and lose the first handle.
CURL* WebTransfer::Prepare(std::optional<std::chrono::milliseconds> timeoutOverride) {
  EnsureCurl();
  if (!url.valid()) {
    Fail(WebRequestResult::ConnectionError, "Malformed URL (" + url.location() + ")");
    return nullptr;
  }
  easy = curl_easy_init();
  if (!easy) {
    Fail(WebRequestResult::ConnectionError, "Unknown Error (" + url.location() + ")");
    return nullptr;
  }
  // One snapshot serves the whole set-up, so a later WebLimits::Set does not move the reply and
  // header limits of this transfer.
  const WebLimits limits = WebLimits::Current();
  floor_ = SpeedFloor(limits);
  ApplyCommonOptions(easy, settings.url, floor_);
  // A file address reads a file of the app's own, bounded by its size (the built-in archive may well
  // be larger than any network reply should be); only a limit of the request's own applies.
  replyLimit_ = settings.replyLimit.value_or(url.isFile() ? std::numeric_limits<uint64_t>::max() : limits.replyBytes);
  headerLimit_ = limits.headerBytes;
  tls_ = std::make_unique<TlsVerification>(url.host(), settings.certificateHandler);
  tls_->Apply(easy);
  // From here libcurl holds raw pointers into this object, which must therefore stay at its
  // address and outlive the handle's use.
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer_);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
  // A request without a time-out stays without one even under an override; with one of 10 s and an
  // override of 50 ms, 50 ms applies.
  if (settings.timeoutSeconds > 0) {
    if (timeoutOverride) {
      curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutOverride->count()));
    } else {
      curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(settings.timeoutSeconds));
    }
  }
  if (settings.method == "HEAD") {
    curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
  } else if (settings.method == "POST") {
    // The size has to be set before the body: COPYPOSTFIELDS copies that many bytes at once, and
    // without a size it would stop at the first zero byte.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(settings.body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, settings.body.c_str());
    if (!settings.contentType.empty()) headerList_ = curl_slist_append(headerList_, ("Content-Type: " + settings.contentType).c_str());
    headerList_ = curl_slist_append(headerList_, "Expect:");  // no 100-continue round trip
  }
  for (const auto& [name, value] : settings.headers) headerList_ = curl_slist_append(headerList_, (name + ": " + value).c_str());
  if (headerList_) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList_);

  if (!settings.replyDigest.empty()) digest_ = std::make_unique<StreamDigest>(settings.replyDigest);
  // Opened before the handle is returned, so a path that cannot be written fails without any
  // network traffic.
  if (!settings.downloadPath.empty()) {
    file_ = std::make_unique<DownloadFile>(settings.downloadPath);
    if (auto reason = file_->Open()) {
      Fail(WebRequestResult::DataProcessingError, "Failed to write data: " + *reason + " (" + url.location() + ")");
      return nullptr;
    }
  }
  return easy;
}

size_t WebTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
  auto& transfer = *static_cast<WebTransfer*>(self);
  const size_t length = size * count;
  // Asked again at each piece while the length is unknown; a reply that announces none leaves it
  // at -1.
  if (transfer.expectedBytes.load(std::memory_order_relaxed) < 0) {
    curl_off_t expected = -1;
    if (curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected) == CURLE_OK && expected >= 0)
      transfer.expectedBytes.store(expected, std::memory_order_relaxed);
  }
  if (transfer.file_) {
    if (!transfer.file_->Write(data, length)) return CURL_WRITEFUNC_ERROR;
  } else if (!transfer.Keep(data, length)) {
    return CURL_WRITEFUNC_ERROR;
  }
  // Hashed while the piece is warm in the cache, instead of in a second pass over the whole reply.
  if (transfer.digest_) transfer.digest_->Update(data, length);
  transfer.downloadedBytes.fetch_add(length, std::memory_order_relaxed);
  return length;
}

bool WebTransfer::Keep(const char* data, size_t length) {
  // An announced length past the limit fails at the first piece instead of after the limit's worth.
  const int64_t expected = expectedBytes.load(std::memory_order_relaxed);
  const uint64_t announced = expected > 0 ? static_cast<uint64_t>(expected) : 0;
  // The subtraction cannot wrap, as the size is capped at the limit. With a limit of 100 and 90
  // bytes held, a piece of 10 fits and a piece of 11 is refused.
  if (announced > replyLimit_ || length > replyLimit_ - std::min<uint64_t>(bytes.size(), replyLimit_)) {
    overflow_ = Overflow::Body;
    return false;
  }
  try {
    // Reserving the announced length at the first piece spares the repeated regrowth and copying
    // of a large reply.
    if (bytes.empty() && announced > 0) bytes.reserve(announced);
    bytes.insert(bytes.end(), data, data + length);
  } catch (const std::exception&) {
    // Out of memory below the limit: a failed request like any other, retried by its caller.
    overflow_ = Overflow::Memory;
    return false;
  }
  return true;
}

std::string WebTransfer::OverflowText() const {
  const std::string where = " (" + url.location() + ")";
  switch (overflow_) {
    case Overflow::Body:
      return "Reply too large: over " + std::to_string(replyLimit_) + " bytes" + where;
    case Overflow::Headers:
      return "Reply too large: headers over " + std::to_string(headerLimit_) + " bytes" + where;
    case Overflow::Memory:
      return "Out of memory after " + std::to_string(bytes.size()) + " bytes of the reply" + where;
    case Overflow::None:
      break;
  }
  return "Failed to write data" + where;
}

size_t WebTransfer::OnHeader(char* data, size_t size, size_t count, void* self) {
  auto& transfer = *static_cast<WebTransfer*>(self);
  const size_t length = size * count;
  // Counted before anything is stored and not reset by a new status line, so a chain of redirects
  // shares one allowance.
  transfer.headerBytes_ += length;
  if (transfer.headerBytes_ > transfer.headerLimit_) {
    transfer.overflow_ = Overflow::Headers;
    // A count other than the length makes libcurl stop with CURLE_WRITE_ERROR, which Complete
    // tells apart by overflow_.
    return 0;
  }
  try {
    const std::string line = Trim(std::string(data, length));
    if (line.rfind("HTTP/", 0) == 0) {
      // A new reply (after a redirect or an interim answer) replaces what came before.
      transfer.statusLine = line;
      transfer.responseHeaders.clear();
    } else if (const auto colon = line.find(':'); colon != std::string::npos) {
      // "Content-Type: text/html" is stored as "content-type" with "text/html". Only the first
      // colon splits, so a value may hold more of them, and repeated names are all kept.
      transfer.responseHeaders.emplace(Lower(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
  } catch (const std::exception&) {
    transfer.overflow_ = Overflow::Memory;
    return 0;
  }
  return length;
}

void WebTransfer::Complete(CURLcode code) {
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  responseCode = status;
  if (code != CURLE_OK) {
    // libcurl's own message is the more precise one; the generic text for the code serves when the
    // buffer stayed empty.
    const char* detail = errorBuffer_[0] ? errorBuffer_ : curl_easy_strerror(code);
    if (code == CURLE_ABORTED_BY_CALLBACK && floor_.Tripped()) {
      Fail(WebRequestResult::ConnectionError, floor_.FailureText(url));
      return;
    }
    // Tested before the file's own error, because too many headers can end a file download with
    // the same code.
    if (code == CURLE_WRITE_ERROR && overflow_ != Overflow::None) {
      ReleaseReply();
      Fail(WebRequestResult::DataProcessingError, OverflowText());
      return;
    }
    if (code == CURLE_WRITE_ERROR && file_) {
      // The text is built before Fail runs, which destroys file_ and its error with it.
      Fail(WebRequestResult::DataProcessingError, "Failed to write data: " + file_->error() + " (" + url.location() + ")");
      return;
    }
    Fail(WebRequestResult::ConnectionError, FailureText(code, detail, url));
    return;
  }
  // libcurl reports an error status as a completed transfer, so it is sorted out here: 399 passes,
  // 400 fails. The body stays in memory for the caller to read, but a download file is discarded.
  if (!url.isFile() && status >= 400) {
    Fail(WebRequestResult::ProtocolError, StatusText(statusLine, status, url));
    return;
  }
  if (file_) {
    // Committed only after the status check, so that an error page does not end up as the
    // downloaded file.
    auto reason = file_->Commit();
    file_.reset();
    if (reason) {
      Fail(WebRequestResult::DataProcessingError, "Failed to write data: " + *reason + " (" + url.location() + ")");
      return;
    }
  }
  if (digest_) {
    // Reached on success alone; Fail drops the digest, which leaves the hex text empty.
    replyDigestHex = digest_->FinishHex();
    digest_.reset();
  }
  result = WebRequestResult::Success;
  ended = true;
}

// Leaves bytes as they are; a caller that wants the partial reply gone releases it itself.
void WebTransfer::Fail(WebRequestResult failure, std::string text) {
  if (file_) file_->Discard();
  file_.reset();
  digest_.reset();
  result = failure;
  error = std::move(text);
  ended = true;
}

void WebTransfer::ReleaseReply() {
  bytes.clear();
  // clear alone would keep the capacity allocated.
  bytes.shrink_to_fit();
}

void WebTransfer::Publish() {
  // Set before the task is settled, so that code resuming from it already reads the final outcome.
  done = true;
  if (!completion_) return;
  // Moved out and reset first, so a further Publish finds nothing left to settle.
  auto completion = std::move(*completion_);
  completion_.reset();
  if (result == WebRequestResult::Success) {
    completion.SetResult();
  } else {
    completion.SetException(std::make_exception_ptr(WebRequestError(error, result, responseCode)));
  }
}

void WebTransfer::Abandon() {
  auto completion = std::move(completion_);
  // A moved-from optional still holds a value, so it needs the reset to count as empty.
  completion_.reset();
}

engine::tasks::Task<void> WebTransfer::AwaitableTask() {
  // Made on demand: a transfer sent for a routine has none, and Publish then only sets done. It
  // must be asked for before Publish, or nothing would settle the task.
  if (!completion_) completion_.emplace();
  return completion_->GetTask();
}

}  // namespace engine::detail
