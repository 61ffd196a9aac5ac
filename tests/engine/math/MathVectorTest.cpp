/*
 * Checks the 2, 3 and 4 component vectors, with the weight on exact float boundaries. Vector
 * equality is tolerant, so tests that need an exact result compare single components instead. The
 * normalising, equality and angle tests place values on both sides of a threshold, and later tests
 * cover products, interpolation, implicit conversions between sizes and indexing. A change to a
 * tolerance or to a strict comparison should show up here first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "support/lang/Exceptions.h"
#include "tests/fixtures/MathPrinters.h"

namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

TEST(MathVector, NormalizedIsZeroAtOrBelowTheThreshold) {
  const float threshold = 0.00001f;
  // The very next float after the threshold, so the pair of checks tells a strict comparison from
  // an inclusive one.
  const float above = std::nextafter(threshold, 1.0f);
  EXPECT_EQ(Vector3(threshold, 0, 0).Normalized().x, 0.0f);
  EXPECT_EQ(Vector3(above, 0, 0).Normalized().x, 1.0f);
  EXPECT_EQ(Vector2(0, threshold).Normalized().y, 0.0f);
  EXPECT_EQ(Vector2(0, above).Normalized().y, 1.0f);
  EXPECT_EQ(Vector4(0, 0, 0, threshold).Normalized().w, 0.0f);
  EXPECT_EQ(Vector3(3, 0, 4).Normalized().z, 0.8f);
  Vector3 v(0, 2, 0);
  v.Normalize();
  EXPECT_EQ(v.y, 1.0f);
}

TEST(MathVector, EqualityIsSquaredDistanceBelowOneTenBillionth) {
  struct Case {
    float offset;
    bool equal;
  };
  // 1e-5 squared in float is 9.99999944e-11, just below the bound.
  const Case cases[] = {{0, true}, {9e-6f, true}, {1e-5f, true}, {1.1e-5f, false}, {1e-3f, false}};
  for (const auto& c : cases) {
    // Offsets from zero keep the difference exact.
    EXPECT_EQ(Vector3(0, 0, 0) == Vector3(c.offset, 0, 0), c.equal) << c.offset;
    EXPECT_EQ(Vector2(0, 0) == Vector2(0, c.offset), c.equal) << c.offset;
    EXPECT_EQ(Vector4(0, 0, 0, 0) == Vector4(0, 0, 0, c.offset), c.equal) << c.offset;
    EXPECT_EQ(Vector3(0, 0, 0) != Vector3(0, 0, -c.offset), !c.equal) << c.offset;
  }
}

TEST(MathVector, AngleDecidesBoundariesInFloat) {
  // A target turned 45 degrees reads exactly 45 and one turned 46 reads 46: "<= 45" lets in one, not the other.
  const Vector3 turned45 = Quaternion::AngleAxis(45, Vector3::Up()) * Vector3::Forward();
  const Vector3 turned46 = Quaternion::AngleAxis(46, Vector3::Up()) * Vector3::Forward();
  EXPECT_LE(Vector3::Angle(Vector3::Forward(), turned45), 45.0f);
  EXPECT_GT(Vector3::Angle(Vector3::Forward(), turned46), 45.0f);
  // The inputs need not be unit length, since the angle is taken relative to both lengths.
  EXPECT_EQ(Vector3::Angle({0, 0, 1}, {1, 0, 1}), 45.0f);
  EXPECT_EQ(Vector3::Angle({0, 0, 1}, {0, 0, -3}), 180.0f);
  EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Up()), 0.0f);
  // The vectors are perpendicular, but the product of their lengths is only 1e-16, too small to
  // divide by, so the angle reads 0 instead of 90.
  EXPECT_EQ(Vector3::Angle({1e-8f, 0, 0}, {0, 1e-8f, 0}), 0.0f);  // d < 1e-15
  EXPECT_EQ(Vector2::Angle({1, 0}, {0, 1}), 90.0f);
  // In 2D, a counterclockwise turn is positive, so going from +x to -y is -90.
  EXPECT_EQ(Vector2::SignedAngle({1, 0}, {0, -1}), -90.0f);
  // The third argument is the axis that decides the sign: seen about up, forward to right is
  // positive, matching the rotation of AngleAxis.
  EXPECT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f);
}

TEST(MathVector, ProductsFollowTheLeftHandedAxes) {
  EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
  EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
  EXPECT_EQ(Vector3::Dot({1, 2, 3}, {4, 5, 6}), 32.0f);
  EXPECT_EQ(Vector3::Scale({1, 2, 3}, {4, 5, 6}), Vector3(4, 10, 18));
  EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::Up()), Vector3(1, 1, 0));
  EXPECT_EQ(Vector2::Reflect({1, -2}, Vector2::Up()), Vector2(1, 2));
  EXPECT_EQ(Vector3::Distance({1, 1, 1}, {4, 5, 1}), 5.0f);
  // The target need not be unit length: the dot product 6 divided by the squared length 4 gives
  // 1.5, and 1.5 times (0, 2, 0) is (0, 3, 0). ProjectOnPlane returns what remains, (2, 0, 0).
  EXPECT_EQ(Vector3::Project({2, 3, 0}, {0, 2, 0}), Vector3(0, 3, 0));
  EXPECT_EQ(Vector3::ProjectOnPlane({2, 3, 0}, {0, 2, 0}), Vector3(2, 0, 0));
  // A zero target would mean dividing by zero, so the projection is zero instead.
  EXPECT_EQ(Vector3::Project({2, 3, 0}, Vector3::Zero()), Vector3::Zero());
}

TEST(MathVector, LerpClampsAndMoveTowardsStopsAtTheTarget) {
  const Vector3 a(0, 0, 0), b(2, 4, 8);
  EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(1, 2, 4));
  EXPECT_EQ(Vector3::Lerp(a, b, 3), b);
  EXPECT_EQ(Vector3::Lerp(a, b, -1), a);
  EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2), Vector3(4, 8, 16));
  EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 2}, 5), Vector2(2, 2));
  EXPECT_EQ(Vector4::Lerp({}, {4, 4, 4, 4}, 0.25f), Vector4(1, 1, 1, 1));

  const Vector3 target(0, 0, 3);
  // Compared through z alone, because vector equality would also accept a value that stops just
  // short of the target.
  Vector3 reached = Vector3::MoveTowards(Vector3(0, 0, 2.5f), target, 0.5f);  // exactly the step
  EXPECT_EQ(reached.z, 3.0f);
  EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), target, 1).z, 1.0f);
  EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), target, -1).z, -1.0f);  // a negative step moves away
  EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 4}, 1), Vector2(0, 1));
}

TEST(MathVector, ClampMagnitudeKeepsTheDirection) {
  // The length is 5, so a limit of 2.5 halves each component; a vector already below the limit is
  // returned unchanged.
  EXPECT_EQ(Vector3::ClampMagnitude({0, 3, 4}, 2.5f), Vector3(0, 1.5f, 2));
  EXPECT_EQ(Vector3::ClampMagnitude({0, 3, 4}, 10), Vector3(0, 3, 4));
  EXPECT_EQ(Vector2::ClampMagnitude({3, 4}, 1), Vector2(0.6f, 0.8f));
}

TEST(MathVector, ConversionsWidenWithZeroAndNarrowByDropping) {
  Vector3 widened = Vector2(1, 2);
  EXPECT_EQ(widened.z, 0.0f);
  Vector2 narrowed = Vector3(1, 2, 3);
  EXPECT_EQ(narrowed, Vector2(1, 2));
  // The new w is 0, not 1, so multiplying a matrix by this vector ignores the translation. Code
  // that means a point has to set w itself.
  Vector4 homogeneous = Vector3(1, 2, 3);
  EXPECT_EQ(homogeneous, Vector4(1, 2, 3, 0));
  Vector3 dropped = Vector4(1, 2, 3, 4);
  EXPECT_EQ(dropped, Vector3(1, 2, 3));
  Vector2 flat = Vector4(5, 6, 7, 8);
  EXPECT_EQ(flat, Vector2(5, 6));
}

TEST(MathVector, ConstantsAndIndexing) {
  EXPECT_EQ(Vector3::Forward(), Vector3(0, 0, 1));
  EXPECT_EQ(Vector3::Back(), Vector3(0, 0, -1));
  EXPECT_EQ(Vector3::Left(), -Vector3::Right());
  EXPECT_EQ(Vector3::Down(), -Vector3::Up());
  EXPECT_EQ(Vector3::One(), Vector3(1, 1, 1));
  Vector3 v(1, 2, 3);
  v[2] = 9;
  EXPECT_EQ(v.z, 9.0f);
  EXPECT_THROW(v[3], support::lang::ArgumentOutOfRangeError);
  // The first index past the end equals the number of components, and it throws for each size of
  // vector.
  EXPECT_THROW(Vector2()[2], support::lang::ArgumentOutOfRangeError);
  EXPECT_THROW(Vector4()[4], support::lang::ArgumentOutOfRangeError);
  EXPECT_EQ((Vector3(1, 2, 3) * 2 - Vector3(1, 1, 1)) / 2, Vector3(0.5f, 1.5f, 2.5f));
  // Multiplying two Vector2 values works per component; it is not a dot product.
  EXPECT_EQ(Vector2(1, 2) * Vector2(3, 4), Vector2(3, 8));
}

}  // namespace
