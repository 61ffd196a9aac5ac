#pragma once
// A capsule along one of the object's axes (direction 0 = x, 1 = y, 2 = z) about a centre in the
// object's own space. The height counts the end caps; a height below twice the radius is a sphere.
// The radius follows the larger world scale of the two other axes, the height that of its own.

#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
 public:
  Vector3 center;
  float radius = 0.5f;
  float height = 2;
  int32_t direction = 1;

  // A direction outside 0..2 gives no shape.
  bool WorldShape(ColliderShape& shape) const override;
};

}  // namespace engine
