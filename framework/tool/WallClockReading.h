#pragma once
// One reading of the engine's wall clock: the UTC instant and the local offset, so the local and the
// UTC time of one reading always agree.

#include <cstdint>

namespace BrimelFrame::Tool {

struct TimeOfDay {
  int32_t hour = 0;
  int32_t minute = 0;
  int32_t second = 0;
};

struct WallClockReading {
  int64_t unixMilliseconds = 0;
  int32_t utcOffsetSeconds = 0;

  // The engine's wall clock now (engine::Time).
  static WallClockReading Now();

  int64_t LocalMilliseconds() const { return unixMilliseconds + int64_t{utcOffsetSeconds} * 1000; }
  TimeOfDay Utc() const { return TimeOfDayAt(unixMilliseconds); }
  TimeOfDay Local() const { return TimeOfDayAt(LocalMilliseconds()); }

  // The time of day of a millisecond count since 1970-01-01 00:00, also before it.
  static TimeOfDay TimeOfDayAt(int64_t milliseconds);
};

}  // namespace BrimelFrame::Tool
