/*
 * Checks the scalar math helpers, mainly where they differ from the plain C++ functions: rounding
 * of halves, wrapping of negative values, conversion of out-of-range floats to integers, and
 * clamping with swapped limits. Most tests are tables or single calls with exact expected values.
 * SmoothDamp is the exception, as it carries a velocity from call to call and is judged over a
 * whole run.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::Mathf;

TEST(Mathf, ConstantsAreTheEnginesSinglePrecisionValues) {
  EXPECT_EQ(Mathf::PI, 3.1415927f);
  EXPECT_EQ(Mathf::Deg2Rad, 0.017453292f);
  EXPECT_EQ(Mathf::Rad2Deg, 57.29578f);
  // This is the smallest positive float, not the rounding step near 1 that std::numeric_limits
  // calls epsilon, so it is far too small to serve as a general tolerance.
  EXPECT_EQ(Mathf::Epsilon, std::numeric_limits<float>::denorm_min());
}

struct ClampCase {
  float value, min, max, expected;
};

TEST(Mathf, ClampTestsMinFirstThenMax) {
  // With min > max the rule is not symmetric: below min gives min, anything above max gives max.
  const ClampCase cases[] = {
      {5, 0, 10, 5}, {-1, 0, 10, 0}, {11, 0, 10, 10}, {0, 0, 10, 0},  {10, 0, 10, 10},
      {5, 10, 0, 10}, {-5, 10, 0, 10}, {15, 10, 0, 0}, {10, 10, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Mathf::Clamp(c.value, c.min, c.max), c.expected) << c.value << " in [" << c.min << ", " << c.max << "]";
    // The table holds whole numbers, so the casts lose nothing and the integer overload must
    // follow the same order of tests.
    EXPECT_EQ(Mathf::Clamp(static_cast<int32_t>(c.value), static_cast<int32_t>(c.min), static_cast<int32_t>(c.max)),
              static_cast<int32_t>(c.expected));
  }
  EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
  EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
  EXPECT_EQ(Mathf::Clamp01(0.25f), 0.25f);
}

TEST(Mathf, ApproximatelyUsesRelativeToleranceWithATinyFloor) {
  const float tiny = Mathf::Epsilon;
  EXPECT_TRUE(Mathf::Approximately(1.0f, std::nextafter(1.0f, 2.0f)));
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0000009f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.000002f));
  // The tolerance grows with the larger value, about a millionth of it: at 1000 a gap of 0.0009
  // passes and 0.002 fails.
  EXPECT_TRUE(Mathf::Approximately(1000.0f, 1000.0009f));
  EXPECT_FALSE(Mathf::Approximately(1000.0f, 1000.002f));
  // Near zero the relative part vanishes and a floor of 8 steps remains, compared strictly, so 7
  // passes and 8 does not.
  EXPECT_TRUE(Mathf::Approximately(0.0f, 7 * tiny));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 8 * tiny));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(Mathf, InterpolationClampsOnlyWhereAsked) {
  EXPECT_EQ(Mathf::Lerp(2, 4, 0.5f), 3.0f);
  EXPECT_EQ(Mathf::Lerp(2, 4, 2.0f), 4.0f);
  EXPECT_EQ(Mathf::Lerp(2, 4, -1.0f), 2.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(2, 4, 2.0f), 6.0f);
  EXPECT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
  EXPECT_EQ(Mathf::InverseLerp(2, 4, 8), 1.0f);
  // Equal ends would divide zero by zero, so the result is fixed at 0.
  EXPECT_EQ(Mathf::InverseLerp(3, 3, 3), 0.0f);
  EXPECT_EQ(Mathf::SmoothStep(0, 1, 0.5f), 0.5f);
  // The short way from 350 to 10 is +20, and half of it gives 360. The result is not wrapped back
  // to 0.
  EXPECT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360.0f);
}

TEST(Mathf, StepsAndWrapping) {
  EXPECT_EQ(Mathf::MoveTowards(0, 1, 2), 1.0f);  // within the step: the target itself
  EXPECT_EQ(Mathf::MoveTowards(0, 1, 0.25f), 0.25f);
  EXPECT_EQ(Mathf::MoveTowards(1, 0, 0.25f), 0.75f);
  EXPECT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f);
  EXPECT_EQ(Mathf::Repeat(7, 3), 1.0f);
  // The result stays in the range from 0 up to the length, where std::fmod would return -1.
  EXPECT_EQ(Mathf::Repeat(-1, 3), 2.0f);
  EXPECT_EQ(Mathf::PingPong(4, 3), 2.0f);
  EXPECT_EQ(Mathf::PingPong(1.5f, 3), 1.5f);
  EXPECT_EQ(Mathf::DeltaAngle(350, 10), 20.0f);
  EXPECT_EQ(Mathf::DeltaAngle(10, 350), -20.0f);
  EXPECT_EQ(Mathf::DeltaAngle(0, 180), 180.0f);
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.5f), -1.0f);
}

TEST(Mathf, RoundingIsHalfToEvenAndIntegerFormsSaturate) {
  EXPECT_EQ(Mathf::Round(2.5f), 2.0f);
  EXPECT_EQ(Mathf::Round(3.5f), 4.0f);
  EXPECT_EQ(Mathf::Round(-2.5f), -2.0f);
  EXPECT_EQ(Mathf::RoundToInt(0.5f), 0);
  EXPECT_EQ(Mathf::RoundToInt(1.5f), 2);
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(0.25f), 1);
  // Converting NaN or an out-of-range float to an integer is undefined in C++, so these forms
  // return 0 for NaN and the nearest integer limit otherwise.
  EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(Mathf::FloorToInt(3e9f), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(Mathf::CeilToInt(-Mathf::Infinity), std::numeric_limits<int32_t>::min());
  // The positive counterpart does not fit in 32 bits, so the result stays negative.
  EXPECT_EQ(Mathf::Abs(std::numeric_limits<int32_t>::min()), std::numeric_limits<int32_t>::min());
}

TEST(Mathf, SmoothDampReachesWithoutOvershoot) {
  float velocity = 0;
  float value = 0;
  for (int i = 0; i < 200; ++i) {
    // velocity is read and updated by each call, so it must live outside the loop. 200 steps of
    // 1/64 second make 3.125 seconds, about ten times the smoothing time.
    value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, Mathf::Infinity, 0.015625f);
    ASSERT_LE(value, 10.0f);
  }
  EXPECT_NEAR(value, 10.0f, 1e-3f);
}

TEST(Mathf, ResultsBeyondFloatRangeBecomeInfinite) {
  EXPECT_EQ(Mathf::Exp(100), Mathf::Infinity);
  // An odd power of a negative base keeps the sign, so the overflow goes to negative infinity.
  EXPECT_EQ(Mathf::Pow(-10, 39), Mathf::NegativeInfinity);
  EXPECT_LT(Mathf::Pow(2, 127.99999f), Mathf::Infinity);
  EXPECT_TRUE(std::isnan(Mathf::Sqrt(-1)));
}

TEST(Mathf, PowersOfTwo) {
  EXPECT_TRUE(Mathf::IsPowerOfTwo(64));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(96));
  EXPECT_EQ(Mathf::NextPowerOfTwo(65), 128);
  EXPECT_EQ(Mathf::NextPowerOfTwo(64), 64);
  // The next power, 2 to the 31st, does not fit in an int32_t, so the result stops at 2 to the
  // 30th and is smaller than the input.
  EXPECT_EQ(Mathf::NextPowerOfTwo(std::numeric_limits<int32_t>::max()), 1 << 30);
}

}  // namespace
