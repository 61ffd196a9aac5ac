#pragma once
// Four-component float vector (homogeneous points, shader parameters).

#include <cstddef>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector4 {
  // Below this magnitude a vector normalises to zero.
  static constexpr float kEpsilon = 0.00001f;
  // Squared distance below which two vectors compare equal.
  static constexpr float kEqualSqrDistance = 1e-10f;

  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vector4(float x_, float y_) : x(x_), y(y_) {}
  // Widening fills the missing components with 0; narrowing drops them.
  constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT(google-explicit-constructor)
  constexpr Vector4(Vector2 v) : x(v.x), y(v.y) {}          // NOLINT(google-explicit-constructor)
  constexpr operator Vector3() const { return {x, y, z}; }   // NOLINT(google-explicit-constructor)
  constexpr operator Vector2() const { return {x, y}; }      // NOLINT(google-explicit-constructor)

  static constexpr Vector4 Zero() { return {0, 0, 0, 0}; }
  static constexpr Vector4 One() { return {1, 1, 1, 1}; }

  // 0 to 3 are x, y, z, w; any other index raises ArgumentOutOfRangeError.
  float& operator[](std::size_t index);
  float operator[](std::size_t index) const;

  float Magnitude() const;
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  // Zero when the magnitude is at most 1e-5.
  Vector4 Normalized() const;
  void Normalize() { *this = Normalized(); }
  void Set(float newX, float newY, float newZ, float newW) {
    x = newX;
    y = newY;
    z = newZ;
    w = newW;
  }

  static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
  static float Distance(Vector4 a, Vector4 b);
  static Vector4 Project(Vector4 a, Vector4 b);
  static Vector4 Lerp(Vector4 a, Vector4 b, float t);
  static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t);
  static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
  static Vector4 Min(Vector4 a, Vector4 b);
  static Vector4 Max(Vector4 a, Vector4 b);

  constexpr Vector4& operator+=(Vector4 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    w += o.w;
    return *this;
  }
  constexpr Vector4& operator-=(Vector4 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    w -= o.w;
    return *this;
  }
  constexpr Vector4& operator*=(float d) {
    x *= d;
    y *= d;
    z *= d;
    w *= d;
    return *this;
  }
  constexpr Vector4& operator/=(float d) {
    x /= d;
    y /= d;
    z /= d;
    w /= d;
    return *this;
  }
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
constexpr Vector4 operator*(float d, Vector4 a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
// Equal when the squared distance is below 1e-10.
bool operator==(Vector4 a, Vector4 b);
inline bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }

}  // namespace engine
