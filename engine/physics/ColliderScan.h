#pragma once
// The colliders the physics of the running world sees: enabled, shaped, on live objects active in
// hierarchy, in creation order (instance ids only grow), each with its world shape of the moment.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"

namespace engine::physics {

struct ScannedCollider {
  Ref<Collider> collider;
  ColliderShape shape;
};

std::vector<ScannedCollider> ScanColliders(int32_t layerMask);

// Whether the collider is still one the physics sees (the pair bookkeeping asks at a pair's end).
bool TakesPart(const Ref<Collider>& collider);

}  // namespace engine::physics
