#pragma once
// The contact part of a fixed step: which enabled, shaped colliders on active objects of different
// objects touch now, compared with the step before. There are no bodies and no dynamics: a pair
// is one of triggers when either collider is a trigger (at the pair's start), else a collision.
//
// Each step, in the order of the colliders' creation (the earlier collider's object first):
//   1. pairs that came apart: exit to both sides; a pair that ends because a collider was disabled,
//      its object deactivated or destroyed is dropped without messages;
//   2. every touching pair: enter to both sides when new, then stay to both (a trigger pair stays in
//      its enter step too; a collision pair from its second step on).
// Collision records carry one contact half-way between the shapes' middles with the normal from
// the other's middle towards the receiver's; relative velocity and impulse are zero.
//
// The engine's event delivery lives above this floor, so the world hands in a sink.

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class ContactSink {
 public:
  virtual ~ContactSink() = default;
  virtual void TriggerEnter(const Ref<SceneObject>& target, const Ref<Collider>& other) = 0;
  virtual void TriggerStay(const Ref<SceneObject>& target, const Ref<Collider>& other) = 0;
  virtual void TriggerExit(const Ref<SceneObject>& target, const Ref<Collider>& other) = 0;
  virtual void CollisionEnter(const Ref<SceneObject>& target, const Collision& collision) = 0;
  virtual void CollisionStay(const Ref<SceneObject>& target, const Collision& collision) = 0;
  virtual void CollisionExit(const Ref<SceneObject>& target, const Collision& collision) = 0;
};

class PhysicsStep {
 public:
  // Runs the contact part of one fixed step of the running world; nothing without a world.
  static void Run(ContactSink& sink);
};

}  // namespace engine
