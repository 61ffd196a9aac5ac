/*
 * Checks 4x4 matrices against independent ways of reaching the same answer. A composed transform
 * is compared with quaternion arithmetic and with the product of its separate parts, then undone
 * through its inverse. Projection tests pin down the divide by w and the depth range, and the cell
 * tests tie together the row, column, flat-index and named-field views of the same sixteen values.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/lang/Exceptions.h"
#include "tests/fixtures/MathPrinters.h"

namespace {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;

struct TrsCase {
  Vector3 position;
  Vector3 euler;
  Vector3 scale;
};

// The rows go from the identity to a single turn, a non-uniform scale under three angles, and a
// mirroring scale of -1 with a pitch of 270.
const TrsCase kTrsCases[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
    {{-5, 0.5f, 12}, {30, 45, 60}, {2, 0.5f, 3}},
    {{100, -20, 7}, {270, 10, 180}, {-1, 1, 0.25f}},
};

TEST(MathMatrix, TrsScalesThenRotatesThenTranslates) {
  for (const auto& c : kTrsCases) {
    const Quaternion q = Quaternion::Euler(c.euler);
    const Matrix4x4 m = Matrix4x4::TRS(c.position, q, c.scale);
    const Vector3 p(0.5f, -2, 4);
    EXPECT_EQ(m.MultiplyPoint3x4(p), q * Vector3::Scale(c.scale, p) + c.position);
    EXPECT_EQ(m.MultiplyPoint(p), m.MultiplyPoint3x4(p));
    EXPECT_EQ(m.MultiplyVector(p), q * Vector3::Scale(c.scale, p));  // no translation
    EXPECT_EQ(m, Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(c.scale));
  }
}

TEST(MathMatrix, TrsInverseUndoesTheTransform) {
  for (const auto& c : kTrsCases) {
    const Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
    const Matrix4x4 inverse = m.Inverse();
    EXPECT_EQ(inverse * m, Matrix4x4::Identity());
    EXPECT_EQ(m * inverse, Matrix4x4::Identity());
    const Vector3 p(3, -1, 0.125f);
    EXPECT_EQ(inverse.MultiplyPoint(m.MultiplyPoint(p)), p);
  }
  EXPECT_TRUE(Matrix4x4::Identity().Inverse().IsIdentity());
}

// A zero scale on one axis flattens space, so no inverse exists and the zero matrix is returned
// instead of infinities or NaN.
TEST(MathMatrix, SingularMatrixInvertsToZero) {
  EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero());
  EXPECT_EQ(Matrix4x4::Zero().Inverse(), Matrix4x4::Zero());
  EXPECT_EQ(Matrix4x4::Scale({2, 3, 4}).Determinant(), 24.0f);
  // The product would be 1e90, far above the float maximum of about 3.4e38, so it overflows to
  // infinity.
  EXPECT_EQ(Matrix4x4::Scale({1e30f, 1e30f, 1e30f}).Determinant(), std::numeric_limits<float>::infinity());
}

TEST(MathMatrix, MultiplyPointDividesByW) {
  // The camera looks down -z, so w is -z. With a 90 degree field of view, the point (2, -2, -2)
  // has w = 2 and lands on x = 1, y = -1. Depth runs from -1 at the near plane to 1 at the far
  // plane.
  const Matrix4x4 projection = Matrix4x4::Perspective(90, 1, 1, 100);
  EXPECT_EQ(projection.MultiplyPoint({0, 0, -1}), Vector3(0, 0, -1));
  EXPECT_EQ(projection.MultiplyPoint({0, 0, -100}), Vector3(0, 0, 1));
  EXPECT_EQ(projection.MultiplyPoint({2, -2, -2}), Vector3(1, -1, projection.MultiplyPoint({0, 0, -2}).z));
  // The 3x4 form ignores the projective row.
  EXPECT_EQ(projection.MultiplyPoint3x4({2, 0, -2}), Vector3(2, 0, projection.m22 * -2 + projection.m23));
  const Matrix4x4 ortho = Matrix4x4::Ortho(-2, 2, -1, 1, 0.5f, 10.5f);
  EXPECT_EQ(ortho.MultiplyPoint({2, 1, -0.5f}), Vector3(1, 1, -1));
  EXPECT_EQ(ortho.MultiplyPoint({-2, -1, -10.5f}), Vector3(-1, -1, 1));
}

TEST(MathMatrix, CellsAreRowColumnInColumnMajorStorage) {
  Matrix4x4 m = Matrix4x4::Translate({7, 8, 9});
  EXPECT_EQ(m(0, 3), 7.0f);
  EXPECT_EQ(m[13], 8.0f);  // column 3, row 1
  EXPECT_EQ(m.GetColumn(3), Vector4(7, 8, 9, 1));
  EXPECT_EQ(m.GetRow(2), Vector4(0, 0, 1, 9));
  // This also replaces the corner cell, so column 3 becomes (7, 8, 9, 4) for the checks that
  // follow.
  m.SetRow(3, {1, 2, 3, 4});
  EXPECT_EQ(m.m31, 2.0f);
  m.SetColumn(0, {5, 6, 7, 8});
  EXPECT_EQ(m.m20, 7.0f);
  EXPECT_EQ(m.Transpose().GetRow(3), m.GetColumn(3));
  EXPECT_EQ(m * Vector4(0, 0, 0, 1), m.GetColumn(3));
  // Row 4 of column 0 would give flat index 4, a valid cell of the next column, so row and column
  // need their own range checks.
  EXPECT_THROW(m(4, 0), support::lang::ArgumentOutOfRangeError);
  EXPECT_THROW(m(0, -1), support::lang::ArgumentOutOfRangeError);
  EXPECT_THROW(m[16], support::lang::ArgumentOutOfRangeError);
  EXPECT_THROW(m.GetColumn(4), support::lang::ArgumentOutOfRangeError);
}

}  // namespace
