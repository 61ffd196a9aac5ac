/*
 * Parses a path text into a loop count and points with y = 0. "2#1,3|4,5" gives loop 2 and the
 * points (1, 0, 3) and (4, 0, 5).
 */
#include "game/CalculateTool.h"

#include "game/TextSplit.h"
#include "support/lang/Exceptions.h"
#include "support/lang/NumberParse.h"

namespace Vostrelin {

std::vector<engine::Vector3> CalculateTool::AnalizeVector3ByString(std::string_view analizaeinfo, int32_t& loop) {
  const std::vector<std::string_view> parts = SplitText(analizaeinfo, '#');
  if (parts.size() < 2) throw support::lang::ArgumentOutOfRangeError("Index was outside the bounds of the array.");
  // Written before the points are read, so a bad point raises with loop already changed.
  loop = support::lang::ParseInt(parts[0]);
  std::vector<engine::Vector3> points;
  for (std::string_view point : SplitText(parts[1], '|')) {
    const std::vector<std::string_view> numbers = SplitText(point, ',');
    if (numbers.size() < 2) break;
    points.emplace_back(support::lang::ParseFloat(numbers[0]), 0.0f, support::lang::ParseFloat(numbers[1]));
  }
  return points;
}

}  // namespace Vostrelin
