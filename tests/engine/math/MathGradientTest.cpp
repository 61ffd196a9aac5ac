/*
 * Samples colour gradients at chosen times and compares the results with hand-worked colours.
 * Colour keys and alpha keys form two separate tracks, so one can blend while the other holds its
 * end value. Times before the first key or past the last read the nearest end key.
 */
#include "engine/math/Gradient.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/fixtures/MathPrinters.h"

namespace {

using engine::Color;
using engine::Gradient;
using engine::GradientMode;

TEST(MathGradient, DefaultIsOpaqueWhite) {
  const Gradient g;
  EXPECT_EQ(g.Evaluate(0.5f), Color::White());
  EXPECT_EQ(g.ColorKeys().size(), 2u);
}

TEST(MathGradient, BlendsColourAndAlphaKeysSeparately) {
  Gradient g;
  // Given out of order: keys are sorted by time.
  g.SetKeys({{Color::Blue(), 1}, {Color::Red(), 0}, {Color::Green(), 0.5f}}, {{0, 0.25f}, {1, 0.75f}});
  EXPECT_EQ(g.ColorKeys().front().time, 0.0f);
  struct Case {
    float time;
    Color color;
  };
  // A key is written as value, then time. At 0.25 the colour is halfway from red to green, while
  // alpha has only just reached its first key and is still 0.
  const Case cases[] = {
      {-1, {1, 0, 0, 0}},          {0, {1, 0, 0, 0}},        {0.25f, {0.5f, 0.5f, 0, 0}}, {0.5f, {0, 1, 0, 0.5f}},
      {0.75f, {0, 0.5f, 0.5f, 1}}, {1, {0, 0, 1, 1}},        {2, {0, 0, 1, 1}},
  };
  for (const auto& c : cases) EXPECT_EQ(g.Evaluate(c.time), c.color) << c.time;
}

TEST(MathGradient, FixedModeTakesTheKeyAtTheEndOfTheSpan) {
  Gradient g;
  g.SetMode(GradientMode::Fixed);
  g.SetKeys({{Color::Red(), 0}, {Color::Green(), 0.5f}, {Color::Blue(), 1}}, {{1, 0}});
  EXPECT_EQ(g.Evaluate(0), Color::Red());
  // 0.25 lies between red at 0 and green at 0.5, so it already reads green, with no blend.
  EXPECT_EQ(g.Evaluate(0.25f), Color::Green());
  EXPECT_EQ(g.Evaluate(0.5f), Color::Green());
  EXPECT_EQ(g.Evaluate(0.5625f), Color::Blue());
  EXPECT_EQ(g.Evaluate(3), Color::Blue());
}

TEST(MathGradient, MissingKeysReadAsWhiteAndOpaque) {
  Gradient g;
  g.SetKeys({}, {});
  EXPECT_EQ(g.Evaluate(0.5f), Color::White());
  g.SetColorKeys({{Color::Red(), 0.5f}});
  EXPECT_EQ(g.Evaluate(0.0f), Color::Red());
  EXPECT_EQ(g.Evaluate(1.0f), Color::Red());
}

TEST(MathGradient, NaNKeyTimesSortLast) {
  Gradient g;
  // NaN compares false with every number, so a plain less-than sort has no valid order for it.
  // Placed last, the blue key affects neither the red-green blend nor the end colour.
  g.SetKeys({{Color::Blue(), std::numeric_limits<float>::quiet_NaN()}, {Color::Red(), 0}, {Color::Green(), 1}}, {});
  EXPECT_EQ(g.ColorKeys().front().color, Color::Red());
  EXPECT_EQ(g.Evaluate(0.5f), Color(0.5f, 0.5f, 0, 1));
  EXPECT_EQ(g.Evaluate(2), Color::Green());
}

}  // namespace
