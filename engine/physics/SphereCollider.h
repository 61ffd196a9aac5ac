#pragma once
// A sphere about a centre in the object's own space; the radius grows with the largest axis of the
// object's world scale.

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  Vector3 center;
  float radius = 0.5f;

  bool WorldShape(ColliderShape& shape) const override;
};

}  // namespace engine
