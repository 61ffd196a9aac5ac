#pragma once
// The speed floor of WebLimits on one libcurl handle. libcurl's own low-speed abort counts whole
// seconds and a single byte a second keeps it content; this one measures the bytes moved in each
// window of the given length and aborts the transfer when they fall short of the floor.

#include <curl/curl.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/web/WebLimits.h"
#include "engine/web/WebUrl.h"

namespace engine::detail {

class SpeedFloor {
 public:
  explicit SpeedFloor(const WebLimits& limits = WebLimits::Current())
      : floor_(limits.floorBytesPerSecond), window_(limits.floorWindow) {}

  // Installs the progress callback; the floor must outlive the transfer.
  void Apply(CURL* easy);
  // The transfer was aborted for being too slow.
  bool Tripped() const { return tripped_; }
  // "Transfer too slow: under 1024 bytes/s for 30 s (<location>)".
  std::string FailureText(const WebUrl& url) const;

 private:
  static int OnProgress(void* self, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t uploadTotal,
                        curl_off_t uploaded);

  int64_t floor_ = 0;
  std::chrono::milliseconds window_{0};
  bool started_ = false;
  bool tripped_ = false;
  std::chrono::steady_clock::time_point windowStart_{};
  curl_off_t windowBytes_ = 0;  // bytes moved when the window began
};

}  // namespace engine::detail
