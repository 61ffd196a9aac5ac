/*
 * Checks colour constants, interpolation, conversion between float and byte channels, and the HTML
 * text forms. Comparisons are exact, so the rounding rules matter: converting a Color to bytes
 * rounds halves to the even neighbour, whereas interpolating between byte colours truncates. The
 * text tests go through the same byte values.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/ColorUtility.h"
#include "tests/fixtures/MathPrinters.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::ColorUtility;

TEST(MathColor, Constants) {
  EXPECT_EQ(Color::Green(), Color(0, 1, 0, 1));
  EXPECT_EQ(Color::Grey(), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(Color::Clear(), Color(0, 0, 0, 0));
  EXPECT_EQ(Color::White(), Color(1, 1, 1));
  // Yellow is not pure 255, 255, 0, so its exact bytes are pinned here and again as "FFEB04"
  // below.
  EXPECT_EQ(Color32::FromColor(Color::Yellow()), Color32(255, 235, 4, 255));
}

TEST(MathColor, LerpClampsT) {
  EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 4), Color::White());
  EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), -4), Color::Black());
  EXPECT_EQ(Color::LerpUnclamped(Color::Clear(), Color(0.25f, 0.25f, 0.25f, 0.25f), 2), Color(0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 255, 255, 255}, 0.5f), Color32(127, 127, 127, 127));  // truncates
  // Unclamped refers to t only: 200 * 2 = 400 still stops at 255 instead of wrapping around.
  EXPECT_EQ(Color32::LerpUnclamped({0, 0, 0, 0}, {200, 200, 200, 200}, 2), Color32(255, 255, 255, 255));
}

TEST(MathColor, Color32RoundsClampedChannelsHalfToEven) {
  struct Case {
    float channel;
    uint8_t byte;
  };
  // Channels are limited to 0..1 before scaling by 255, so 1.5 gives 255 and -0.5 gives 0. A
  // scaled 0.5 rounds to the even 0, and NaN becomes 0.
  const Case cases[] = {
      {0, 0},       {1, 255},     {-0.5f, 0}, {1.5f, 255}, {0.5f, 128},  // 127.5 goes to the even 128
      {2.5f / 255.0f, 2},                                             // exactly 2.5: down to the even 2
      {0.5f / 255.0f, 0},         {std::numeric_limits<float>::quiet_NaN(), 0},
      {235.0f / 255.0f, 235},
  };
  for (const auto& c : cases) EXPECT_EQ(Color32::FromColor({c.channel, 0, 0, 0}).r, c.byte) << c.channel;
  EXPECT_EQ(Color32(255, 0, 51, 255).ToColor(), Color(1, 0, 0.2f, 1));
}

TEST(MathColor, HtmlColoursParseOnlyTheHashForms) {
  Color c;
  ASSERT_TRUE(ColorUtility::TryParseHtmlString("#7E7E7E", c));
  EXPECT_EQ(Color32::FromColor(c), Color32(126, 126, 126, 255));
  ASSERT_TRUE(ColorUtility::TryParseHtmlString("#ff000080", c));
  // The last two digits are alpha: hex 80 is 128.
  EXPECT_EQ(Color32::FromColor(c), Color32(255, 0, 0, 128));
  EXPECT_EQ(c.a, 128.0f / 255.0f);

  // An unusual start value shows whether a failed parse has written to its output; it must stay
  // untouched.
  const Color before(0.25f, 0.5f, 0.75f, 1);
  for (const char* bad : {"", "#", "FF0000", "#FF00", "#GG0000", "#FF0000F", "#FF0000FF00", " #FF0000", "#FF 000",
                          "red"}) {
    c = before;
    EXPECT_FALSE(ColorUtility::TryParseHtmlString(bad, c)) << bad;
    EXPECT_EQ(c, before) << bad;
  }
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color::Yellow()), "FFEB04");
  // Alpha 0.5 scales to 127.5 and rounds to the even 128, which is hex 80.
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(0, 0, 1, 0.5f)), "0000FF80");
}

}  // namespace
