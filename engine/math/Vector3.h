#pragma once
// Three-component float vector. Left-handed, y up, +z forward, +x right.

#include <cstddef>

#include "engine/math/Vector2.h"

namespace engine {

struct Vector3 {
  // Below this magnitude a vector normalises to zero.
  static constexpr float kEpsilon = 0.00001f;
  // Squared distance below which two vectors compare equal.
  static constexpr float kEqualSqrDistance = 1e-10f;
  // Below this product of magnitudes an angle is 0.
  static constexpr float kEpsilonNormalSqrt = 1e-15f;

  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(float x_, float y_) : x(x_), y(y_) {}
  // A two-component vector widens with z = 0 and narrows by dropping z, as in the engine.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}  // NOLINT(google-explicit-constructor)
  constexpr operator Vector2() const { return {x, y}; }  // NOLINT(google-explicit-constructor)

  static constexpr Vector3 Zero() { return {0, 0, 0}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Down() { return {0, -1, 0}; }
  static constexpr Vector3 Left() { return {-1, 0, 0}; }
  static constexpr Vector3 Right() { return {1, 0, 0}; }
  static constexpr Vector3 Forward() { return {0, 0, 1}; }
  static constexpr Vector3 Back() { return {0, 0, -1}; }

  // 0 is x, 1 is y, 2 is z; any other index raises ArgumentOutOfRangeError.
  float& operator[](std::size_t index);
  float operator[](std::size_t index) const;

  float Magnitude() const;
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  // Zero when the magnitude is at most 1e-5.
  Vector3 Normalized() const;
  void Normalize() { *this = Normalized(); }
  void Set(float newX, float newY, float newZ) {
    x = newX;
    y = newY;
    z = newZ;
  }

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Magnitude(Vector3 v) { return v.Magnitude(); }
  static constexpr float SqrMagnitude(Vector3 v) { return v.SqrMagnitude(); }
  static Vector3 Normalize(Vector3 v) { return v.Normalized(); }
  static float Distance(Vector3 a, Vector3 b);
  // Unsigned angle in degrees: acos(clamp(dot / d, -1, 1)) with d = sqrt(|a|^2 |b|^2); 0 when d < 1e-15.
  static float Angle(Vector3 from, Vector3 to);
  // The angle signed by the side of axis that from x to lies on.
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
  static Vector3 Lerp(Vector3 a, Vector3 b, float t);
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
  // The target when it is within maxDistanceDelta.
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
  // direction - 2 (direction . normal) normal
  static Vector3 Reflect(Vector3 direction, Vector3 normal);
  static Vector3 Project(Vector3 v, Vector3 onNormal);
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
  static Vector3 ClampMagnitude(Vector3 v, float maxLength);
  static Vector3 Min(Vector3 a, Vector3 b);
  static Vector3 Max(Vector3 a, Vector3 b);

  constexpr Vector3& operator+=(Vector3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr Vector3& operator-=(Vector3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr Vector3& operator*=(float d) {
    x *= d;
    y *= d;
    z *= d;
    return *this;
  }
  constexpr Vector3& operator/=(float d) {
    x /= d;
    y /= d;
    z /= d;
    return *this;
  }
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
// Equal when the squared distance is below 1e-10.
bool operator==(Vector3 a, Vector3 b);
inline bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }

}  // namespace engine
