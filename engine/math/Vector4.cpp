/*
 * Provides the four-component versions of the length, projection, blend and comparison functions.
 * Here w is an ordinary component: it counts towards lengths, distances and equality just as x, y
 * and z do, and no homogeneous divide takes place. Normalized and Project return zero when the
 * vector they would divide by is too short.
 */
#include "engine/math/Vector4.h"

#include "engine/math/Mathf.h"
#include "support/lang/Exceptions.h"

namespace engine {

float& Vector4::operator[](std::size_t index) {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw support::lang::ArgumentOutOfRangeError("Invalid Vector4 index!");
  }
}

float Vector4::operator[](std::size_t index) const { return const_cast<Vector4&>(*this)[index]; }

float Vector4::Magnitude() const { return Mathf::Sqrt(Dot(*this, *this)); }

Vector4 Vector4::Normalized() const {
  float mag = Magnitude();
  if (mag > kEpsilon) return *this / mag;
  return Zero();
}

float Vector4::Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }

Vector4 Vector4::Project(Vector4 a, Vector4 b) {
  float sqrMag = Dot(b, b);
  if (sqrMag < Mathf::Epsilon) return Zero();
  // Scales b by the share of it that a covers: (2, 2, 0, 0) onto (4, 0, 0, 0) gives 8 / 16 = 0.5,
  // hence (2, 0, 0, 0).
  return b * (Dot(a, b) / sqrMag);
}

Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector4 Vector4::LerpUnclamped(Vector4 a, Vector4 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
  Vector4 toVector = target - current;
  float sqDist = toVector.SqrMagnitude();
  // Returning the target itself avoids overshooting on the last step and a division by zero when
  // already there.
  if (sqDist == 0 || (maxDistanceDelta >= 0 && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
  float dist = Mathf::Sqrt(sqDist);
  return current + toVector / dist * maxDistanceDelta;
}

Vector4 Vector4::Min(Vector4 a, Vector4 b) {
  return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
}

Vector4 Vector4::Max(Vector4 a, Vector4 b) {
  return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
}

bool operator==(Vector4 a, Vector4 b) {
  float dx = a.x - b.x;
  float dy = a.y - b.y;
  float dz = a.z - b.z;
  float dw = a.w - b.w;
  // Tolerant equality is not transitive: a may equal b and b equal c while a and c differ. A NaN
  // component makes the comparison false, even against itself.
  return dx * dx + dy * dy + dz * dz + dw * dw < Vector4::kEqualSqrDistance;
}

}  // namespace engine
