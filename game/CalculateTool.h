#pragma once
// Point paths of the game tables.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

namespace Vostrelin {

class CalculateTool {
 public:
  // "N#x,z|x,z|…": N into loop, each point as (x, 0, z) in order, up to the first point with fewer
  // than two numbers. A text without "#" raises ArgumentOutOfRangeError, a piece that is no number
  // FormatError.
  static std::vector<engine::Vector3> AnalizeVector3ByString(std::string_view analizaeinfo, int32_t& loop);

  CalculateTool() = delete;
};

}  // namespace Vostrelin
