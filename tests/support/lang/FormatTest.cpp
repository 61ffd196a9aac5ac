/*
 * Pins the exact text that ToText and Format give for standard specifiers, custom patterns and
 * composite items, and the inputs that must raise FormatError. Tables of text pairs go through
 * ExpectAll; both columns are plain strings, so the actual texts are computed while the table is
 * built, before any comparison. An exception from one conversion therefore ends the whole test
 * instead of failing one row.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/lang/Box.h"
#include "support/lang/Exceptions.h"
#include "support/lang/Format.h"
#include "support/lang/ToText.h"

namespace support::lang {
namespace {

struct Case {
  std::string actual;
  std::string expected;
};

void ExpectAll(const std::vector<Case>& cases) {
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
}

TEST(Format, StandardNumericFormats) {
  // A negative integer in X shows its two's complement at the width of its own type: -1 gives two
  // digits as int8_t, eight as int and sixteen as int64_t. E pads the exponent to three digits
  // where G pads to two, so 12345 becomes 1.23E+004 under E2 and 1.23E+04 under G3.
  ExpectAll({
      {ToText(-1.005, "F2"), "-1.01"},
      {ToText(-0.001, "F2"), "0.00"},  // no negative zero
      {ToText(5, "F2"), "5.00"},
      {ToText(1234567.891, "N2"), "1,234,567.89"},
      {ToText(-1234, "N0"), "-1,234"},
      {ToText(0.5, "N"), "0.50"},
      {ToText(12345.0, "E2"), "1.23E+004"},
      {ToText(0.0001234, "e3"), "1.234e-004"},
      {ToText(0.0, "E"), "0.000000E+000"},
      {ToText(12345.0, "G3"), "1.23E+04"},
      {ToText(12345, "G3"), "1.23E+04"},
      {ToText(1e16, "G17"), "10000000000000000"},
      {ToText(0.1234, "P1"), "12.3 %"},
      {ToText(-0.5F, "P0"), "-50 %"},
      {ToText(1234.5, "C"), "\xC2\xA4" "1,234.50"},
      {ToText(-1, "C"), "(\xC2\xA4" "1.00)"},
      {ToText(-1, "X"), "FFFFFFFF"},
      {ToText(std::int8_t{-1}, "x2"), "ff"},
      {ToText(std::int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF"},
      {ToText(255, "X4"), "00FF"},
      {ToText(7, "D3"), "007"},
      {ToText(0.1, "R"), "0.1"},
      {ToText(0.1 + 0.2, "R"), "0.30000000000000004"},
      {ToText(1 / 3.0F, "R"), "0.333333343"},
      {ToText(std::numeric_limits<double>::quiet_NaN(), "F2"), "NaN"},
  });
}

TEST(Format, SpecifiersThatDoNotApplyRaise) {
  EXPECT_THROW(ToText(1.5, "D2"), FormatError);
  EXPECT_THROW(ToText(1.5F, "X"), FormatError);
  EXPECT_THROW(ToText(1, "Q"), FormatError);
  // Values without a numeric form ignore the format, as the runtime does.
  EXPECT_EQ(Format("{0:D2}", "text"), "text");
  EXPECT_EQ(Format("{0:F2}", true), "True");
}

TEST(Format, CustomPatterns) {
  // Each comma right after the last digit place divides by 1000: 1234567890 with two of them
  // becomes 1234.56789, then rounds and groups to 1,235. A percent sign multiplies by 100 wherever
  // it stands. A second section takes negative values without their sign, and a third takes zero.
  ExpectAll({
      {ToText(1234.5678, "00000"), "01235"},
      {ToText(0.45678, "0.00"), "0.46"},
      {ToText(2.5F, "0.00"), "2.50"},
      {ToText(1234567890, "#,#"), "1,234,567,890"},
      {ToText(1234567890, "#,##0,,"), "1,235"},
      {ToText(0.3697, "%#0.00"), "%36.97"},
      {ToText(0.086, "#0.##%"), "8.6%"},
      {ToText(123456, "[##-##-##]"), "[12-34-56]"},
      {ToText(1234567890, "(###) ###-####"), "(123) 456-7890"},
      {ToText(0.5, "#.##"), ".5"},
      {ToText(2.0, "0.#"), "2"},
      {ToText(-0.3, "00"), "00"},
      {ToText(-3, "00"), "-03"},
      {ToText(1234, "##;(##)"), "1234"},
      {ToText(-1234, "##;(##)"), "(1234)"},
      {ToText(0, "##;(##);**Zero**"), "**Zero**"},
      {ToText(1503.92311, "0.###E+0"), "1.504E+3"},
      {ToText(1503.92311, "0.###E+000"), "1.504E+003"},
      {ToText(1503.92311, "0.###E-000"), "1.504E003"},
      {ToText(5, "'#'0"), "#5"},
      {ToText(5, "\\#0"), "#5"},
      {ToText(5, "0 \xE4\xB8\xAA"), "5 \xE4\xB8\xAA"},  // literal text passes through byte for byte
  });
}

TEST(Format, CompositeItems) {
  // A positive width pads on the left and a negative one on the right, after the format is
  // applied: 2.25 under F1 rounds to 2.3, then gets three spaces to fill six places.
  ExpectAll({
      {Format("{0,5}|{1,-4}|", -1, "ab"), "   -1|ab  |"},
      {Format("{0,-6:F1}|", 2.25), "2.3   |"},
      {Format("{0,3}", "\xE4\xB8\xAD"), "  \xE4\xB8\xAD"},  // width counts characters, not bytes
      {Format("{0 , 4 }", 7), "   7"},
      {Format("{0:}", 7), "7"},
      {Format("{{0}}"), "{0}"},
      {Format("}}{{"), "}{"},
      {Format("{1}{0}{1}", "a", "b"), "bab"},
      {Format("[{0}]", static_cast<const char*>(nullptr)), "[]"},
      {Format("[{0}]", Box()), "[]"},
      {Format("[{0}][{1}]", MakeBoxList(nullptr, 2.5F)), "[][2.5]"},
      {Format("no items"), "no items"},
  });
}

TEST(Format, MalformedItemsRaise) {
  // One argument is passed to each of these, so "{1}" is well formed and fails because its index
  // is past the end.
  const char* const bad[] = {"{", "}", "a}b", "{0", "{ 0}", "{-1}", "{0,}", "{0,-}", "{0:F2", "{0:a{b}", "{1}",
                             "{1000000}", "{0,1000000}"};
  for (const char* format : bad) EXPECT_THROW(Format(format, 1), FormatError) << format;
  EXPECT_THROW(Format("{0}"), FormatError);
  EXPECT_THROW(Format("{0}", std::vector<Box>{}), FormatError);
}

// The first item has its argument and the second has none, so text already produced for the first
// must not reach the caller's string.
TEST(Format, AFailedFormatAppendsNothing) {
  std::string out = "kept";
  EXPECT_THROW(AppendFormat(out, "{0} and {1}", 1), FormatError);
  EXPECT_EQ(out, "kept");
  AppendFormat(out, " {0}", 1);
  EXPECT_EQ(out, "kept 1");
}

}  // namespace
}  // namespace support::lang
