#pragma once
// What a collision message carries: the other collider and its object, the contacts, and the
// relative velocity and impulse of the contact.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace engine {

struct ContactPoint {
  Vector3 point;
  Vector3 normal;
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
  float separation = 0;
};

struct Collision {
  Ref<Collider> collider;       // the other one
  Ref<SceneObject> gameObject;  // its object
  std::vector<ContactPoint> contacts;
  Vector3 relativeVelocity;
  Vector3 impulse;
};

}  // namespace engine
