/*
 * Answers overlap and ray queries by sorting shapes into two families: boxes, and everything else,
 * which is read as a segment with a radius and may have zero length. Overlaps rejects distant
 * pairs by their bounding balls, then picks a segment-segment, segment-box or box-box test.
 * Raycast picks the rounded or the box routine. No state is kept between calls, and a ShapeHit is
 * written only when the ray hits.
 */
#include "engine/physics/PhysicsGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Quaternion.h"

namespace engine::physics {
namespace {

using Kind = ColliderShape::Kind;

// Any kind other than Box is read through segmentStart, segmentEnd and radius, so a new kind takes
// that path unless it is told apart here.
bool IsRounded(const ColliderShape& shape) { return shape.kind != Kind::Box; }

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

Vector3 ClosestOnSegment(Vector3 point, Vector3 start, Vector3 end) {
  const Vector3 axis = end - start;
  const float length2 = Vector3::Dot(axis, axis);
  // The negated comparison catches a NaN length as well as zero, either of which would spoil the
  // division below.
  if (!(length2 > 0)) return start;
  return start + axis * Clamp01(Vector3::Dot(point - start, axis) / length2);
}

float Component(Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

Vector3 ToBoxSpace(const ColliderShape& box, Vector3 point) {
  return Quaternion::Inverse(box.rotation) * (point - box.center);
}

// The smallest non-negative root of a t^2 + 2 b t + c = 0 (a > 0), or a negative value.
float FirstRoot(float a, float b, float c) {
  // Because the middle term is 2b, the usual factors cancel: a = 1, b = -5, c = 24 gives a
  // discriminant of 1 and roots 4 and 6, so 4 is returned.
  const float discriminant = b * b - a * c;
  if (discriminant < 0) return -1;
  const float root = std::sqrt(discriminant);
  const float near = (-b - root) / a;
  if (near >= 0) return near;
  return (-b + root) / a;
}

// The ray against a ball, a capsule's cylinder and its other ball; the origin lies outside.
bool RaycastRounded(const ColliderShape& shape, Vector3 origin, Vector3 direction, float maxDistance, ShapeHit& hit) {
  const float r = shape.radius;
  bool found = false;
  float best = 0;
  Vector3 bestNormal;
  // Keeps the nearest candidate within range; the negated test also drops NaN. axisPoint is the
  // point of the core segment that the normal points away from.
  auto consider = [&](float t, Vector3 axisPoint) {
    if (!(t >= 0) || t > maxDistance || (found && !(t < best))) return;
    found = true;
    best = t;
    bestNormal = (origin + direction * t - axisPoint).Normalized();
  };
  for (Vector3 ball : {shape.segmentStart, shape.segmentEnd}) {
    const Vector3 m = origin - ball;
    // Passing 1 for a relies on direction having unit length, which also makes t a distance.
    const float t = FirstRoot(1, Vector3::Dot(m, direction), Vector3::Dot(m, m) - r * r);
    consider(t, ball);
  }
  const Vector3 axis = shape.segmentEnd - shape.segmentStart;
  const float length2 = Vector3::Dot(axis, axis);
  if (length2 > 0) {
    const Vector3 unit = axis / std::sqrt(length2);
    const Vector3 m = origin - shape.segmentStart;
    // Removing the parts along the axis reduces the endless cylinder to a circle in the plane
    // across it, while t remains the same ray parameter.
    const Vector3 dPerp = direction - unit * Vector3::Dot(direction, unit);
    const Vector3 mPerp = m - unit * Vector3::Dot(m, unit);
    const float a = Vector3::Dot(dPerp, dPerp);
    // A ray parallel to the axis can enter only through an end ball, and a near-zero a would ruin
    // the division in FirstRoot.
    if (a > 1e-12f) {
      const float t = FirstRoot(a, Vector3::Dot(mPerp, dPerp), Vector3::Dot(mPerp, mPerp) - r * r);
      if (t >= 0) {
        const Vector3 p = origin + direction * t;
        const float along = Vector3::Dot(p - shape.segmentStart, unit);
        // Hits past either end lie on the endless cylinder but not on the capsule. The sign is
        // checked first because squaring loses it.
        if (along >= 0 && along * along <= length2) consider(t, shape.segmentStart + unit * along);
      }
    }
  }
  if (!found) return false;
  hit.distance = best;
  hit.normal = bestNormal;
  return true;
}

// Works in box space, where each axis gives an interval of t between two faces; the ray hits if
// the latest entry is not after the earliest exit. With half extents of 1, an origin at x = -3 and
// direction +x, the x interval is 2 to 4, so the distance is 2 and the normal is -x.
bool RaycastBox(const ColliderShape& box, Vector3 origin, Vector3 direction, float maxDistance, ShapeHit& hit) {
  const Quaternion inverse = Quaternion::Inverse(box.rotation);
  const Vector3 o = inverse * (origin - box.center);
  const Vector3 d = inverse * direction;
  float enter = -std::numeric_limits<float>::infinity();
  float leave = std::numeric_limits<float>::infinity();
  int enterAxis = -1;
  float enterSign = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const float oa = Component(o, axis);
    const float da = Component(d, axis);
    const float half = Component(box.halfExtents, axis);
    // A ray parallel to these two faces is either between them for its whole length or misses, and
    // dividing by da would be unstable.
    if (std::fabs(da) < 1e-12f) {
      if (oa < -half || oa > half) return false;
      continue;
    }
    float t1 = (-half - oa) / da;
    float t2 = (half - oa) / da;
    float sign = -1;
    // A ray running towards the negative side meets the high face first, so the interval is
    // reordered and the normal turns positive.
    if (t1 > t2) {
      std::swap(t1, t2);
      sign = 1;
    }
    if (t1 > enter) {
      enter = t1;
      enterAxis = axis;
      enterSign = sign;
    }
    leave = std::min(leave, t2);
    if (enter > leave) return false;
  }
  // Starting inside (or no axis to enter through) is no hit.
  if (enterAxis < 0 || enter < 0 || enter > maxDistance) return false;
  Vector3 local;
  if (enterAxis == 0) local.x = enterSign;
  if (enterAxis == 1) local.y = enterSign;
  if (enterAxis == 2) local.z = enterSign;
  hit.distance = enter;
  hit.normal = box.rotation * local;
  return true;
}

}  // namespace

float SegmentSegmentDistance(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
  // The closest points of two segments (Ericson, Real-Time Collision Detection 5.1.9).
  const Vector3 d1 = q1 - p1;
  const Vector3 d2 = q2 - p2;
  const Vector3 r = p1 - p2;
  const float a = Vector3::Dot(d1, d1);
  const float e = Vector3::Dot(d2, d2);
  const float f = Vector3::Dot(d2, r);
  float s = 0;
  float t = 0;
  if (a <= 1e-12f && e <= 1e-12f) return (p1 - p2).Magnitude();
  if (a <= 1e-12f) {
    t = Clamp01(f / e);
  } else {
    const float c = Vector3::Dot(d1, r);
    if (e <= 1e-12f) {
      s = Clamp01(-c / a);
    } else {
      const float b = Vector3::Dot(d1, d2);
      const float denominator = a * e - b * b;
      // Parallel segments have no single best s, so 0 serves as a start and the clamping of t
      // below corrects it where needed.
      s = denominator > 1e-12f ? Clamp01((b * f - c * e) / denominator) : 0;
      t = (b * s + f) / e;
      // Once t is clamped to an end of the second segment, the old s no longer fits and is solved
      // again for that end.
      if (t < 0) {
        t = 0;
        s = Clamp01(-c / a);
      } else if (t > 1) {
        t = 1;
        s = Clamp01((b - c) / a);
      }
    }
  }
  return ((p1 + d1 * s) - (p2 + d2 * t)).Magnitude();
}

float PointBoxDistance(Vector3 point, const ColliderShape& box) {
  const Vector3 local = ToBoxSpace(box, point);
  const Vector3 he = box.halfExtents;
  // Keeps only the excess beyond the faces, so a point inside gives 0. With half extents of 1,
  // local (4, 5, 0) leaves (3, 4, 0), a distance of 5.
  const Vector3 outside{std::max(std::fabs(local.x) - he.x, 0.0f), std::max(std::fabs(local.y) - he.y, 0.0f),
                        std::max(std::fabs(local.z) - he.z, 0.0f)};
  return outside.Magnitude();
}

float SegmentBoxDistance(Vector3 start, Vector3 end, const ColliderShape& box) {
  // The distance to a convex body is convex along the segment, so a golden-section search finds
  // its least value.
  constexpr float kRatio = 0.618034f;
  auto at = [&](float t) { return PointBoxDistance(start + (end - start) * t, box); };
  float low = 0;
  float high = 1;
  float x1 = high - kRatio * (high - low);
  float x2 = low + kRatio * (high - low);
  float f1 = at(x1);
  float f2 = at(x2);
  // Each round reuses one of the two samples and shrinks the interval to about 0.618 of its
  // length; 48 rounds leave roughly 1e-10 of it.
  for (int i = 0; i < 48; ++i) {
    if (f1 <= f2) {
      high = x2;
      x2 = x1;
      f2 = f1;
      x1 = high - kRatio * (high - low);
      f1 = at(x1);
    } else {
      low = x1;
      x1 = x2;
      f1 = f2;
      x2 = low + kRatio * (high - low);
      f2 = at(x2);
    }
  }
  // The inner samples only approach the ends, so the ends are measured directly in case the least
  // distance lies there.
  return std::min({f1, f2, at(0), at(1)});
}

bool BoxesOverlap(const ColliderShape& a, const ColliderShape& b) {
  // Separating axes: the three faces of each box and the nine edge crosses.
  const Vector3 axesA[3] = {a.rotation * Vector3::Right(), a.rotation * Vector3::Up(), a.rotation * Vector3::Forward()};
  const Vector3 axesB[3] = {b.rotation * Vector3::Right(), b.rotation * Vector3::Up(), b.rotation * Vector3::Forward()};
  const float heA[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
  const float heB[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};
  const Vector3 between = b.center - a.center;
  auto separates = [&](Vector3 axis) {
    const float length2 = Vector3::Dot(axis, axis);
    // Nearly parallel edges give a cross product close to zero, whose direction is mostly rounding
    // noise.
    if (length2 < 1e-10f) return false;
    float reach = 0;
    for (int i = 0; i < 3; ++i) {
      reach += heA[i] * std::fabs(Vector3::Dot(axesA[i], axis));
      reach += heB[i] * std::fabs(Vector3::Dot(axesB[i], axis));
    }
    // The axis needs no normalising, since both sides grow with its length.
    return std::fabs(Vector3::Dot(between, axis)) > reach;
  };
  for (int i = 0; i < 3; ++i) {
    if (separates(axesA[i]) || separates(axesB[i])) return false;
  }
  for (const Vector3& u : axesA) {
    for (const Vector3& v : axesB) {
      if (separates(Vector3::Cross(u, v))) return false;
    }
  }
  return true;
}

bool Overlaps(const ColliderShape& a, const ColliderShape& b) {
  // Shapes whose bounding balls are apart cannot touch: most pairs of a crowd end here.
  const float reach = a.BoundingRadius() + b.BoundingRadius();
  // The small margin keeps rounding from rejecting pairs that just touch.
  if ((a.Middle() - b.Middle()).SqrMagnitude() > reach * reach * 1.0001f) return false;
  if (IsRounded(a) && IsRounded(b)) {
    return SegmentSegmentDistance(a.segmentStart, a.segmentEnd, b.segmentStart, b.segmentEnd) <= a.radius + b.radius;
  }
  if (IsRounded(a)) return SegmentBoxDistance(a.segmentStart, a.segmentEnd, b) <= a.radius;
  if (IsRounded(b)) return SegmentBoxDistance(b.segmentStart, b.segmentEnd, a) <= b.radius;
  return BoxesOverlap(a, b);
}

bool Raycast(const ColliderShape& shape, Vector3 origin, Vector3 direction, float maxDistance, ShapeHit& hit) {
  if (IsRounded(shape)) {
    // Establishes what RaycastRounded relies on: an origin outside the shape.
    if ((origin - ClosestOnSegment(origin, shape.segmentStart, shape.segmentEnd)).Magnitude() <= shape.radius) {
      return false;
    }
    return RaycastRounded(shape, origin, direction, maxDistance, hit);
  }
  return RaycastBox(shape, origin, direction, maxDistance, hit);
}

}  // namespace engine::physics
