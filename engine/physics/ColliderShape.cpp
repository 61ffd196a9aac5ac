/*
 * Builds world-space shapes and bounds them with a ball. Each factory fills the fields its kind
 * uses and leaves the others at their defaults, so readers must look at kind first.
 */
#include "engine/physics/ColliderShape.h"

namespace engine {

ColliderShape ColliderShape::Sphere(Vector3 center, float radius) {
  ColliderShape shape;
  shape.kind = Kind::Sphere;
  shape.center = center;
  // Both ends at the centre make the axis length 0, so BoundingRadius yields just the radius.
  shape.segmentStart = center;
  shape.segmentEnd = center;
  shape.radius = radius;
  return shape;
}

ColliderShape ColliderShape::Capsule(Vector3 start, Vector3 end, float radius) {
  ColliderShape shape;
  shape.kind = Kind::Capsule;
  shape.center = (start + end) * 0.5f;
  shape.segmentStart = start;
  shape.segmentEnd = end;
  shape.radius = radius;
  return shape;
}

ColliderShape ColliderShape::Box(Vector3 center, Vector3 halfExtents, Quaternion rotation) {
  ColliderShape shape;
  shape.kind = Kind::Box;
  shape.center = center;
  shape.halfExtents = halfExtents;
  shape.rotation = rotation;
  return shape;
}

Vector3 ColliderShape::Middle() const { return center; }

float ColliderShape::BoundingRadius() const {
  // The half diagonal reaches the corners: half extents (1, 2, 2) give 3.
  if (kind == Kind::Box) return halfExtents.Magnitude();
  return (segmentEnd - segmentStart).Magnitude() * 0.5f + radius;
}

}  // namespace engine
