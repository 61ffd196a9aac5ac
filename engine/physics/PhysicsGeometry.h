#pragma once
// Overlap and ray tests between world shapes. Touching counts as overlapping. A ray that starts
// inside a shape does not hit it, as with the platform's convex colliders.

#include "engine/math/Vector3.h"
#include "engine/physics/ColliderShape.h"

namespace engine::physics {

bool Overlaps(const ColliderShape& a, const ColliderShape& b);

struct ShapeHit {
  float distance = 0;
  Vector3 normal;
};

// direction must be of unit length; hits at most maxDistance along it.
bool Raycast(const ColliderShape& shape, Vector3 origin, Vector3 direction, float maxDistance, ShapeHit& hit);

// Exposed for the tests of the building blocks.
float SegmentSegmentDistance(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2);
float PointBoxDistance(Vector3 point, const ColliderShape& box);
float SegmentBoxDistance(Vector3 start, Vector3 end, const ColliderShape& box);
bool BoxesOverlap(const ColliderShape& a, const ColliderShape& b);

}  // namespace engine::physics
