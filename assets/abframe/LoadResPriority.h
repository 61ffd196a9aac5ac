#pragma once
// The queues of the resource cache's callback loads: high before middle before slow.

#include <cstdint>

namespace BrimelFrame::ABFrame {

enum class LoadResPriority : int32_t {
  Res_Heigh = 0,
  Res_Middle = 1,
  Res_Slow = 2,
  Res_Num = 3,  // the number of priorities
};

}  // namespace BrimelFrame::ABFrame
