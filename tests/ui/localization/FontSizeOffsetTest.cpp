/*
 * Checks that a font size changes by a percentage of itself and stays within the `int32_t` range.
 */
#include "ui/localization/FontSizeOffset.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(FontSizeOffset, PercentOfTheOwnSizeTruncatedTowardZero) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  struct Case {
    int32_t size;
    int32_t percent;
    int32_t result;
  };
  // The offset is truncated, not the sum: 25 at -10 gives -2.5, cut to -2, hence 23.
  const Case cases[] = {
      {30, 15, 34}, {25, -10, 23}, {25, 0, 25}, {7, -99, 1}, {7, -100, 0}, {10, 250, 35},
      {kMax, 100, kMax},  // saturates instead of wrapping
      {kMin, 100, kMin},
      {kMax, kMin, kMin},
  };
  for (const auto& c : cases) EXPECT_EQ(Localization::OffsetFontSize(c.size, c.percent), c.result) << c.size << " " << c.percent;
}

}  // namespace
