/*
 * Checks how AnimationCurve evaluates between, at and beyond its keys, and how keys are added,
 * moved and removed. Keys stay sorted by time, and the editing calls return the index where a key
 * ended up, or -1 when they refuse it. Most results are compared exactly, with inputs chosen so
 * that the arithmetic comes out even in binary floating point.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/lang/Exceptions.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::WrapMode;

TEST(MathCurve, HelpersEvaluateExactly) {
  const AnimationCurve constant = AnimationCurve::Constant(0, 1, 1);
  for (float t : {-1.0f, 0.0f, 0.3f, 1.0f, 5.0f}) EXPECT_EQ(constant.Evaluate(t), 1.0f) << t;

  const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 1);
  // A quarter of the way from time 0 to 2, so a quarter of the rise to 1.
  EXPECT_EQ(linear.Evaluate(0.5f), 0.25f);
  EXPECT_EQ(linear.Evaluate(1), 0.5f);
  EXPECT_EQ(linear.Evaluate(2), 1.0f);
  EXPECT_EQ(linear.Evaluate(3), 1.0f);  // holds the end value
  EXPECT_EQ(linear.Evaluate(-1), 0.0f);

  const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_EQ(ease.Evaluate(0.5f), 0.5f);
  // With s = 0.25 this is 0.1875 - 0.03125 = 0.15625.
  EXPECT_EQ(ease.Evaluate(0.25f), 0.15625f);  // 3s^2 - 2s^3

  // Start and end share one time, so a single key remains, and it carries the start value 7.
  EXPECT_EQ(AnimationCurve::Linear(1, 7, 1, 9).Length(), 1);
  EXPECT_EQ(AnimationCurve::Linear(1, 7, 1, 9).Evaluate(0), 7.0f);
}

TEST(MathCurve, HermiteUsesBothTangents) {
  // The last two arguments are the incoming and outgoing tangents. Each term gives 0.125 * 2 =
  // 0.25, and together they make 0.5.
  const AnimationCurve curve({Keyframe(0, 0, 0, 2), Keyframe(1, 0, -2, 0)});
  // h = (s^3 - 2s^2 + s) m0 + (s^3 - s^2) m1 at s = 0.5 with m0 = 2, m1 = -2.
  EXPECT_EQ(curve.Evaluate(0.5f), 0.5f);
  // An infinite tangent turns the segment into a step: the left value holds until the next key is
  // reached.
  const AnimationCurve stepped({Keyframe(0, 1, 0, std::numeric_limits<float>::infinity()), Keyframe(1, 5)});
  EXPECT_EQ(stepped.Evaluate(0.99f), 1.0f);
  EXPECT_EQ(stepped.Evaluate(1), 5.0f);
}

TEST(MathCurve, EmptyAndSingleKeyCurves) {
  AnimationCurve curve;
  EXPECT_EQ(curve.Evaluate(0.5f), 0.0f);
  curve.AddKey(3, 4);
  EXPECT_EQ(curve.Evaluate(-10), 4.0f);
  // Even a NaN time yields the value of the only key.
  EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 4.0f);
}

TEST(MathCurve, NaNTimesSortLastAndNeverBreakEvaluation) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Given out of order on purpose; the constructor has to sort them.
  AnimationCurve curve({Keyframe(nan, 9), Keyframe(1, 1), Keyframe(0, 0)});
  EXPECT_EQ(curve[0].time, 0.0f);
  EXPECT_TRUE(std::isnan(curve[2].time));
  EXPECT_EQ(curve.AddKey(Keyframe(nan, 3)), -1);
  EXPECT_EQ(curve.Evaluate(0), 0.0f);
  EXPECT_EQ(curve.Evaluate(1), 1.0f);
}

TEST(MathCurve, WrapModesRepeatTheKeyRange) {
  AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
  curve.SetPostWrapMode(WrapMode::Loop);
  curve.SetPreWrapMode(WrapMode::PingPong);
  // Loop starts over, so 1.25 reads 0.25. PingPong mirrors before the start, so -1.5 is taken as
  // 1.5 and folds back to 2 - 1.5 = 0.5.
  EXPECT_EQ(curve.Evaluate(1.25f), 0.25f);
  EXPECT_EQ(curve.Evaluate(-0.25f), 0.25f);
  EXPECT_EQ(curve.Evaluate(-1.5f), 0.5f);
  // Infinity cannot be wrapped into the range and gives the end value.
  EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::infinity()), 1.0f);
}

TEST(MathCurve, KeyEditing) {
  AnimationCurve curve;
  EXPECT_EQ(curve.AddKey(Keyframe(1, 10)), 0);
  // An earlier time goes in front and moves the existing key to index 1.
  EXPECT_EQ(curve.AddKey(Keyframe(0, 0)), 0);
  EXPECT_EQ(curve.AddKey(Keyframe(1, 99)), -1);  // a key already sits there
  EXPECT_EQ(curve.AddKey(0.5f, 2), 1);
  // The neighbours (0, 0) and (1, 10) give 10 / 1 = 10.
  EXPECT_EQ(curve[1].inTangent, 10.0f);  // slope between its neighbours
  EXPECT_EQ(curve[1].outTangent, 10.0f);
  EXPECT_EQ(curve.AddKey(2, 2), 3);
  EXPECT_EQ(curve[3].inTangent, 0.0f);  // flat at the end
  // The times were 0, 0.5, 1, 2; moving the last to 0.25 puts it at index 1.
  EXPECT_EQ(curve.MoveKey(3, Keyframe(0.25f, 1)), 1);
  EXPECT_EQ(curve[1].time, 0.25f);
  // Time 0.5 is already taken, so the move is refused; the final length of 3 shows that no key was
  // lost.
  EXPECT_EQ(curve.MoveKey(0, Keyframe(0.5f, 1)), -1);
  EXPECT_EQ(curve.MoveKey(9, Keyframe(3, 1)), -1);
  EXPECT_TRUE(curve.RemoveKey(0));
  EXPECT_FALSE(curve.RemoveKey(3));
  EXPECT_EQ(curve.Length(), 3);
  EXPECT_THROW(curve[3], support::lang::ArgumentOutOfRangeError);
  EXPECT_THROW(curve[-1], support::lang::ArgumentOutOfRangeError);
}

}  // namespace
