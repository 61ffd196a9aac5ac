#pragma once
// 4x4 float matrix acting on column vectors (v' = M v). Fields are named m<row><column> and laid
// out column by column, so index i of operator[] is row i % 4 of column i / 4.

#include <cstddef>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
  float m00 = 0, m10 = 0, m20 = 0, m30 = 0;
  float m01 = 0, m11 = 0, m21 = 0, m31 = 0;
  float m02 = 0, m12 = 0, m22 = 0, m32 = 0;
  float m03 = 0, m13 = 0, m23 = 0, m33 = 0;

  constexpr Matrix4x4() = default;
  constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3)
      : m00(column0.x), m10(column0.y), m20(column0.z), m30(column0.w),
        m01(column1.x), m11(column1.y), m21(column1.z), m31(column1.w),
        m02(column2.x), m12(column2.y), m22(column2.z), m32(column2.w),
        m03(column3.x), m13(column3.y), m23(column3.z), m33(column3.w) {}

  static constexpr Matrix4x4 Zero() { return {}; }
  static constexpr Matrix4x4 Identity() { return {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}; }

  // Out-of-range rows, columns or indices raise ArgumentOutOfRangeError.
  float& operator()(int row, int column);
  float operator()(int row, int column) const;
  float& operator[](std::size_t index);
  float operator[](std::size_t index) const;
  Vector4 GetColumn(int index) const;
  Vector4 GetRow(int index) const;
  void SetColumn(int index, Vector4 column);
  void SetRow(int index, Vector4 row);

  // Translation, then rotation, then scale applied to a point: T * R * S.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  static Matrix4x4 Translate(Vector3 offset);
  static Matrix4x4 Rotate(Quaternion rotation);
  static Matrix4x4 Scale(Vector3 scale);
  // Projections in the clip convention of the engine's cameras (z from -1 at near to 1 at far).
  static Matrix4x4 Perspective(float fieldOfViewDegrees, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  // The zero matrix when m is singular.
  static Matrix4x4 Inverse(const Matrix4x4& m);
  static Matrix4x4 Transpose(const Matrix4x4& m);
  static float Determinant(const Matrix4x4& m);

  Matrix4x4 Inverse() const { return Inverse(*this); }
  Matrix4x4 Transpose() const { return Transpose(*this); }
  float Determinant() const { return Determinant(*this); }
  bool IsIdentity() const;

  // Full projective transform: divides by the resulting w.
  Vector3 MultiplyPoint(Vector3 point) const;
  // Affine transform: ignores the bottom row.
  Vector3 MultiplyPoint3x4(Vector3 point) const;
  // Direction transform: no translation.
  Vector3 MultiplyVector(Vector3 vector) const;
};

Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs);
Vector4 operator*(const Matrix4x4& lhs, Vector4 vector);
// Column by column with the vector equality.
bool operator==(const Matrix4x4& lhs, const Matrix4x4& rhs);
inline bool operator!=(const Matrix4x4& lhs, const Matrix4x4& rhs) { return !(lhs == rhs); }

}  // namespace engine
