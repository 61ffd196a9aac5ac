/*
 * Extends the vector maths to three components, adding projection onto a direction and onto a
 * plane. Angle supplies the size of the turn, and SignedAngle adds a sign taken from the cross
 * product and a reference axis. Degenerate input, such as a zero vector to normalise or project
 * onto, is answered with a fixed result before a division can produce NaN.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Mathf.h"
#include "support/lang/Exceptions.h"

namespace engine {

float& Vector3::operator[](std::size_t index) {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    default: throw support::lang::ArgumentOutOfRangeError("Invalid Vector3 index!");
  }
}

float Vector3::operator[](std::size_t index) const { return const_cast<Vector3&>(*this)[index]; }

float Vector3::Magnitude() const { return Mathf::Sqrt(x * x + y * y + z * z); }

Vector3 Vector3::Normalized() const {
  float mag = Magnitude();
  if (mag > kEpsilon) return *this / mag;
  return Zero();
}

float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }

float Vector3::Angle(Vector3 from, Vector3 to) {
  float denominator = Mathf::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  // A zero vector has no direction, so this returns before the division.
  if (denominator < kEpsilonNormalSqrt) return 0;
  float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return Mathf::Acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  float unsignedAngle = Angle(from, to);
  Vector3 c = Cross(from, to);
  // The cross product is perpendicular to both inputs, and its dot with axis tells which way the
  // turn goes. From +x to +y it is (0, 0, 1), so axis (0, 0, 1) gives +90 and (0, 0, -1) gives
  // -90.
  return unsignedAngle * Mathf::Sign(axis.x * c.x + axis.y * c.y + axis.z * c.z);
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  Vector3 toVector = target - current;
  float sqDist = toVector.SqrMagnitude();
  if (sqDist == 0 || (maxDistanceDelta >= 0 && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
  float dist = Mathf::Sqrt(sqDist);
  return {current.x + toVector.x / dist * maxDistanceDelta, current.y + toVector.y / dist * maxDistanceDelta,
          current.z + toVector.z / dist * maxDistanceDelta};
}

Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
  // Expects a unit normal, since its length is not divided out. Direction (1, -1, 0) on normal (0,
  // 1, 0) has dot -1 and factor 2, giving (1, 1, 0).
  float factor = -2.0f * Dot(normal, direction);
  return {factor * normal.x + direction.x, factor * normal.y + direction.y, factor * normal.z + direction.z};
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
  float sqrMag = Dot(onNormal, onNormal);
  if (sqrMag < Mathf::Epsilon) return Zero();
  float dot = Dot(v, onNormal);
  // Dividing by the squared length lets onNormal have a length other than 1: (3, 4, 0) onto (2, 0,
  // 0) has dot 6 and sqrMag 4, so x is 2 * 6 / 4 = 3.
  return {onNormal.x * dot / sqrMag, onNormal.y * dot / sqrMag, onNormal.z * dot / sqrMag};
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
  float sqrMag = Dot(planeNormal, planeNormal);
  // With no usable normal nothing is removed, which matches Project returning zero: the two
  // results still add up to v.
  if (sqrMag < Mathf::Epsilon) return v;
  float dot = Dot(v, planeNormal);
  return {v.x - planeNormal.x * dot / sqrMag, v.y - planeNormal.y * dot / sqrMag, v.z - planeNormal.z * dot / sqrMag};
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
  float sqrMag = v.SqrMagnitude();
  // Comparing squares spares the square root for vectors already short enough. For (3, 4, 0) and a
  // limit of 2, 25 > 4 leads to (1.2, 1.6, 0).
  if (sqrMag > maxLength * maxLength) {
    float mag = Mathf::Sqrt(sqrMag);
    return {v.x / mag * maxLength, v.y / mag * maxLength, v.z / mag * maxLength};
  }
  return v;
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
  return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}

Vector3 Vector3::Max(Vector3 a, Vector3 b) {
  return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

bool operator==(Vector3 a, Vector3 b) {
  float dx = a.x - b.x;
  float dy = a.y - b.y;
  float dz = a.z - b.z;
  return dx * dx + dy * dy + dz * dz < Vector3::kEqualSqrDistance;
}

}  // namespace engine
