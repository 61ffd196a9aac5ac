// World shapes of the sphere, capsule and box colliders from their object's transform.

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Null when the object or its transform is gone; each WorldShape then returns false and leaves the
// caller's shape untouched.
const Transform* LiveTransform(const Component& collider) {
  const SceneObject* object = collider.sceneObject().Get();
  if (!object) return nullptr;
  return object->transform().Get();
}

// Mirrored objects have negative scale, which would otherwise produce negative radii and extents.
Vector3 AbsScale(const Transform& transform) {
  const Vector3 scale = transform.lossyScale();
  return {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
}

}  // namespace

bool SphereCollider::WorldShape(ColliderShape& shape) const {
  const Transform* transform = LiveTransform(*this);
  if (!transform) return false;
  const Vector3 scale = AbsScale(*transform);
  // A radius of 0.5 under scale (1, 2, -3) becomes 1.5, so the shape stays a ball under uneven
  // scale.
  shape = ColliderShape::Sphere(transform->TransformPoint(center), std::fabs(radius) * std::max({scale.x, scale.y, scale.z}));
  return true;
}

bool CapsuleCollider::WorldShape(ColliderShape& shape) const {
  const Transform* transform = LiveTransform(*this);
  if (!transform || direction < 0 || direction > 2) return false;
  const Vector3 scale = AbsScale(*transform);
  Vector3 axis;
  float axisScale = 0;
  float radiusScale = 0;
  if (direction == 0) {
    axis = Vector3::Right();
    axisScale = scale.x;
    radiusScale = std::max(scale.y, scale.z);
  } else if (direction == 1) {
    axis = Vector3::Up();
    axisScale = scale.y;
    radiusScale = std::max(scale.x, scale.z);
  } else {
    axis = Vector3::Forward();
    axisScale = scale.z;
    radiusScale = std::max(scale.x, scale.y);
  }
  const float worldRadius = std::fabs(radius) * radiusScale;
  // The height includes both round ends, so the radius comes off each half: height 2 and radius
  // 0.5 at scale 1 leave 0.5. A height below the diameter gives 0, which collapses the capsule to
  // a ball.
  const float halfSegment = std::max(std::fabs(height) * axisScale * 0.5f - worldRadius, 0.0f);
  const Vector3 middle = transform->TransformPoint(center);
  // Only the rotation is applied, because halfSegment already contains the scale.
  const Vector3 worldAxis = transform->rotation() * axis;
  shape = ColliderShape::Capsule(middle - worldAxis * halfSegment, middle + worldAxis * halfSegment, worldRadius);
  return true;
}

bool BoxCollider::WorldShape(ColliderShape& shape) const {
  const Transform* transform = LiveTransform(*this);
  if (!transform) return false;
  const Vector3 scale = AbsScale(*transform);
  // size is the full edge length: 2 under a scale of -3 gives a half extent of 3.
  const Vector3 half{std::fabs(size.x) * scale.x * 0.5f, std::fabs(size.y) * scale.y * 0.5f, std::fabs(size.z) * scale.z * 0.5f};
  shape = ColliderShape::Box(transform->TransformPoint(center), half, transform->rotation());
  return true;
}

}  // namespace engine
