#include "framework/tool/WallClockReading.h"

namespace BrimelFrame::Tool {

TimeOfDay WallClockReading::TimeOfDayAt(int64_t milliseconds) {
  constexpr int64_t kDay = 86'400'000;
  int64_t ofDay = milliseconds % kDay;
  if (ofDay < 0) ofDay += kDay;
  const auto seconds = static_cast<int32_t>(ofDay / 1000);
  return {seconds / 3600, seconds % 3600 / 60, seconds % 60};
}

}  // namespace BrimelFrame::Tool
