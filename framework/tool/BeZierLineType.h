#pragma once
// How a BeZierLine walks its path.

#include <cstdint>

namespace BrimelFrame::Tool {

enum class BeZierLineType : int32_t {
  Normal = 0,        // once from start to end
  PingPang = 1,      // back and forth over the whole path
  Loop = 2,          // start to end, again and again
  PartLoop = 3,      // to segment m_LoopPointIndex, then that segment again and again
  PartPingPang = 4,  // to segment m_LoopPointIndex, then back and forth on it
};

}  // namespace BrimelFrame::Tool
