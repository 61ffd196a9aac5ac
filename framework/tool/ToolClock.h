#pragma once
// The clocks the tools read: the wall clock (UTC instant and local offset) and the real time since
// start-up. Both are replaceable so tests decide them; a null source restores the system's.

#include <functional>

#include "framework/tool/WallClockReading.h"

namespace BrimelFrame::Tool {

class ToolClock {
 public:
  using WallClockSource = std::function<WallClockReading()>;
  using RealtimeSource = std::function<float()>;

  static WallClockReading Now();
  // Unscaled seconds since the program started.
  static float RealtimeSinceStartup();

  static void SetWallClock(WallClockSource source);
  static void SetRealtime(RealtimeSource source);
};

}  // namespace BrimelFrame::Tool
