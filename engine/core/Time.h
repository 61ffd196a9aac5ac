#pragma once
// The running world's clocks. Without a world the readings are those of a clock that never
// stepped (the wall clock is the system's), and setting raises InvalidOperationError.

#include <chrono>
#include <cstdint>

#include "engine/core/FrameClock.h"

namespace engine {

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  static float fixedTime();
  static float realtimeSinceStartup();
  static float timeScale();
  static void SetTimeScale(float scale);
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static int32_t frameCount();
  static bool inFixedTimeStep();

  static FrameClock::WallTime UtcNow();
  static FrameClock::LocalTime LocalNow();
  static std::chrono::seconds UtcOffset();
  // The wall clock in ticks of 100 ns since 0001-01-01 00:00, local and UTC.
  static int64_t NowTicks();
  static int64_t UtcNowTicks();

  // Ticks of 100 ns between 0001-01-01 and 1970-01-01.
  static constexpr int64_t kUnixEpochTicks = 621355968000000000;
  template <class Duration>
  static int64_t TicksSinceUnixEpoch(Duration sinceEpoch) {
    return std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10000000>>>(sinceEpoch).count();
  }
};

}  // namespace engine
