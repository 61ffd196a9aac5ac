#pragma once
// The engine's own dispatch of events to the components of one object. The UI event system, the
// collider mouse ray, the physics step and the animation player deliver through these; tests call
// them directly.
//
// Nothing reaches a missing or destroyed object or one that is not active in hierarchy. Pointer
// events reach the handlers that are active and enabled; the other messages reach every component
// that takes them, enabled or not. Components are visited in their order; an exception from one is
// logged on the error channel and the rest still get the event. Each call returns how many
// components took the event.

#include <cstdint>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/events/AnimationEventReceiver.h"
#include "engine/events/PointerEventData.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class EventDelivery {
 public:
  static int32_t PointerDown(const Ref<SceneObject>& target, PointerEventData& eventData);
  static int32_t PointerUp(const Ref<SceneObject>& target, PointerEventData& eventData);
  static int32_t PointerClick(const Ref<SceneObject>& target, PointerEventData& eventData);
  static int32_t PointerEnter(const Ref<SceneObject>& target, PointerEventData& eventData);
  static int32_t PointerExit(const Ref<SceneObject>& target, PointerEventData& eventData);
  static int32_t BeginDrag(const Ref<SceneObject>& target, PointerEventData& eventData);
  static int32_t Drag(const Ref<SceneObject>& target, PointerEventData& eventData);
  static int32_t EndDrag(const Ref<SceneObject>& target, PointerEventData& eventData);

  // The up goes to the object that got the down; the caller keeps track of it.
  static int32_t MouseDown(const Ref<SceneObject>& target);
  static int32_t MouseUp(const Ref<SceneObject>& target);

  static int32_t TriggerEnter(const Ref<SceneObject>& target, const Ref<Collider>& other);
  static int32_t TriggerStay(const Ref<SceneObject>& target, const Ref<Collider>& other);
  static int32_t TriggerExit(const Ref<SceneObject>& target, const Ref<Collider>& other);
  static int32_t TriggerEnter2D(const Ref<SceneObject>& target, const Ref<Collider2D>& other);
  static int32_t CollisionEnter(const Ref<SceneObject>& target, const Collision& collision);
  static int32_t CollisionStay(const Ref<SceneObject>& target, const Collision& collision);
  static int32_t CollisionExit(const Ref<SceneObject>& target, const Collision& collision);

  static int32_t ParticleSystemStopped(const Ref<SceneObject>& target);
  static int32_t ParticleTrigger(const Ref<SceneObject>& target);

  // Counts the components that had a method of the name for the argument.
  static int32_t AnimationEvent(const Ref<SceneObject>& target, std::string_view functionName,
                                const AnimationEventArgument& argument = {});
};

}  // namespace engine
