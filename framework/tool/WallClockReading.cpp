/*
 * Takes a reading from the engine's clock and splits millisecond counts into hour, minute and
 * second.
 */
#include "framework/tool/WallClockReading.h"

#include <chrono>

#include "engine/core/Time.h"

namespace BrimelFrame::Tool {

WallClockReading WallClockReading::Now() {
  const auto utc = engine::Time::UtcNow();
  const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(utc.time_since_epoch());
  return {milliseconds.count(), static_cast<int32_t>(engine::Time::UtcOffset().count())};
}

TimeOfDay WallClockReading::TimeOfDayAt(int64_t milliseconds) {
  constexpr int64_t kDay = 86'400'000;
  int64_t ofDay = milliseconds % kDay;
  // The remainder takes the sign of the count, so times before 1970 need a day added: -1000
  // becomes 86399000, which is 23:59:59.
  if (ofDay < 0) ofDay += kDay;
  const auto seconds = static_cast<int32_t>(ofDay / 1000);
  return {seconds / 3600, seconds % 3600 / 60, seconds % 60};
}

}  // namespace BrimelFrame::Tool
