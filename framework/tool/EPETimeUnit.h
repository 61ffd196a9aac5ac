#pragma once

#include <cstdint>

namespace BrimelFrame::Tool {

// Unit of a time task's delay.
enum class EPETimeUnit : int32_t { Millisecond = 0, Second = 1, Minute = 2, Hour = 3, Day = 4 };

}  // namespace BrimelFrame::Tool
