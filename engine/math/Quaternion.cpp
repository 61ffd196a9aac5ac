/*
 * Creates, blends and converts rotations held as quaternions. Most of the work is done in double
 * through small vector helpers, and FromDoubles normalises and narrows the results of the basis,
 * from-to and interpolation paths. LookRotation builds an orthonormal basis for FromBasis and
 * falls back to FromToRotation when the up direction gives no roll. Slerp and Lerp clamp t and
 * pass on to their unclamped forms, while RotateTowards turns a step in degrees into a fraction
 * for SlerpUnclamped.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/math/Mathf.h"
#include "engine/math/NarrowToFloat.h"
#include "support/lang/Exceptions.h"

namespace engine {
namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;
constexpr double kRadToDeg = 180.0 / std::numbers::pi;

struct Dvec {
  double x = 0, y = 0, z = 0;
};

Dvec ToD(Vector3 v) { return {v.x, v.y, v.z}; }
double DotD(Dvec a, Dvec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Dvec Cross(Dvec a, Dvec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Length(Dvec v) { return std::sqrt(DotD(v, v)); }
Dvec Scaled(Dvec v, double s) { return {v.x * s, v.y * s, v.z * s}; }

Quaternion FromDoubles(double x, double y, double z, double w) {
  double norm = std::sqrt(x * x + y * y + z * z + w * w);
  // Written as a negated comparison so that a NaN norm also ends as identity.
  if (!(norm > 0)) return Quaternion::Identity();
  return {NarrowToFloat(x / norm), NarrowToFloat(y / norm), NarrowToFloat(z / norm),
          NarrowToFloat(w / norm)};
}

// Columns are the images of the x, y and z axes (orthonormal).
Quaternion FromBasis(Dvec right, Dvec up, Dvec forward) {
  // Each branch takes a square root for one component and divides by four times that component to
  // get the rest. Choosing w for a positive trace, and otherwise the largest diagonal entry, keeps
  // the divisor away from 0. A half turn about x has diagonal (1, -1, -1) and trace -1, so the w
  // branch would divide by 0; the x branch gets s = 4 and x = 1.
  double m00 = right.x, m10 = right.y, m20 = right.z;
  double m01 = up.x, m11 = up.y, m21 = up.z;
  double m02 = forward.x, m12 = forward.y, m22 = forward.z;
  double trace = m00 + m11 + m22;
  if (trace > 0) {
    double s = std::sqrt(trace + 1.0) * 2.0;
    return FromDoubles((m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s);
  }
  if (m00 > m11 && m00 > m22) {
    double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
    return FromDoubles(0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s);
  }
  if (m11 > m22) {
    double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
    return FromDoubles((m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s);
  }
  double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
  return FromDoubles((m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s);
}

// Degrees folded into [0, 360) after rounding to float, so -1e-9 reads 0 and not 360.
float FoldDegrees(double degrees) {
  // fmod keeps the sign of its input, so -90 stays -90 here and needs the added turn to become
  // 270.
  double r = std::fmod(degrees, 360.0);
  if (r < 0) r += 360.0;
  float f = NarrowToFloat(r);
  return (f >= 360.0f || f == 0.0f) ? 0.0f : f;  // also turns -0 into 0
}

}  // namespace

float& Quaternion::operator[](std::size_t index) {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw support::lang::ArgumentOutOfRangeError("Invalid Quaternion index!");
  }
}

float Quaternion::operator[](std::size_t index) const { return const_cast<Quaternion&>(*this)[index]; }

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
  Dvec a = ToD(axis);
  double length = Length(a);
  if (!(length > 1e-12) || !std::isfinite(length)) return Identity();
  double half = static_cast<double>(angle) * kDegToRad * 0.5;
  // Dividing the sine by the length normalises the axis in the same step. For 90 degrees about (0,
  // 2, 0), s is 0.7071 / 2, so y comes out as 0.7071, equal to w.
  double s = std::sin(half) / length;
  return {NarrowToFloat(a.x * s), NarrowToFloat(a.y * s), NarrowToFloat(a.z * s),
          NarrowToFloat(std::cos(half))};
}

// q = qy * qx * qz: z is applied first, then x, then y.
Quaternion Quaternion::Euler(float x, float y, float z) {
  double hx = x * kDegToRad * 0.5, hy = y * kDegToRad * 0.5, hz = z * kDegToRad * 0.5;
  double sx = std::sin(hx), cx = std::cos(hx);
  double sy = std::sin(hy), cy = std::cos(hy);
  double sz = std::sin(hz), cz = std::cos(hz);
  // These are the expanded products of three unit quaternions, so the result has unit length up to
  // rounding and is not normalised again.
  return {NarrowToFloat(cy * sx * cz + sy * cx * sz), NarrowToFloat(sy * cx * cz - cy * sx * sz),
          NarrowToFloat(cy * cx * sz - sy * sx * cz), NarrowToFloat(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::EulerAngles() const {
  double qx = x, qy = y, qz = z, qw = w;
  double norm = qx * qx + qy * qy + qz * qz + qw * qw;
  if (!(norm > 0)) return Vector3::Zero();
  // norm is the squared length, so this factor cancels the scale: (0, 0, 0, 2) gives norm 4 and
  // still reads as no rotation.
  double s = 2.0 / norm;  // tolerates a slightly denormalised rotation
  double m00 = 1 - s * (qy * qy + qz * qz), m01 = s * (qx * qy - qw * qz), m02 = s * (qx * qz + qw * qy);
  double m10 = s * (qx * qy + qw * qz), m11 = 1 - s * (qx * qx + qz * qz), m12 = s * (qy * qz - qw * qx);
  double m22 = 1 - s * (qx * qx + qy * qy);
  // Rounding can push the sine just past 1, where asin would return NaN.
  double sinX = std::clamp(-m12, -1.0, 1.0);
  double ex = std::asin(sinX), ey = 0, ez = 0;
  // Near x = +-90 degrees y and z turn about the same axis; all of it goes to y.
  if (std::abs(sinX) < 0.9999995) {
    // Both arguments carry the same factor cos(x), which cancels in atan2. It vanishes near 90
    // degrees, hence the other branches.
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else if (sinX > 0) {
    // Here only y - z can be recovered: Euler(90, 30, 10) reads back as about (90, 20, 0).
    ey = std::atan2(m01, m00);
  } else {
    // At the lower pole the sum y + z remains: Euler(-90, 30, 10) reads back as about (270, 40,
    // 0).
    ey = std::atan2(-m01, m00);
  }
  return {FoldDegrees(ex * kRadToDeg), FoldDegrees(ey * kRadToDeg), FoldDegrees(ez * kRadToDeg)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
  Dvec f = ToD(forward);
  double fLength = Length(f);
  if (!(fLength > Vector3::kEpsilon) || !std::isfinite(fLength)) return Identity();
  f = Scaled(f, 1.0 / fLength);
  // The order of the operands sets the handedness: up +y crossed with forward +z gives right +x.
  Dvec r = Cross(ToD(upwards), f);
  double rLength = Length(r);
  // An up parallel to forward (or zero) leaves the roll open: take the shortest turn from +z.
  if (!(rLength > 1e-6) || !std::isfinite(rLength)) return FromToRotation(Vector3::Forward(), forward);
  r = Scaled(r, 1.0 / rLength);
  // f and r are perpendicular unit vectors, so u has unit length already. It replaces upwards,
  // which need not be perpendicular to forward.
  Dvec u = Cross(f, r);
  return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  Dvec a = ToD(from), b = ToD(to);
  double la = Length(a), lb = Length(b);
  // Zero, infinite and NaN lengths have no direction to turn from or to.
  if (!(la > 0) || !(lb > 0) || !std::isfinite(la) || !std::isfinite(lb)) return Identity();
  a = Scaled(a, 1.0 / la);
  b = Scaled(b, 1.0 / lb);
  double d = DotD(a, b);
  if (d >= 1.0 - 1e-12) return Identity();
  if (d <= -1.0 + 1e-12) {
    // Opposite directions: half a turn about any axis perpendicular to from.
    Dvec axis = Cross(a, Dvec{1, 0, 0});
    // A from along x makes the first cross product vanish, so y is used instead.
    if (Length(axis) < 1e-6) axis = Cross(a, Dvec{0, 1, 0});
    return FromDoubles(axis.x, axis.y, axis.z, 0);
  }
  Dvec c = Cross(a, b);
  // The cross product has length sin(angle) and w is 1 + cos(angle); normalising the two yields
  // the half-angle form without trigonometry. From +z to +x, c is (0, 1, 0) and w is 1, giving (0,
  // 0.7071, 0, 0.7071). Both parts vanish for opposite directions, which is why those are handled
  // above.
  return FromDoubles(c.x, c.y, c.z, 1.0 + d);
}

Quaternion Quaternion::Inverse(Quaternion q) {
  float sqrNorm = Dot(q, q);
  // A zero or NaN quaternion comes back unchanged, as there is nothing to divide by.
  if (!(sqrNorm > 0)) return q;
  if (sqrNorm == 1.0f) return {-q.x, -q.y, -q.z, q.w};  // what the divisions give, without them
  return {-q.x / sqrNorm, -q.y / sqrNorm, -q.z / sqrNorm, q.w / sqrNorm};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The dot product of unit quaternions is the cosine of half the angle. Taking its absolute value
  // treats q and -q as one rotation and limits the result to 180 degrees; the upper bound keeps
  // rounding out of Acos.
  float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
  return dot > 1.0f - kEpsilon ? 0.0f : Mathf::Acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  double ax = a.x, ay = a.y, az = a.z, aw = a.w;
  double bx = b.x, by = b.y, bz = b.z, bw = b.w;
  double dot = ax * bx + ay * by + az * bz + aw * bw;
  // b and -b are the same rotation, so flipping b when the dot is negative takes the shorter arc.
  if (dot < 0) {
    bx = -bx, by = -by, bz = -bz, bw = -bw;
    dot = -dot;
  }
  double wa = 1.0 - t, wb = t;
  // Near 1 the sine in the divisor approaches 0, so the linear weights stay in use. Otherwise, for
  // theta = 45 degrees and t = 0.5, both weights are 0.3827 / 0.7071 = 0.5412.
  if (dot < 0.9999) {
    double theta = std::acos(std::min(dot, 1.0));
    double sinTheta = std::sin(theta);
    wa = std::sin((1.0 - t) * theta) / sinTheta;
    wb = std::sin(t * theta) / sinTheta;
  }
  return FromDoubles(wa * ax + wb * bx, wa * ay + wb * by, wa * az + wb * bz, wa * aw + wb * bw);
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  double sign = Dot(a, b) < 0 ? -1.0 : 1.0;
  double wa = 1.0 - t, wb = t * sign;
  return FromDoubles(wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w);
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  // Angle returns exactly 0 for nearly equal rotations, which this test needs to avoid dividing by
  // it.
  if (angle == 0.0f) return to;
  // With 90 degrees to go and a step of 30, t is 1/3. The cap at 1 prevents overshoot, while a
  // negative step turns away from the target.
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalize(Quaternion q) {
  float mag = Mathf::Sqrt(Dot(q, q));
  if (mag < Mathf::Epsilon) return Identity();
  return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
  Quaternion q = Normalized();
  double qw = std::clamp(static_cast<double>(q.w), -1.0, 1.0);
  angle = NarrowToFloat(2.0 * std::acos(qw) * kRadToDeg);
  // This is the sine of half the angle, the length of the vector part. Near 0 the axis is
  // undefined, so x stands in for it, with an angle close to 0 or 360.
  double s = std::sqrt(1.0 - qw * qw);
  if (s < 1e-6) {
    axis = Vector3::Right();
    return;
  }
  axis = {NarrowToFloat(q.x / s), NarrowToFloat(q.y / s), NarrowToFloat(q.z / s)};
}

// Meant for unit quaternions: a zero quaternion has a dot of 0 and is not equal even to itself.
bool operator==(Quaternion a, Quaternion b) { return Quaternion::Dot(a, b) > 1.0f - Quaternion::kEpsilon; }

}  // namespace engine
