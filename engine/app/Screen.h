#pragma once
// The device's screen as the running world sees it: size in pixels, density, the safe area (the
// part not covered by cut-outs, origin bottom-left), the current resolution with its refresh rate
// and the sleep time-out. Each world starts with a portrait 1080 x 1920 phone screen at 440 dpi and
// 60 Hz, safe area the whole screen; the host program and tests set what they need. Main thread
// only.

#include <cstdint>

#include "engine/math/Rect.h"

namespace engine {

struct Resolution {
  int32_t width = 0;
  int32_t height = 0;
  int32_t refreshRate = 0;  // Hz
};

// Values of Screen::sleepTimeout besides a number of seconds.
struct SleepTimeout {
  static constexpr int32_t NeverSleep = -1;
  static constexpr int32_t SystemSetting = -2;
};

class Screen {
 public:
  static constexpr int32_t kDefaultWidth = 1080;
  static constexpr int32_t kDefaultHeight = 1920;
  static constexpr float kDefaultDpi = 440;
  static constexpr int32_t kDefaultRefreshRate = 60;

  static int32_t width();
  static int32_t height();
  static float dpi();
  static Rect safeArea();
  static Resolution currentResolution();
  static int32_t sleepTimeout();
  static void SetSleepTimeout(int32_t timeout);

  // Test and host hooks. A size below 1 pixel raises ArgumentOutOfRangeError. A new size makes the
  // safe area the whole screen again (as turning a device does), so set the safe area after it.
  static void SetSize(int32_t width, int32_t height);
  static void SetDpi(float dpi);
  static void SetSafeArea(Rect area);
  static void SetRefreshRate(int32_t hertz);
};

}  // namespace engine
