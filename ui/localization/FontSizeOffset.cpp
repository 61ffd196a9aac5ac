/*
 * Works in 64 bits, then clamps before narrowing to 32.
 */
#include "ui/localization/FontSizeOffset.h"

#include <algorithm>
#include <limits>

namespace Localization {

int32_t OffsetFontSize(int32_t defaultSize, int32_t percent) {
  // Multiplying before dividing keeps small shares: 7 at 50 percent adds 350 / 100 = 3, giving 10.
  const int64_t size = int64_t{defaultSize} + int64_t{defaultSize} * percent / 100;
  return static_cast<int32_t>(std::clamp<int64_t>(size, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace Localization
