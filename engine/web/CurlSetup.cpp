/*
 * Initialises libcurl once per process, gives a handle the options every transfer shares, and
 * words failures and HTTP error statuses as one-line texts. ApplyCommonOptions finishes by letting
 * the speed floor install its progress callback on the same handle. Both text functions end with
 * the location in brackets, and pass text from libcurl or the server through EscapedText first.
 */
#include "engine/web/CurlSetup.h"

#include <cstring>

#include "engine/core/ControlCharacters.h"
#include <mutex>

namespace engine::detail {
namespace {

// Several codes share one text: the five certificate and TLS codes read the same here, and only
// the detail that FailureText appends tells them apart. Codes not listed end as "Unknown Error".
const char* Reason(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_CONNECT:
      return "Cannot connect to destination host";
    case CURLE_COULDNT_RESOLVE_HOST:
      return "Cannot resolve destination host";
    case CURLE_OPERATION_TIMEDOUT:
      return "Request timeout";
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_ISSUER_ERROR:
      return "Unable to complete SSL connection";
    case CURLE_FILE_COULDNT_READ_FILE:
      return "Cannot read file";
    case CURLE_GOT_NOTHING:
      return "Received no data in response";
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
      return "Connection closed";
    case CURLE_WRITE_ERROR:
      return "Failed to write data";
    case CURLE_ABORTED_BY_CALLBACK:
      return "Request aborted";
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
      return "Malformed URL";
    case CURLE_TOO_MANY_REDIRECTS:
      return "Redirect limit exceeded";
    default:
      return "Unknown Error";
  }
}

}  // namespace

void EnsureCurl() {
  // Concurrent first callers wait here until the one initialisation has returned, so no caller
  // goes on to create a handle too early.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void ApplyCommonOptions(CURL* easy, const std::string& url, SpeedFloor& floor) {
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  // Keeps libcurl from using signals for its time-outs, which would be unsafe with transfers on
  // several threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
  // Narrower than the list for the first address: a file address may be requested directly, but a
  // server's redirect cannot lead to a local file.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  floor.Apply(easy);
}

std::string FailureText(CURLcode code, const char* detail, const WebUrl& url) {
  std::string text = Reason(code);
  // A null or empty detail leaves just the reason and the location.
  if (detail && *detail) {
    std::string extra(detail);
    while (!extra.empty() && (extra.back() == '\n' || extra.back() == '\r')) extra.pop_back();
    // libcurl's texts name hosts and files, not queries; anything quoting an address is left out.
    if (extra.find('?') == std::string::npos && extra.find("://") == std::string::npos) text += ": " + EscapedText(extra);
  }
  return text + " (" + url.location() + ")";
}

std::string StatusText(const std::string& statusLine, long code, const WebUrl& url) {
  // The reason phrase is the server's own text.
  std::string line = EscapedText(statusLine);
  // Without a status line the number stands in: code 404 gives "HTTP 404 (<location>)".
  if (line.empty()) line = "HTTP " + std::to_string(code);
  return line + " (" + url.location() + ")";
}

}  // namespace engine::detail
