#pragma once
// A sphere used for visibility and distance checks.

#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct BoundingSphere {
  Vector3 position;
  float radius = 0;

  constexpr BoundingSphere() = default;
  constexpr BoundingSphere(Vector3 position_, float radius_) : position(position_), radius(radius_) {}
  // (x, y, z) is the centre, w the radius.
  constexpr explicit BoundingSphere(Vector4 packed) : position(packed.x, packed.y, packed.z), radius(packed.w) {}

  // Surface points count as inside.
  bool Contains(Vector3 point) const { return (point - position).SqrMagnitude() <= radius * radius; }
  bool Intersects(const BoundingSphere& other) const {
    float reach = radius + other.radius;
    return (other.position - position).SqrMagnitude() <= reach * reach;
  }
};

}  // namespace engine
