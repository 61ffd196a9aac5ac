#pragma once

#include <cstdint>

namespace BrimelFrame::Tool {

// The play-field border touched last; a reflector turns a mover only once per border.
enum class ReflectToughType : int32_t { Left = 0, Right = 1, Up = 2, Down = 3, None = 4 };

}  // namespace BrimelFrame::Tool
