#pragma once
// A box of a size about a centre in the object's own space, turned with the object and scaled by
// its world scale.

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vector3 center;
  Vector3 size = Vector3::One();

  bool WorldShape(ColliderShape& shape) const override;
};

}  // namespace engine
