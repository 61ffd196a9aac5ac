#pragma once
// Two-component float vector (UI positions, sizes, touch points).

#include <cstddef>

namespace engine {

struct Vector2 {
  // Below this magnitude a vector normalises to zero.
  static constexpr float kEpsilon = 0.00001f;
  // Squared distance below which two vectors compare equal.
  static constexpr float kEqualSqrDistance = 1e-10f;
  // Below this product of magnitudes an angle is 0.
  static constexpr float kEpsilonNormalSqrt = 1e-15f;

  float x = 0;
  float y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 Zero() { return {0, 0}; }
  static constexpr Vector2 One() { return {1, 1}; }
  static constexpr Vector2 Up() { return {0, 1}; }
  static constexpr Vector2 Down() { return {0, -1}; }
  static constexpr Vector2 Left() { return {-1, 0}; }
  static constexpr Vector2 Right() { return {1, 0}; }

  // 0 is x, 1 is y; any other index raises ArgumentOutOfRangeError.
  float& operator[](std::size_t index);
  float operator[](std::size_t index) const;

  float Magnitude() const;
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  // Zero when the magnitude is at most 1e-5.
  Vector2 Normalized() const;
  void Normalize() { *this = Normalized(); }
  void Set(float newX, float newY) {
    x = newX;
    y = newY;
  }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b);
  // Unsigned angle in degrees.
  static float Angle(Vector2 from, Vector2 to);
  // Angle in degrees, positive counter-clockwise.
  static float SignedAngle(Vector2 from, Vector2 to);
  static Vector2 Lerp(Vector2 a, Vector2 b, float t);
  static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
  static Vector2 Reflect(Vector2 direction, Vector2 normal);
  static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static Vector2 ClampMagnitude(Vector2 v, float maxLength);
  static Vector2 Min(Vector2 a, Vector2 b);
  static Vector2 Max(Vector2 a, Vector2 b);

  constexpr Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vector2& operator*=(float d) {
    x *= d;
    y *= d;
    return *this;
  }
  constexpr Vector2& operator/=(float d) {
    x /= d;
    y /= d;
    return *this;
  }
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
// Component-wise, as the engine's two-component vector allows.
constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
// Equal when the squared distance is below 1e-10.
bool operator==(Vector2 a, Vector2 b);
inline bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

}  // namespace engine
