/*
 * Parses an address once, in the constructor, and keeps only copies of the parts it needs, so no
 * libcurl handle outlives the construction.
 */
#include "engine/web/WebUrl.h"

#include <curl/curl.h>

namespace engine {
namespace {

std::string Part(CURLU* url, CURLUPart part) {
  char* value = nullptr;
  if (curl_url_get(url, part, &value, 0) != CURLUE_OK || !value) return {};
  std::string text(value);
  curl_free(value);
  return text;
}

}  // namespace

WebUrl::WebUrl(const std::string& url) {
  CURLU* parsed = curl_url();
  if (!parsed) return;
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    scheme_ = Part(parsed, CURLUPART_SCHEME);
    host_ = Part(parsed, CURLUPART_HOST);
    if (host_.size() > 2 && host_.front() == '[' && host_.back() == ']') host_ = host_.substr(1, host_.size() - 2);
    const std::string port = Part(parsed, CURLUPART_PORT);
    const std::string path = Part(parsed, CURLUPART_PATH);
    if (isFile()) {
      location_ = path;
    } else {
      // Read again because host_ has already lost its IPv6 brackets. Host [::1] with port 8080 and
      // path /a gives the location [::1]:8080/a, while host_ is ::1.
      const std::string authority = Part(parsed, CURLUPART_HOST);
      location_ = authority + (port.empty() ? "" : ":" + port) + path;
    }
  }
  curl_url_cleanup(parsed);
}

}  // namespace engine
