/*
 * Checks how amounts are shortened with units and how seconds become clock texts. Tables of fixed
 * cases pin the boundaries, and a sweep compares NumberFormat with the framework's
 * NumberFormatTool and with expectations worked out here. Those come from RoundedScaled, which
 * rounds to seven significant digits on the decimal text and then truncates; ExpectedDecimal and
 * ExpectedFormat6 pick the unit and add the sign.
 */
#include "game/NumberFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "framework/tool/NumberFormatTool.h"

namespace Vostrelin {
namespace {

using BrimelFrame::Tool::NumberFormatTool;

struct NumberCase {
  int64_t value;
  const char* expected;
};

TEST(NumberFormatTest, UnitTableSteps) {
  // Entry i stands for 10^(4(i + 1)), so index 0 is 10^4 and index 3, "T", is 10^16. Four fixed
  // units, 26 lower-case pairs from index 4 and 26 mixed-case pairs from index 30 make 56.
  const auto& units = NumberFormat::NUM_FORMAT_END;
  ASSERT_EQ(units.size(), 56u);
  const std::vector<std::pair<std::size_t, const char*>> expected = {
      {0, "万"}, {1, "亿"}, {2, "万亿"}, {3, "T"}, {4, "aa"}, {5, "bb"}, {29, "zz"}, {30, "Aa"}, {31, "Bb"}, {55, "Zz"},
  };
  for (const auto& [index, text] : expected) EXPECT_EQ(units[index], text) << index;
}

TEST(NumberFormatTest, FormatDecimalAcrossUnitBoundaries) {
  // Rounding comes before the unit is applied, and the division then truncates. For 129999999 the
  // seven digits 1299999 are followed by a 9 and round to 1300000, so the amount counts as
  // 130000000 and shows 13000万.
  const NumberCase cases[] = {
      {0, "0"},
      {99999, "99999"},
      {100000, "10万"},  // the first count with a unit
      {123456, "12万"},
      {9999999, "999万"},
      {10000000, "1000万"},
      {99999999, "10000万"},  // the 7-digit rounding carries into the shown number
      {100000000, "10000万"},  // the unit changes with the 10th digit
      {129999999, "13000万"},
      {999999999, "10亿"},
      {1234567890, "12亿"},
      {1000000000, "10亿"},
      {999999999999, "10000亿"},  // rounded up to 10^12
      {1000000000000, "10000亿"},
      {10000000000000, "10万亿"},  // a unit shows at least 10
      {99999994999999, "99万亿"},  // just below the carry
      {99999995000000, "100万亿"},  // half away from zero
      {100000000000000000, "10T"},
      {std::numeric_limits<int64_t>::max(), "922T"},
      {-1, "-1"},
      {-123456, "-12万"},
      {std::numeric_limits<int64_t>::min(), "-922T"},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(NumberFormat::FormatDecimal(c.value), c.expected) << c.value;
}

TEST(NumberFormatTest, Format6ShowsTheTrueAmountFromTenToTheSeven) {
  // The smallest unit that leaves at most six digits is used. 9999999999 rounds to 10^10, which
  // would be 1000000 in 万, seven digits, so it moves on to 100亿.
  const NumberCase cases[] = {
      {0, "0"},
      {999, "999"},
      {1005, "1005"},
      {1234567, "1234567"},
      {9999999, "9999999"},
      {10000000, "1000万"},
      {12345678, "1234万"},
      {1234567890, "123456万"},
      {9999999999, "100亿"},
      {12345678901, "123亿"},
      {99999949999999, "999999亿"},
      {99999950000000, "999999亿"},
      {99999995000000, "100万亿"},  // rounded to 10^14 first: six digits in 亿 would be seven
      {std::numeric_limits<int64_t>::max(), "922T"},
      {-5, "-5"},
      {-12345678, "-1234万"},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(NumberFormat::Format6(c.value), c.expected) << c.value;
}

// The 7-digit "E6" rounding done on the decimal digits of the count, half away from zero, then
// scaled by 10^power and truncated: an oracle independent of the formatter's own arithmetic.
std::string RoundedScaled(uint64_t magnitude, int* exponent, int power) {
  std::string digits = std::to_string(magnitude);
  int e = static_cast<int>(digits.size()) - 1;
  if (digits.size() > 7) {
    // The eighth digit alone decides. The text holds a magnitude without sign, so rounding up here
    // is rounding away from zero.
    const bool up = digits[7] >= '5';
    digits.resize(7);
    if (up) {
      // The carry turns trailing nines into zeros and stops at the first digit that can be raised.
      int i = 6;
      while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
      // Seven nines: 99999999 has become 0000000. A leading 1 goes in and one zero comes off,
      // which keeps seven digits, and the exponent rises from 7 to 8.
      if (i < 0) {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++e;
      } else {
        ++digits[static_cast<std::size_t>(i)];
      }
    }
  }
  *exponent = e;
  const int kept = e + 1 + power;  // digits left of the point after scaling
  // The amount is smaller than one unit after scaling, so truncation leaves 0.
  if (kept <= 0) return "0";
  // Cutting the text truncates the scaled number. If more places are needed than the rounded
  // digits supply, the line below fills them with zeros.
  std::string shown = digits.substr(0, std::min<std::size_t>(digits.size(), static_cast<std::size_t>(kept)));
  shown.append(static_cast<std::size_t>(kept) - shown.size(), '0');
  return shown;
}

std::string ExpectedDecimal(int64_t value) {
  // The negation is done on the unsigned value because the smallest int64_t has no positive
  // counterpart and -value would overflow.
  const uint64_t magnitude = value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  const std::string sign = value < 0 ? "-" : "";
  int e = 0;
  // This call is made for the exponent after rounding, as a carry can lift an amount into the next
  // unit; its text is dropped.
  RoundedScaled(magnitude, &e, 0);
  if (e < 5) return sign + std::to_string(magnitude);
  // Exponents 5 to 8 give unit 0 and 9 to 12 give unit 1, so the number shown has two to five
  // digits before the unit.
  const int unit = (e - 5) / 4;
  return sign + RoundedScaled(magnitude, &e, -4 * (unit + 1)) +
         std::string(NumberFormat::NUM_FORMAT_END[static_cast<std::size_t>(unit)]);
}

std::string ExpectedFormat6(int64_t value) {
  const uint64_t magnitude = value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  const std::string sign = value < 0 ? "-" : "";
  int e = 0;
  RoundedScaled(magnitude, &e, 0);
  // Up to seven digits the amount is shown in full, without a unit.
  if (e <= 6) return sign + std::to_string(magnitude);
  int unit = 0;
  while (RoundedScaled(magnitude, &e, -4 * (unit + 1)).size() > 6) ++unit;
  return sign + RoundedScaled(magnitude, &e, -4 * (unit + 1)) +
         std::string(NumberFormat::NUM_FORMAT_END[static_cast<std::size_t>(unit)]);
}

std::vector<int64_t> SweepValues() {
  std::vector<int64_t> values;
  // 10^18 is the last power that fits in int64_t, and the deltas of up to 51 fit beside it.
  for (int e = 0; e <= 18; ++e) {
    int64_t power = 1;
    for (int i = 0; i < e; ++i) power *= 10;
    for (int64_t delta : {-51, -50, -49, -5, -1, 0, 1, 5, 49, 50, 51}) {
      values.push_back(power + delta);
      values.push_back(-(power + delta));
    }
    // Just below and at the rounding carry of the 8th digit.
    if (e >= 8) {
      // The weight of the seventh digit in numbers just below the power. For 10^8 it is 10, giving
      // 99999994, which rounds down, and 99999995, which carries to 100000000.
      const int64_t unit8 = power / 10'000'000;
      values.push_back(power - unit8 / 2 - 1);
      values.push_back(power - unit8 / 2);
    }
  }
  values.push_back(std::numeric_limits<int64_t>::max());
  values.push_back(std::numeric_limits<int64_t>::min());
  // The fixed seed makes each run draw the same values, so a failure can be repeated.
  std::mt19937_64 draw(20261227);
  for (int i = 0; i < 20000; ++i) {
    // Drawing the bit length first spreads the values over small and large magnitudes. With 1 to
    // 63 bits the shift stays between 1 and 63, and the result is never negative, so it can be
    // negated.
    const int bits = static_cast<int>(draw() % 63) + 1;
    const int64_t value = static_cast<int64_t>(draw() >> (64 - bits));
    values.push_back(i % 2 == 0 ? value : -value);
  }
  return values;
}

TEST(NumberFormatTest, AgreesWithTheFrameworkAndTheDigitRoundingOverASweep) {
  // The assertions end the test at the first mismatch, so one fault does not print thousands of
  // lines.
  for (int64_t value : SweepValues()) {
    const std::string decimal = NumberFormat::FormatDecimal(value);
    ASSERT_EQ(decimal, NumberFormatTool::FormatDecimal(value)) << value;
    ASSERT_EQ(decimal, ExpectedDecimal(value)) << value;
    const std::string six = NumberFormat::Format6(value);
    ASSERT_EQ(six, NumberFormatTool::Format6(value)) << value;
    ASSERT_EQ(six, ExpectedFormat6(value)) << value;
  }
}

TEST(NumberFormatTest, DurationsAsClockTexts) {
  struct Row {
    std::string (*format)(int32_t);
    int32_t seconds;
    const char* expected;
  };
  // The leading field does not wrap: 90000 seconds are 25 hours, and FormatTime4 shows 3600 as 60
  // minutes. FormatTimeMin drops the seconds, so 90061 gives 25:01. For -5 the sign stays in the
  // seconds field.
  const Row rows[] = {
      {&NumberFormat::FormatTime, 3661, "01:01:01"},  {&NumberFormat::FormatTime, 90000, "25:00:00"},
      {&NumberFormat::FormatTime, 0, "00:00:00"},     {&NumberFormat::FormatTime4, 3600, "60:00"},
      {&NumberFormat::FormatTime4, 59, "00:59"},      {&NumberFormat::FormatTimeMin, 59, "00:00"},
      {&NumberFormat::FormatTimeMin, 90061, "25:01"}, {&NumberFormat::FormatTime, -5, "00:00:-05"},
  };
  for (const Row& row : rows) EXPECT_EQ(row.format(row.seconds), row.expected) << row.seconds;
}

}  // namespace
}  // namespace Vostrelin
