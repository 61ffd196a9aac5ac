#pragma once
// Unit quaternion rotations. Angles are in degrees; Euler angles apply z, then x, then y, and read
// back in [0, 360). Left-handed: AngleAxis(90, up) * forward = right.

#include <cstddef>

#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
  // Dots above 1 - kEpsilon count as the same rotation.
  static constexpr float kEpsilon = 0.000001f;

  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

  // 0 to 3 are x, y, z, w; any other index raises ArgumentOutOfRangeError.
  float& operator[](std::size_t index);
  float operator[](std::size_t index) const;

  // Rotation of angle degrees about axis (normalised here); identity for a zero axis.
  static Quaternion AngleAxis(float angle, Vector3 axis);
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
  // Looks along forward with up as near upwards as possible; identity for a zero forward.
  static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::Up());
  // The shortest rotation that turns from onto to.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  static Quaternion Inverse(Quaternion q);
  static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // Angle in degrees between two rotations.
  static float Angle(Quaternion a, Quaternion b);
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  // Normalised linear interpolation along the shorter arc.
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
  // Identity when the norm is too small to divide by.
  static Quaternion Normalize(Quaternion q);

  Quaternion Normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }
  // Euler angles in degrees, each in [0, 360).
  Vector3 EulerAngles() const;
  void SetEulerAngles(Vector3 euler) { *this = Euler(euler); }
  void ToAngleAxis(float& angle, Vector3& axis) const;
  void SetFromToRotation(Vector3 from, Vector3 to) { *this = FromToRotation(from, to); }
  void SetLookRotation(Vector3 forward, Vector3 upwards = Vector3::Up()) { *this = LookRotation(forward, upwards); }
};

// Applies rhs first, then lhs. Inline: the transform chains call these once per level.
inline Quaternion operator*(Quaternion lhs, Quaternion rhs) {
  return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
          lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
          lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
          lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
}

inline Vector3 operator*(Quaternion rotation, Vector3 point) {
  float x = rotation.x * 2.0f;
  float y = rotation.y * 2.0f;
  float z = rotation.z * 2.0f;
  float xx = rotation.x * x;
  float yy = rotation.y * y;
  float zz = rotation.z * z;
  float xy = rotation.x * y;
  float xz = rotation.x * z;
  float yz = rotation.y * z;
  float wx = rotation.w * x;
  float wy = rotation.w * y;
  float wz = rotation.w * z;
  return {(1.0f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
          (xy + wz) * point.x + (1.0f - (xx + zz)) * point.y + (yz - wx) * point.z,
          (xz - wy) * point.x + (yz + wx) * point.y + (1.0f - (xx + yy)) * point.z};
}

// Same rotation when the dot product exceeds 1 - 1e-6 (q and -q compare unequal).
bool operator==(Quaternion a, Quaternion b);
inline bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

}  // namespace engine
