/*
 * Checks the default text ToText gives for numbers, texts, null values, boxed values, enums and
 * user types. A user type is written by its registered function, by its ToString() member, or by
 * its dotted full name when it has neither. A registration outlives the call that makes it and
 * serves typed and boxed values alike, so the order of checks around one matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "support/lang/Box.h"
#include "support/lang/Format.h"
#include "support/lang/ToText.h"

namespace Game {
// Has no ToString() member and no registered form, so its text falls back to the type's name, with
// the namespace in front.
struct Hero {};
}  // namespace Game

namespace support::lang {
namespace {

struct Vec2 {
  float x = 0;
  float y = 0;
};

struct Named {
  std::string ToString() const { return "named"; }
};

// The values start at 1, so the 2 expected for Green is its value and not its zero-based position.
enum class Color { Red = 1, Green = 2 };

TEST(ToText, DefaultFormsOfNumbers) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    std::string text;
    std::string expected;
  };
  // A float keeps seven significant digits and a double fifteen, so 0.1 + 0.2 prints as 0.3, and
  // 123456789 needs an exponent as a float but not as a double. Negative zero loses its sign. D2
  // counts digits without the sign, so -5 becomes -05.
  const Case cases[] = {
      {ToText(0.1F), "0.1"},
      {ToText(2.5F), "2.5"},
      {ToText(1 / 3.0F), "0.3333333"},
      {ToText(1e7F), "1E+07"},
      {ToText(-0.0F), "0"},
      {ToText(123456789.0F), "1.234568E+08"},
      {ToText(123456789.0), "123456789"},
      {ToText(0.1 + 0.2), "0.3"},
      {ToText(1 / 3.0), "0.333333333333333"},
      {ToText(-0.0), "0"},
      {ToText(1e-5), "1E-05"},
      {ToText(std::nanf("")), "NaN"},
      {ToText(std::nan("")), "NaN"},
      {ToText(inf), "Infinity"},
      {ToText(-inf), "-Infinity"},
      {ToText(-std::numeric_limits<double>::infinity()), "-Infinity"},
      {ToText(std::numeric_limits<std::int64_t>::max()), "9223372036854775807"},
      {ToText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
      {ToText(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
      {ToText(std::int8_t{-128}), "-128"},
      {ToText(std::uint8_t{255}), "255"},
      {Format("{0:D2}", -5), "-05"},
      {Format("{0:D2}", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(ToText, TextsCharactersAndNull) {
  const char* nullText = nullptr;
  const char buffer[4] = {'a', 'b', 'c', 'd'};  // not terminated
  EXPECT_EQ(ToText(true), "True");
  EXPECT_EQ(ToText(false), "False");
  EXPECT_EQ(ToText('A'), "A");
  EXPECT_EQ(ToText(U'\u4e2d'), "\xE4\xB8\xAD");
  EXPECT_EQ(ToText(std::string("\xE4\xB8\xAD\xE6\x96\x87")), "\xE4\xB8\xAD\xE6\x96\x87");
  EXPECT_EQ(ToText("literal"), "literal");
  // The array's length bounds the text, as there is no terminator to stop at.
  EXPECT_EQ(ToText(buffer), "abcd");
  EXPECT_EQ(ToText(nullText), "");
  EXPECT_EQ(ToText(nullptr), "");
  EXPECT_EQ(ToText(Box()), "");
  // An empty optional or pointer counts as null and gives empty text; a full one gives the text of
  // what it holds.
  EXPECT_EQ(ToText(std::optional<int>()), "");
  EXPECT_EQ(ToText(std::optional<int>(4)), "4");
  EXPECT_EQ(ToText(std::shared_ptr<int>()), "");
  EXPECT_EQ(ToText(std::make_shared<float>(0.5F)), "0.5");
}

TEST(ToText, BoxedValuesKeepTheirOwnType) {
  // A boxed float prints as a float, not as the double it widens to.
  EXPECT_EQ(ToText(ToBox(0.1F)), "0.1");
  EXPECT_EQ(ToText(ToBox(0.1)), "0.1");
  EXPECT_EQ(ToText(ToBox(1e7F)), "1E+07");
  EXPECT_EQ(ToText(ToBox(std::int64_t{-7})), "-7");
  EXPECT_EQ(ToText(ToBox(std::uint16_t{7})), "7");
  EXPECT_EQ(ToText(ToBox(true)), "True");
  EXPECT_EQ(ToText(ToBox("text")), "text");
  EXPECT_EQ(ToText(ToBox('x')), "x");
  EXPECT_EQ(ToText(ToBox(nullptr)), "");
  EXPECT_EQ(ToText(Box(static_cast<const char*>("raw"))), "raw");
  EXPECT_EQ(ToText(ToBox(5), "D3"), "005");
}

TEST(ToText, UnknownTypesWriteTheirFullName) {
  EXPECT_EQ(ToText(Game::Hero{}), "Game.Hero");
  // The box hides the static type from the caller but must still give the name of what it holds.
  EXPECT_EQ(ToText(Box(Game::Hero{})), "Game.Hero");
}

TEST(ToText, MemberToStringIsUsed) { EXPECT_EQ(ToText(Named{}), "named"); }

TEST(ToText, RegisteredFormsServeTypedAndBoxedValues) {
  RegisterToText<Vec2>([](const Vec2& v, std::string_view format) {
    // An empty format means that none was given, so the type supplies its own default, F1, and
    // 2.25 becomes 2.3. A given format is passed on to both components.
    const std::string_view f = format.empty() ? std::string_view("F1") : format;
    return "(" + ToText(v.x, f) + ", " + ToText(v.y, f) + ")";
  });
  const Vec2 v{1.0F, 2.25F};
  EXPECT_EQ(ToText(v), "(1.0, 2.3)");
  EXPECT_EQ(ToText(v, "F2"), "(1.00, 2.25)");
  EXPECT_EQ(Format("at {0:F3}", v), "at (1.000, 2.250)");
  EXPECT_EQ(Format("at {0}", MakeBoxList(v)), "at (1.0, 2.3)");
}

TEST(ToText, EnumsWriteTheirValueUntilNamesAreRegistered) {
  // These two checks must come before the registration below, which changes the text of Color from
  // then on.
  EXPECT_EQ(ToText(Color::Green), "2");
  EXPECT_EQ(ToText(ToBox(Color::Green)), "2");
  RegisterToText<Color>([](Color c) { return c == Color::Red ? std::string("Red") : std::string("Green"); });
  EXPECT_EQ(ToText(Color::Green), "Green");
  EXPECT_EQ(ToText(ToBox(Color::Red)), "Red");
}

}  // namespace
}  // namespace support::lang
