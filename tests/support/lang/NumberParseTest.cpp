// The golden rows cover the common inputs; these cover the range limits and the raising forms.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "support/lang/NumberParse.h"

namespace support::lang {
namespace {

TEST(NumberParse, IntegerLimits) {
  EXPECT_EQ(TryParseInt("-2147483648"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(TryParseInt("2147483647"), std::numeric_limits<std::int32_t>::max());
  // One past the maximum. The try form gives nullopt for overflow just as for bad text; the
  // raising form tells the two apart by exception type.
  EXPECT_EQ(TryParseInt("2147483648"), std::nullopt);
  EXPECT_EQ(TryParseInt("+"), std::nullopt);
  EXPECT_EQ(TryParseInt("--1"), std::nullopt);
  EXPECT_EQ(TryParseLong("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(TryParseLong("9223372036854775808"), std::nullopt);
  EXPECT_THROW(ParseInt("99999999999"), OverflowError);
  EXPECT_THROW(ParseInt("99999999999x"), FormatError);  // a bad character outranks the overflow
  EXPECT_THROW(ParseInt(""), FormatError);
  // White space around the number is accepted, tab and newline included.
  EXPECT_EQ(ParseInt("\t-42\n"), -42);
}

TEST(NumberParse, FloatingLimits) {
  // These eight digits are not the exact maximum but round to it.
  EXPECT_EQ(TryParseFloat("3.4028235e38"), std::numeric_limits<float>::max());
  EXPECT_EQ(TryParseFloat("3.5e38"), std::nullopt);
  // Too small is not a failure: the value underflows to zero and succeeds, while one too large for
  // the type is refused.
  EXPECT_EQ(TryParseFloat("1e-50"), 0.0F);
  EXPECT_EQ(TryParseDouble("1e400"), std::nullopt);
  EXPECT_EQ(TryParseDouble("1e-400"), 0.0);
  // Infinity is read by name and with a sign, but lower-case nan is refused below.
  EXPECT_EQ(TryParseDouble("-Infinity"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(TryParseDouble("1e"), std::nullopt);
  EXPECT_EQ(TryParseDouble(","), std::nullopt);
  EXPECT_EQ(TryParseDouble("."), std::nullopt);
  EXPECT_EQ(TryParseDouble("nan"), std::nullopt);
  EXPECT_EQ(TryParseDouble("1.5e+2"), 150.0);
  EXPECT_THROW(ParseDouble("1e400"), OverflowError);
  EXPECT_THROW(ParseFloat("x"), FormatError);
}

}  // namespace
}  // namespace support::lang
