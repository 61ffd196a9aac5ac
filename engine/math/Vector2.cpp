/*
 * Computes lengths, angles, blends and limits for a two-component vector. Arguments are passed by
 * value and results come back as new vectors, so nothing here but a write through the mutable
 * index operator changes an existing one. Normalized and Distance build on Magnitude, and Lerp
 * clamps its factor before handing over to LerpUnclamped.
 */
#include "engine/math/Vector2.h"

#include "engine/math/Mathf.h"
#include "support/lang/Exceptions.h"

namespace engine {

float& Vector2::operator[](std::size_t index) {
  switch (index) {
    case 0: return x;
    case 1: return y;
    default: throw support::lang::ArgumentOutOfRangeError("Invalid Vector2 index!");
  }
}

// Borrows the mutable overload so the range check lives in one place; the element is just read, so
// the object stays unchanged.
float Vector2::operator[](std::size_t index) const { return const_cast<Vector2&>(*this)[index]; }

float Vector2::Magnitude() const { return Mathf::Sqrt(x * x + y * y); }

Vector2 Vector2::Normalized() const {
  float mag = Magnitude();
  if (mag > kEpsilon) return *this / mag;
  return Zero();
}

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }

float Vector2::Angle(Vector2 from, Vector2 to) {
  float denominator = Mathf::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (denominator < kEpsilonNormalSqrt) return 0;
  // Rounding can push the quotient slightly past 1, where the arc cosine would be NaN.
  float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return Mathf::Acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  // The sign comes from the 2D cross product: from (1, 0) to (0, 1) it is 1 * 1 - 0 * 0 = 1,
  // giving +90.
  return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  Vector2 toVector = target - current;
  float sqDist = toVector.SqrMagnitude();
  // The zero test keeps the division below from being 0 / 0. A negative delta skips the snap to
  // the target and moves away from it.
  if (sqDist == 0 || (maxDistanceDelta >= 0 && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
  float dist = Mathf::Sqrt(sqDist);
  return {current.x + toVector.x / dist * maxDistanceDelta, current.y + toVector.y / dist * maxDistanceDelta};
}

Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) {
  float factor = -2.0f * Dot(normal, direction);
  return {factor * normal.x + direction.x, factor * normal.y + direction.y};
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
  float sqrMag = v.SqrMagnitude();
  if (sqrMag > maxLength * maxLength) {
    float mag = Mathf::Sqrt(sqrMag);
    return {v.x / mag * maxLength, v.y / mag * maxLength};
  }
  return v;
}

Vector2 Vector2::Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
Vector2 Vector2::Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }

bool operator==(Vector2 a, Vector2 b) {
  float dx = a.x - b.x;
  float dy = a.y - b.y;
  return dx * dx + dy * dy < Vector2::kEqualSqrDistance;
}

}  // namespace engine
