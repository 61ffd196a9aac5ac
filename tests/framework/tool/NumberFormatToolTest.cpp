/*
 * Compares shortened numbers, duration text and countdowns with literal strings. The number and
 * duration tests are plain tables over static functions and need no set-up. The countdown
 * functions take no time argument, so their tests go through a fixture that owns a world and sets
 * its wall clock and UTC offset before the call.
 */
#include "framework/tool/NumberFormatTool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include "tests/fixtures/TestWorld.h"

namespace {

using BrimelFrame::Tool::NumberFormatTool;

struct NumberCase {
  int64_t value;
  const char* expected;
};

TEST(NumberFormatToolTest, UnitTableHasItsFiftySixSuffixesInOrder) {
  // The checked positions fit four leading units, then 26 lowercase pairs, then 26 pairs with a
  // capital first: 4 + 26 + 26 = 56. That puts aa at 4, zz at 29, Aa at 30 and Zz at 55, so
  // inserting a unit shifts all that follow it.
  const auto& units = NumberFormatTool::NUM_FORMAT_END;
  ASSERT_EQ(units.size(), 56u);
  EXPECT_EQ(units[0], "万");
  EXPECT_EQ(units[2], "万亿");
  EXPECT_EQ(units[3], "T");
  EXPECT_EQ(units[4], "aa");
  EXPECT_EQ(units[29], "zz");
  EXPECT_EQ(units[30], "Aa");
  EXPECT_EQ(units[55], "Zz");
}

TEST(NumberFormatToolTest, FormatDecimalUsesTheSevenDigitRoundedMantissaExactly) {
  // Below 100000 in magnitude the value is printed whole. From there it is rounded to seven
  // significant digits and then cut, not rounded, to whole units: 123456789 becomes 123456800,
  // which is 12345.68万 and shows as 12345万. The minimum int64 has no positive counterpart in
  // int64, so its row guards the way the sign is taken off.
  const NumberCase cases[] = {
      {0, "0"},
      {12345, "12345"},
      {99999, "99999"},
      {100000, "10万"},
      {123456, "12万"},
      {9999999, "999万"},
      {99999999, "10000万"},  // the rounding carries into the shown number
      {123456789, "12345万"},
      {129999999, "13000万"},
      {990770043, "99077万"},  // a float mantissa times a float power would show 99076
      {1234567890, "12亿"},
      {89813003565438741, "89813万亿"},  // a double product would show 89812
      {std::numeric_limits<int64_t>::max(), "922T"},
      {-123456, "-12万"},
      {-99999, "-99999"},
      {std::numeric_limits<int64_t>::min(), "-922T"},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(NumberFormatTool::FormatDecimal(c.value), c.expected) << c.value;
}

TEST(NumberFormatToolTest, Format6ShowsAtMostSixDigitsOnTheTenThousandUnits) {
  // Here seven digits still print whole and units begin at eight. 12345678 rounds to 12345680, or
  // 1234.568万, and is cut to 1234万. The larger unit takes over later than in FormatDecimal:
  // 1234567890 stays at 123456万 instead of 12亿.
  const NumberCase cases[] = {
      {0, "0"},
      {999, "999"},
      {1005, "1005"},
      {1234567, "1234567"},
      {9999999, "9999999"},
      {12345678, "1234万"},
      {1234567890, "123456万"},
      {9999999999, "100亿"},  // rounded to 7 digits first, as FormatDecimal does
      {123456789012, "1234亿"},
      {std::numeric_limits<int64_t>::max(), "922T"},
      {-123456, "-123456"},
      {-12345678, "-1234万"},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(NumberFormatTool::Format6(c.value), c.expected) << c.value;
}

TEST(NumberFormatToolTest, DurationsUseTwoDigitFieldsWithoutWrapping) {
  // 3725 seconds is 1 h 2 min 5 s. FormatTime4 folds the hours into the minutes (62), and
  // FormatTimeMin drops the seconds without rounding, so 59 seconds still give 00:00.
  EXPECT_EQ(NumberFormatTool::FormatTime(3725), "01:02:05");
  EXPECT_EQ(NumberFormatTool::FormatTime(90000), "25:00:00");
  EXPECT_EQ(NumberFormatTool::FormatTime(0), "00:00:00");
  EXPECT_EQ(NumberFormatTool::FormatTime4(3725), "62:05");
  EXPECT_EQ(NumberFormatTool::FormatTime4(3600), "60:00");
  EXPECT_EQ(NumberFormatTool::FormatTimeMin(3725), "01:02");
  EXPECT_EQ(NumberFormatTool::FormatTimeMin(59), "00:00");
}

class NumberFormatClockTest : public ::testing::Test {
 protected:
  // Sets the world's clock to hh:mm:ss UTC on some day, with the given local offset.
  void SetUtc(int hour, int minute, int second, int offsetSeconds = 0) {
    // A whole number of days since the epoch is midnight UTC, so the time of day added below is
    // exactly the one asked for. The LL suffix keeps the product, about 1.7e12, out of 32-bit int.
    const int64_t day = 20000LL * 86'400'000;
    // The extra 250 ms show that fractions of a second are dropped before the subtraction: at
    // 10:00:00.250 the answer is still 14:00:00, not 13:59:59.
    const std::chrono::milliseconds sinceEpoch(day + ((hour * 60LL + minute) * 60 + second) * 1000 + 250);
    test.world.clock().SetWallClock(std::chrono::system_clock::time_point(sinceEpoch));
    test.world.clock().SetUtcOffset(std::chrono::seconds(offsetSeconds));
  }

  vostre::test::TestWorld test;
};

TEST_F(NumberFormatClockTest, TimeLeftUntilUtcMidnight) {
  struct Case {
    int h, m, s;
    std::vector<std::string> expected;
  };
  // 10:20:30 is 37230 s into the day, and 86400 - 37230 = 49170 s is 13:39:30. At midnight itself
  // a full 24 hours are left; the hours do not wrap to 00.
  const Case cases[] = {
      {10, 0, 0, {"14", "00", "00"}},
      {10, 20, 30, {"13", "39", "30"}},
      {0, 0, 0, {"24", "00", "00"}},
      {23, 59, 59, {"00", "00", "01"}},
  };
  for (const Case& c : cases) {
    SetUtc(c.h, c.m, c.s, 8 * 3600);  // the local offset plays no part
    EXPECT_EQ(NumberFormatTool::StringNowDateTimeSubtract(), c.expected) << c.h << ":" << c.m << ":" << c.s;
  }
  SetUtc(10, 20, 30);
  // The flags pick hours, minutes and seconds in that order. A field switched off is left out of
  // the vector, not blanked, and the others keep their value from the full split: 39 is the minute
  // field, not the total of minutes.
  EXPECT_EQ(NumberFormatTool::StringNowDateTimeSubtract(false, true, false), std::vector<std::string>{"39"});
  EXPECT_EQ(NumberFormatTool::StringNowDateTimeSubtract(true, false, true), (std::vector<std::string>{"13", "30"}));
}

TEST_F(NumberFormatClockTest, TimeLeftUntilLocalEndOfDay) {
  // This variant counts in local time and up to 23:59:59, one second short of midnight: 86399 -
  // 37230 = 49169 s, which is 13:39:29.
  SetUtc(2, 20, 30, 8 * 3600);  // 10:20:30 local
  EXPECT_EQ(NumberFormatTool::StringNowDateTimeSubtract2(), (std::vector<std::string>{"13", "39", "29"}));
  SetUtc(23, 0, 0, -3600);  // 22:00:00 local
  EXPECT_EQ(NumberFormatTool::StringNowDateTimeSubtract2(), (std::vector<std::string>{"01", "59", "59"}));
}

}  // namespace
