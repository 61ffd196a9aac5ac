#pragma once
// Messages the engine sends to the components of an object: collider mouse events, physics
// contacts, particle callbacks. A component takes a kind by deriving from its class and overriding
// the messages it wants; they reach it whether or not it is enabled, while its object is active.

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision.h"

namespace engine {

// A mouse press over the object's collider, and the release of a press that began over it.
class MouseMessages {
 public:
  virtual ~MouseMessages() = default;
  virtual void OnMouseDown() {}
  virtual void OnMouseUp() {}
};

// Another collider entering, staying in (once per fixed step) and leaving the object's trigger.
class TriggerMessages {
 public:
  virtual ~TriggerMessages() = default;
  virtual void OnTriggerEnter(const Ref<Collider>&) {}
  virtual void OnTriggerStay(const Ref<Collider>&) {}
  virtual void OnTriggerExit(const Ref<Collider>&) {}
};

class Trigger2DMessages {
 public:
  virtual ~Trigger2DMessages() = default;
  virtual void OnTriggerEnter2D(const Ref<Collider2D>&) {}
};

class CollisionMessages {
 public:
  virtual ~CollisionMessages() = default;
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
};

// The object's particle system stopped; its particles met a trigger volume.
class ParticleMessages {
 public:
  virtual ~ParticleMessages() = default;
  virtual void OnParticleSystemStopped() {}
  virtual void OnParticleTrigger() {}
};

}  // namespace engine
