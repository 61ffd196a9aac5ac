#pragma once
// The frame rate the app asks the device for: a target rate and the vertical sync count. Stored
// only; the frame driver keeps its own rate. Each world starts with the defaults. Main thread only.

#include <cstdint>

namespace engine {

class FrameRateSettings {
 public:
  static constexpr int32_t kPlatformDefaultRate = -1;

  // Frames per second; -1 leaves the rate to the platform.
  static int32_t targetFrameRate();
  static void SetTargetFrameRate(int32_t rate);
  // 0 ignores the display's refresh, 1 waits for every one (the default), 2 for every second.
  static int32_t vSyncCount();
  static void SetVSyncCount(int32_t count);
};

}  // namespace engine
