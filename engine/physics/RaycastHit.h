#pragma once
// What a ray cast found: the nearest collider, where and at what distance along the ray, and the
// surface normal there.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"

namespace engine {

struct RaycastHit {
  Ref<Collider> collider;
  Vector3 point;
  Vector3 normal;
  float distance = 0;

  // The hit collider's transform; empty when nothing was hit.
  Ref<Transform> transform() const { return collider ? collider->transform() : Ref<Transform>(); }
};

}  // namespace engine
