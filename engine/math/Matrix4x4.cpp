/*
 * Builds 4x4 matrices, reads and writes their cells, and multiplies, inverts and compares them.
 * Access by position goes through one constant table of member pointers: the const operators call
 * the non-const ones, which check the index first, and the row and column helpers, Transpose and
 * the matrix product build on them. Translate, Rotate and Scale call TRS with neutral values for
 * the other parts. Perspective, Inverse and Determinant calculate in double and narrow at the end,
 * so a result too large for float becomes infinity.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <numbers>

#include "engine/math/NarrowToFloat.h"
#include "support/lang/Exceptions.h"

namespace engine {
namespace {

// Column-major order; member pointers keep the indexing defined without an array.
constexpr float Matrix4x4::* kCells[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30, &Matrix4x4::m01, &Matrix4x4::m11,
    &Matrix4x4::m21, &Matrix4x4::m31, &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};

void CheckIndex(int index, const char* what) {
  if (index < 0 || index > 3) throw support::lang::ArgumentOutOfRangeError(what);
}

}  // namespace

float& Matrix4x4::operator()(int row, int column) {
  // Row and column are checked separately because their sum can hide an error: row 5 of column 0
  // would give index 5, which is m11. With valid input, (2, 3) gives 2 + 3 * 4 = 14, which is m23.
  CheckIndex(row, "Invalid matrix index!");
  CheckIndex(column, "Invalid matrix index!");
  return this->*kCells[row + column * 4];
}

// The shared overload only forms a reference and the cell is copied out on return, so the const
// matrix is not written to.
float Matrix4x4::operator()(int row, int column) const { return const_cast<Matrix4x4&>(*this)(row, column); }

float& Matrix4x4::operator[](std::size_t index) {
  // The index is unsigned, so a negative argument wraps to a huge value and is rejected here too.
  if (index >= 16) throw support::lang::ArgumentOutOfRangeError("Invalid matrix index!");
  return this->*kCells[index];
}

float Matrix4x4::operator[](std::size_t index) const { return const_cast<Matrix4x4&>(*this)[index]; }

Vector4 Matrix4x4::GetColumn(int index) const {
  CheckIndex(index, "Invalid column index!");
  const auto& m = *this;
  return {m(0, index), m(1, index), m(2, index), m(3, index)};
}

Vector4 Matrix4x4::GetRow(int index) const {
  CheckIndex(index, "Invalid row index!");
  const auto& m = *this;
  return {m(index, 0), m(index, 1), m(index, 2), m(index, 3)};
}

void Matrix4x4::SetColumn(int index, Vector4 column) {
  // Checking before the loop makes the error name the column; operator() would throw as well, but
  // with its general message.
  CheckIndex(index, "Invalid column index!");
  for (int row = 0; row < 4; ++row) (*this)(row, index) = column[static_cast<std::size_t>(row)];
}

void Matrix4x4::SetRow(int index, Vector4 row) {
  CheckIndex(index, "Invalid row index!");
  for (int column = 0; column < 4; ++column) (*this)(index, column) = row[static_cast<std::size_t>(column)];
}

// Expects a unit quaternion, since the rotation terms are not divided by its length. Each rotation
// column is multiplied by one scale component, so scaling happens along the local axes before the
// rotation. A quarter turn about y, q = (0, 0.7071, 0, 0.7071), has yy = 1 and wy = 1, so the
// third column becomes (1, 0, 0) * scale.z and +z turns to +x.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion q, Vector3 scale) {
  float x = q.x * 2.0f, y = q.y * 2.0f, z = q.z * 2.0f;
  float xx = q.x * x, yy = q.y * y, zz = q.z * z;
  float xy = q.x * y, xz = q.x * z, yz = q.y * z;
  float wx = q.w * x, wy = q.w * y, wz = q.w * z;
  Matrix4x4 m;
  m.m00 = (1.0f - (yy + zz)) * scale.x;
  m.m10 = (xy + wz) * scale.x;
  m.m20 = (xz - wy) * scale.x;
  m.m01 = (xy - wz) * scale.y;
  m.m11 = (1.0f - (xx + zz)) * scale.y;
  m.m21 = (yz + wx) * scale.y;
  m.m02 = (xz + wy) * scale.z;
  m.m12 = (yz - wx) * scale.z;
  m.m22 = (1.0f - (xx + yy)) * scale.z;
  m.m03 = position.x;
  m.m13 = position.y;
  m.m23 = position.z;
  // m30, m31 and m32 keep their default 0, so w stays 1 for a transformed point and
  // MultiplyPoint3x4 can skip the divide.
  m.m33 = 1.0f;
  return m;
}

Matrix4x4 Matrix4x4::Translate(Vector3 offset) { return TRS(offset, Quaternion::Identity(), Vector3::One()); }
Matrix4x4 Matrix4x4::Rotate(Quaternion rotation) { return TRS(Vector3::Zero(), rotation, Vector3::One()); }
Matrix4x4 Matrix4x4::Scale(Vector3 scale) { return TRS(Vector3::Zero(), Quaternion::Identity(), scale); }

// Maps view space looking down -z. With zNear 1 and zFar 3, m22 is -2 and m23 is -3: z = -1 gives
// -1 / 1 = -1, and z = -3 gives 3 / 3 = 1. zNear and zFar must differ, and aspect must not be 0.
Matrix4x4 Matrix4x4::Perspective(float fieldOfViewDegrees, float aspect, float zNear, float zFar) {
  // Dividing by 360 rather than 180 halves the angle as it turns into radians. A field of view of
  // 90 gives tan(45 degrees) = 1, so m11 is 1.
  double cotangent = 1.0 / std::tan(fieldOfViewDegrees * std::numbers::pi / 360.0);
  double deltaZ = static_cast<double>(zNear) - zFar;
  Matrix4x4 m;
  m.m00 = NarrowToFloat(cotangent / aspect);
  m.m11 = NarrowToFloat(cotangent);
  m.m22 = NarrowToFloat((static_cast<double>(zFar) + zNear) / deltaZ);
  m.m23 = NarrowToFloat(2.0 * zNear * zFar / deltaZ);
  // Copies -z into w, which is what makes the later divide by w shrink distant points.
  m.m32 = -1.0f;
  return m;
}

// Each axis is scaled to a length of 2 and then shifted to centre on 0. With left 0 and right 10,
// m00 is 0.2 and m03 is -1, so x = 0 maps to -1 and x = 10 to 1. Opposite planes must differ, as
// their distance is the divisor.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  Matrix4x4 m;
  m.m00 = 2.0f / (right - left);
  m.m11 = 2.0f / (top - bottom);
  m.m22 = -2.0f / (zFar - zNear);
  m.m03 = -(right + left) / (right - left);
  m.m13 = -(top + bottom) / (top - bottom);
  m.m23 = -(zFar + zNear) / (zFar - zNear);
  m.m33 = 1.0f;
  return m;
}

// Cofactor expansion in double; a singular or non-finite matrix has no inverse.
Matrix4x4 Matrix4x4::Inverse(const Matrix4x4& src) {
  double a[16];
  for (std::size_t i = 0; i < 16; ++i) a[i] = src[i];
  double inv[16];
  // inv collects the adjugate, the transposed matrix of signed 3x3 minors, in the same
  // column-major order as a. Dividing it by the determinant gives the inverse.
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // Row 0 of the adjugate times column 0 of the source is the determinant, so no further minors
  // are needed. For Scale(2, 4, 5), inv[0] is 20 and det is 40, giving m00 = 0.5.
  double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  // The zero test is exact, so a nearly singular matrix is still inverted and may have very large
  // cells. The finite test also catches NaN, which compares unequal to 0.
  if (det == 0.0 || !std::isfinite(det)) return Zero();
  Matrix4x4 result;
  for (std::size_t i = 0; i < 16; ++i) result[i] = NarrowToFloat(inv[i] / det);
  return result;
}

Matrix4x4 Matrix4x4::Transpose(const Matrix4x4& m) {
  // The constructor takes columns, so handing it the rows swaps the two.
  return {m.GetRow(0), m.GetRow(1), m.GetRow(2), m.GetRow(3)};
}

float Matrix4x4::Determinant(const Matrix4x4& m) {
  // Determinant of the 3x3 block picked by three rows and three columns. Cells are widened to
  // double before they are multiplied, which keeps rounding low when large products cancel.
  auto det3 = [&](int r0, int r1, int r2, int c0, int c1, int c2) {
    double a = m(r0, c0), b = m(r0, c1), c = m(r0, c2);
    double d = m(r1, c0), e = m(r1, c1), f = m(r1, c2);
    double g = m(r2, c0), h = m(r2, c1), i = m(r2, c2);
    return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  };
  // Expands along row 0: each cell is multiplied by the minor that leaves out its column, with
  // alternating signs.
  double det = m.m00 * det3(1, 2, 3, 1, 2, 3) - m.m01 * det3(1, 2, 3, 0, 2, 3) + m.m02 * det3(1, 2, 3, 0, 1, 3) -
               m.m03 * det3(1, 2, 3, 0, 1, 2);
  return NarrowToFloat(det);
}

bool Matrix4x4::IsIdentity() const {
  // The comparison is exact, without a tolerance, so a rotation multiplied by its inverse may fail
  // it through rounding. A NaN cell also gives false.
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      if ((*this)(row, column) != (row == column ? 1.0f : 0.0f)) return false;
  return true;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  Vector3 r{m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
  // For a Perspective matrix this is -z, so a point at z = -4 has its components divided by 4. A w
  // of 0 gives infinite or NaN components.
  float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
  w = 1.0f / w;
  return {r.x * w, r.y * w, r.z * w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
          m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  // Leaving out the fourth column drops the translation, but scale still applies, so a unit vector
  // may change length.
  return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z, m20 * v.x + m21 * v.y + m22 * v.z};
}

// The product applies rhs first, then lhs, to a column vector. Cells go into a separate result, so
// both operands stay intact while they are still being read.
Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs) {
  Matrix4x4 result;
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      result(row, column) = lhs(row, 0) * rhs(0, column) + lhs(row, 1) * rhs(1, column) +
                            lhs(row, 2) * rhs(2, column) + lhs(row, 3) * rhs(3, column);
  return result;
}

Vector4 operator*(const Matrix4x4& m, Vector4 v) {
  return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w, m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
          m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w, m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

bool operator==(const Matrix4x4& lhs, const Matrix4x4& rhs) {
  // How close two columns must be is decided by Vector4's comparison, unlike IsIdentity, which
  // compares cell by cell.
  for (int column = 0; column < 4; ++column)
    if (lhs.GetColumn(column) != rhs.GetColumn(column)) return false;
  return true;
}

}  // namespace engine
