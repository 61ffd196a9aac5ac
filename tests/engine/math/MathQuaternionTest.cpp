/*
 * Checks rotations mostly by what they do to the axis vectors, which fixes the turning direction,
 * the order of products and the order of Euler angles. Euler conversion is tested in both
 * directions, first by exact angles and then by the rotation alone where the angles are ambiguous.
 * The remaining tests cover building rotations from directions, interpolation, and degenerate
 * input such as zero axes, zero directions and a zero quaternion, which fall back to the identity.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include "support/lang/Exceptions.h"
#include "tests/fixtures/MathPrinters.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

TEST(MathQuaternion, AngleAxisTurnsForwardToTheRight) {
  EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::Up()) * Vector3::Forward(), Vector3::Right());
  EXPECT_EQ(Quaternion::AngleAxis(90, Vector3(0, 5, 0)) * Vector3::Forward(), Vector3::Right());  // axis normalised
  EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::Right()) * Vector3::Up(), Vector3::Forward());
  EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::Forward()) * Vector3::Right(), Vector3::Up());
  // A zero axis has no direction to turn about, so the requested 30 degrees are dropped.
  EXPECT_EQ(Quaternion::AngleAxis(30, Vector3::Zero()), Quaternion::Identity());
  EXPECT_EQ(Quaternion::Identity() * Vector3(1, 2, 3), Vector3(1, 2, 3));
}

TEST(MathQuaternion, ProductAppliesTheRightOperandFirst) {
  const Quaternion quarter = Quaternion::AngleAxis(90, Vector3::Up());
  EXPECT_EQ(quarter * quarter * Vector3::Forward(), Vector3::Back());
  const Quaternion pitch = Quaternion::AngleAxis(90, Vector3::Right());
  // Pitch takes up to forward, then the yaw takes forward to right.
  EXPECT_EQ((quarter * pitch) * Vector3::Up(), Vector3::Right());
  EXPECT_EQ(quarter * (pitch * Vector3::Up()), Vector3::Right());
}

TEST(MathQuaternion, EulerAppliesZThenXThenY) {
  const Quaternion q = Quaternion::Euler(30, 45, 60);
  // Products apply from right to left, so the roll about z is written last and acts first.
  const Quaternion composed = Quaternion::AngleAxis(45, Vector3::Up()) * Quaternion::AngleAxis(30, Vector3::Right()) *
                              Quaternion::AngleAxis(60, Vector3::Forward());
  EXPECT_EQ(q, composed);
  EXPECT_EQ(Quaternion::Euler(Vector3(0, 90, 0)) * Vector3::Forward(), Vector3::Right());
}

TEST(MathQuaternion, EulerAnglesReadBackInZeroTo360) {
  struct Case {
    Vector3 in, out;
  };
  // Negative angles come back with 360 added, so -30 reads 330. Pitch cannot read back between 90
  // and 270, so a pitch of 100 returns as 80 with yaw and roll both turned by 180, which is the
  // same rotation.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},         {{30, 45, 60}, {30, 45, 60}},     {{-30, -45, -60}, {330, 315, 300}},
      {{10, 370, 0}, {10, 10, 0}},    {{0, 360, 0}, {0, 0, 0}},         {{0, -90, 0}, {0, 270, 0}},
      {{90, 0, 0}, {90, 0, 0}},       {{270, 30, 0}, {270, 30, 0}},     {{100, 0, 0}, {80, 180, 180}},
      {{0, 0, 180}, {0, 0, 180}},     {{45, 135, 225}, {45, 135, 225}},
  };
  for (const auto& c : cases) {
    const Vector3 e = Quaternion::Euler(c.in).EulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(e[i], c.out[i], 1e-3f) << "component " << i << " of " << c.in.x << ", " << c.in.y << ", " << c.in.z;
      EXPECT_GE(e[i], 0.0f);
      // The upper bound is exclusive: a full turn must read as 0, not 360.
      EXPECT_LT(e[i], 360.0f);
    }
  }
}

TEST(MathQuaternion, EulerRoundTripKeepsTheRotationNearGimbalLock) {
  // At a pitch of 90, yaw and roll turn about the same line, and only their difference matters:
  // (90, 40, 25) is the same rotation as (90, 15, 0). The angles read back may therefore differ
  // from the input, so the test compares rotations instead.
  const Vector3 inputs[] = {{89.99f, 20, 10}, {-89.995f, 33, -70}, {90, 40, 25}, {12, 200, 300}, {89.5f, 1, 2}};
  for (const auto& in : inputs) {
    const Quaternion q = Quaternion::Euler(in);
    const Quaternion back = Quaternion::Euler(q.EulerAngles());
    EXPECT_LT(Quaternion::Angle(q, back), 0.06f) << in.x << ", " << in.y << ", " << in.z;
  }
}

TEST(MathQuaternion, LookRotation) {
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Forward()), Quaternion::Identity());
  EXPECT_EQ(Quaternion::LookRotation(Vector3(3, 0, 0)), Quaternion::AngleAxis(90, Vector3::Up()));
  const Quaternion look = Quaternion::LookRotation(Vector3(1, 1, 1), Vector3::Up());
  EXPECT_EQ(look * Vector3::Forward(), Vector3(1, 1, 1).Normalized());
  EXPECT_NEAR((look * Vector3::Right()).y, 0.0f, 1e-6f);  // no roll
  // Forward parallel to up: the shortest turn from +z.
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up());
  // A positive pitch tips forward downwards, so looking straight up is -90, which reads back as
  // 270.
  EXPECT_NEAR(Quaternion::LookRotation(Vector3::Up()).EulerAngles().x, 270.0f, 1e-3f);
}

TEST(MathQuaternion, FromToRotation) {
  // The third and fourth pairs point in opposite directions, where the turn axis is not unique.
  // Only the resulting direction is checked, so the choice of axis stays free. Lengths do not
  // matter, as both sides are normalised.
  const Vector3 pairs[][2] = {{{1, 0, 0}, {0, 0, 2}}, {{1, 2, 3}, {-3, 1, 0.5f}}, {{0, 1, 0}, {0, -1, 0}},
                              {{1, 0, 0}, {-4, 0, 0}}, {{0, 0, 1}, {0, 0, 1}}};
  for (const auto& p : pairs) {
    const Quaternion q = Quaternion::FromToRotation(p[0], p[1]);
    EXPECT_EQ(q * p[0].Normalized(), p[1].Normalized());
  }
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity());
}

TEST(MathQuaternion, InverseAngleAndEquality) {
  const Quaternion q = Quaternion::Euler(10, 20, 30);
  EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::Identity());
  EXPECT_EQ(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3));
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(30, Vector3::Up())), 30.0f, 1e-3f);
  EXPECT_EQ(Quaternion::Angle(q, q), 0.0f);
  // Negating all four components describes the same rotation, so the angle between the two is 0.
  // Their dot product is -1, though, which makes them unequal; compare by Angle when only the
  // rotation matters.
  const Quaternion negated(-q.x, -q.y, -q.z, -q.w);
  EXPECT_EQ(Quaternion::Angle(q, negated), 0.0f);
  EXPECT_NE(q, negated);  // equality compares the signed dot product
  EXPECT_THROW(q[4], support::lang::ArgumentOutOfRangeError);
}

TEST(MathQuaternion, InterpolationClampsAndTakesTheShortArc) {
  const Quaternion a = Quaternion::Identity();
  const Quaternion b = Quaternion::AngleAxis(90, Vector3::Up());
  EXPECT_EQ(Quaternion::Slerp(a, b, 0.5f), Quaternion::AngleAxis(45, Vector3::Up()));
  EXPECT_EQ(Quaternion::Slerp(a, b, 2), b);
  // Without the clamp, t = 2 carries on past b to twice its 90 degrees.
  EXPECT_EQ(Quaternion::SlerpUnclamped(a, b, 2), Quaternion::AngleAxis(180, Vector3::Up()));
  EXPECT_EQ(Quaternion::Lerp(a, b, -1), a);
  const Quaternion half = Quaternion::Lerp(a, b, 0.5f);
  EXPECT_NEAR(Quaternion::Angle(half, Quaternion::AngleAxis(45, Vector3::Up())), 0.0f, 1e-3f);
  // The negated form has a negative dot product with a. Blending without flipping its sign would
  // take the 270 degree way round and end up at -135 instead of 45. The result is compared through
  // a rotated vector, so either sign of the quaternion passes.
  const Quaternion bNegated(-b.x, -b.y, -b.z, -b.w);
  EXPECT_EQ(Quaternion::Slerp(a, bNegated, 0.5f) * Vector3::Forward(),
            Quaternion::AngleAxis(45, Vector3::Up()) * Vector3::Forward());
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30)), 30.0f, 1e-3f);
  // A step of 120 is more than the 90 degrees left, so it stops at b.
  EXPECT_EQ(Quaternion::RotateTowards(a, b, 120), b);
}

TEST(MathQuaternion, NormalizeAndAngleAxisReadBack) {
  EXPECT_EQ(Quaternion::Normalize(Quaternion(0, 0, 0, 0)), Quaternion::Identity());
  // Dividing by the length, the square root of 8, gives about 0.7071 for y and w, the sine and
  // cosine of half of 90 degrees.
  const Quaternion n = Quaternion(0, 2, 0, 2).Normalized();
  EXPECT_EQ(n, Quaternion::AngleAxis(90, Vector3::Up()));
  float angle = 0;
  Vector3 axis;
  // The axis comes back at unit length and keeps its sign, so the angle stays positive.
  Quaternion::AngleAxis(60, Vector3(0, 0, -2)).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 60.0f, 1e-4f);
  EXPECT_EQ(axis, Vector3::Back());
}

}  // namespace
