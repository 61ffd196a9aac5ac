/*
 * Aborts a libcurl transfer that moves too few bytes, judged over back-to-back time windows.
 * libcurl calls OnProgress during the transfer, and the window's start and byte count are kept in
 * the object between calls. After an abort, Tripped tells this cause from other aborts.
 */
#include "engine/web/SpeedFloor.h"

namespace engine::detail {

void SpeedFloor::Apply(CURL* easy) {
  // A floor or window of zero or less turns the check off; no callback is installed.
  if (floor_ <= 0 || window_.count() <= 0) return;
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
}

int SpeedFloor::OnProgress(void* self, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded) {
  auto& floor = *static_cast<SpeedFloor*>(self);
  const auto now = std::chrono::steady_clock::now();
  const curl_off_t moved = downloaded + uploaded;
  // The first call only opens the window, so time before it is not counted.
  if (!floor.started_) {
    floor.started_ = true;
    floor.windowStart_ = now;
    floor.windowBytes_ = moved;
    return 0;
  }
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - floor.windowStart_);
  if (elapsed < floor.window_) return 0;
  const double seconds = static_cast<double>(elapsed.count()) / 1000.0;
  // Scaled by the time really elapsed, since calls rarely land on the window's end: at 1,024
  // bytes/s and 30.5 s, fewer than 31,232 bytes trip it.
  if (static_cast<double>(moved - floor.windowBytes_) < static_cast<double>(floor.floor_) * seconds) {
    floor.tripped_ = true;
    // A non-zero return makes libcurl end the transfer with CURLE_ABORTED_BY_CALLBACK.
    return 1;
  }
  floor.windowStart_ = now;
  floor.windowBytes_ = moved;
  return 0;
}

std::string SpeedFloor::FailureText(const WebUrl& url) const {
  const int64_t ms = window_.count();
  const std::string window = ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
  return "Transfer too slow: under " + std::to_string(floor_) + " bytes/s for " + window + " (" + url.location() + ")";
}

}  // namespace engine::detail
