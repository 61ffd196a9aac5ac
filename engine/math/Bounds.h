#pragma once
// Axis-aligned bounding box stored as centre and half size (extents).

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

  constexpr Vector3 Size() const { return extents * 2.0f; }
  constexpr Vector3 Min() const { return center - extents; }
  constexpr Vector3 Max() const { return center + extents; }
  void SetSize(Vector3 size) { extents = size * 0.5f; }
  void SetMin(Vector3 min) { SetMinMax(min, Max()); }
  void SetMax(Vector3 max) { SetMinMax(Min(), max); }
  void SetMinMax(Vector3 min, Vector3 max);

  // Grows to include the point or the other box.
  void Encapsulate(Vector3 point);
  void Encapsulate(const Bounds& other);
  // Grows the size (not the extents) by amount on every axis.
  void Expand(float amount);
  void Expand(Vector3 amount);

  // Faces count as inside.
  bool Contains(Vector3 point) const;
  // Touching boxes intersect.
  bool Intersects(const Bounds& other) const;
  // Distance along the ray to where it enters the box; negative when the origin is inside.
  bool IntersectRay(const Ray& ray, float& distance) const;
  bool IntersectRay(const Ray& ray) const;
  // The point in or on the box nearest to point.
  Vector3 ClosestPoint(Vector3 point) const;
  float SqrDistance(Vector3 point) const;

  bool operator==(const Bounds& other) const { return center == other.center && extents == other.extents; }
  bool operator!=(const Bounds& other) const { return !(*this == other); }
};

}  // namespace engine
