/*
 * Builds, grows and queries axis-aligned boxes stored as centre and half size. Corners are derived
 * on demand through Min and Max, and SetMinMax turns a pair of corners back into the stored form,
 * so Encapsulate works on corners while Expand touches the extents alone. The ray test narrows one
 * interval of ray distances axis by axis, and SqrDistance builds on ClosestPoint.
 */
#include "engine/math/Bounds.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {

// The corners are not put in order: max below min on an axis stores a negative extent, and
// Contains then rejects every point.
void Bounds::SetMinMax(Vector3 min, Vector3 max) {
  extents = (max - min) * 0.5f;
  center = min + extents;
}

void Bounds::Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
  Encapsulate(other.center - other.extents);
  Encapsulate(other.center + other.extents);
}

void Bounds::Expand(float amount) {
  amount *= 0.5f;
  extents += Vector3(amount, amount, amount);
}

void Bounds::Expand(Vector3 amount) { extents += amount * 0.5f; }

bool Bounds::Contains(Vector3 point) const {
  Vector3 min = Min(), max = Max();
  return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
         point.z <= max.z;
}

bool Bounds::Intersects(const Bounds& other) const {
  Vector3 min = Min(), max = Max(), otherMin = other.Min(), otherMax = other.Max();
  return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y &&
         min.z <= otherMax.z && max.z >= otherMin.z;
}

// Slab test; an axis the ray runs parallel to must already hold the origin.
bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  const Vector3 origin = ray.Origin(), direction = ray.Direction(), min = Min(), max = Max();
  float tMin = -std::numeric_limits<float>::infinity();
  float tMax = std::numeric_limits<float>::infinity();
  for (std::size_t axis = 0; axis < 3; ++axis) {
    float o = origin[axis], d = direction[axis];
    if (d == 0.0f) {
      if (o < min[axis] || o > max[axis]) return false;
      continue;
    }
    float t1 = (min[axis] - o) / d;
    float t2 = (max[axis] - o) / d;
    // A negative direction meets the max face first; after the swap t1 is the entry and t2 the
    // exit.
    if (t1 > t2) std::swap(t1, t2);
    tMin = Mathf::Max(tMin, t1);
    tMax = Mathf::Min(tMax, t2);
    // Slabs crossed at 1 to 3 and at 4 to 6 share no distance: tMin 4 exceeds tMax 3.
    if (tMin > tMax) return false;
  }
  if (tMax < 0.0f) return false;
  if (std::isinf(tMin)) return false;  // a zero direction
  distance = tMin;
  return true;
}

bool Bounds::IntersectRay(const Ray& ray) const {
  float distance = 0;
  return IntersectRay(ray, distance);
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
  Vector3 min = Min(), max = Max();
  return {Mathf::Clamp(point.x, min.x, max.x), Mathf::Clamp(point.y, min.y, max.y),
          Mathf::Clamp(point.z, min.z, max.z)};
}

float Bounds::SqrDistance(Vector3 point) const { return (ClosestPoint(point) - point).SqrMagnitude(); }

}  // namespace engine
