/*
 * Finds the components of one object that derive from a given receiver class and calls one method
 * on each, counting those that took the event. The public methods choose the receiver class and
 * the method. DeliverPointer and DeliverToAll fix the reach and count a finished call as taken;
 * animation events go straight to Deliver and let the receiver decide. Deliver holds the liveness
 * checks, the memory guard and the exception handling, so all events share them. Static
 * initialization also hands the particle stop delivery to ParticleSystem.
 */
#include "engine/events/EventDelivery.h"

#include <exception>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/RunningWorld.h"
#include "engine/events/ObjectMessages.h"
#include "engine/events/PointerHandlers.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/LifeCycle.h"

namespace engine {
namespace {

// ActiveAndEnabled leaves out a Behaviour that is not active and enabled; Every makes no such
// test. Both still need the object to be active in hierarchy.
enum class Reach { ActiveAndEnabled, Every };

// Calls call(receiver) on each component that is a Receiver; call returns whether it took the event.
template <class Receiver, class Call>
int32_t Deliver(const Ref<SceneObject>& target, Reach reach, Call&& call) {
  SceneObject* object = target.Get();
  if (!object || !object->activeInHierarchy()) return 0;
  // Keeps objects destroyed by a receiver in memory until the delivery is over.
  std::optional<LifeCycle::Guard> guard;
  // Without a running world there is no life cycle to guard, so the optional stays empty. When
  // set, the guard is released on return, after the last receiver has run.
  if (const RunningWorld* world = RunningWorld::Find()) guard.emplace(world->lifeCycle());
  int32_t reached = 0;
  for (const Ref<Component>& component : object->GetComponents<Component>()) {
    // Checked before each component because the previous receiver may have destroyed or
    // deactivated the object. If the first of three receivers deactivates it, the result is 1 and
    // the other two are not called.
    if (!object->IsAlive() || !object->activeInHierarchy()) break;
    Component* live = component.Get();
    // A component that no longer resolves is skipped and the loop goes on, while losing the object
    // ends it.
    if (!live) continue;
    auto* receiver = dynamic_cast<Receiver*>(live);
    if (!receiver) continue;
    if (reach == Reach::ActiveAndEnabled) {
      const auto* behaviour = dynamic_cast<const Behaviour*>(live);
      // A receiver that is not a Behaviour has no enabled state to ask for here, so it passes.
      if (behaviour && !behaviour->isActiveAndEnabled()) continue;
    }
    try {
      if (call(*receiver)) ++reached;
    } catch (const std::exception& e) {
      // A receiver that throws still counts as reached. Three receivers that take, throw and
      // decline give 2.
      ++reached;
      Log::Error(e.what(), live);
    } catch (...) {
      ++reached;
      Log::Error("unknown exception in an event handler", live);
    }
  }
  return reached;
}

// Counts a message as taken once it returns, even when it ran an empty default: a component that
// derives from MouseMessages and overrides only OnMouseUp still adds 1 to the result of MouseDown.
template <class Receiver, class Call>
int32_t DeliverToAll(const Ref<SceneObject>& target, Call&& call) {
  return Deliver<Receiver>(target, Reach::Every, [&call](Receiver& receiver) {
    call(receiver);
    return true;
  });
}

template <class Handler, class Call>
int32_t DeliverPointer(const Ref<SceneObject>& target, Call&& call) {
  return Deliver<Handler>(target, Reach::ActiveAndEnabled, [&call](Handler& handler) {
    call(handler);
    return true;
  });
}

}  // namespace

// The handlers share one eventData, so a change made by one is seen by the next and by the caller.
int32_t EventDelivery::PointerDown(const Ref<SceneObject>& target, PointerEventData& eventData) {
  return DeliverPointer<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(eventData); });
}

int32_t EventDelivery::PointerUp(const Ref<SceneObject>& target, PointerEventData& eventData) {
  return DeliverPointer<IPointerUpHandler>(target, [&](IPointerUpHandler& h) { h.OnPointerUp(eventData); });
}

int32_t EventDelivery::PointerClick(const Ref<SceneObject>& target, PointerEventData& eventData) {
  return DeliverPointer<IPointerClickHandler>(target, [&](IPointerClickHandler& h) { h.OnPointerClick(eventData); });
}

int32_t EventDelivery::PointerEnter(const Ref<SceneObject>& target, PointerEventData& eventData) {
  return DeliverPointer<IPointerEnterHandler>(target, [&](IPointerEnterHandler& h) { h.OnPointerEnter(eventData); });
}

int32_t EventDelivery::PointerExit(const Ref<SceneObject>& target, PointerEventData& eventData) {
  return DeliverPointer<IPointerExitHandler>(target, [&](IPointerExitHandler& h) { h.OnPointerExit(eventData); });
}

int32_t EventDelivery::BeginDrag(const Ref<SceneObject>& target, PointerEventData& eventData) {
  return DeliverPointer<IBeginDragHandler>(target, [&](IBeginDragHandler& h) { h.OnBeginDrag(eventData); });
}

int32_t EventDelivery::Drag(const Ref<SceneObject>& target, PointerEventData& eventData) {
  return DeliverPointer<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(eventData); });
}

int32_t EventDelivery::EndDrag(const Ref<SceneObject>& target, PointerEventData& eventData) {
  return DeliverPointer<IEndDragHandler>(target, [&](IEndDragHandler& h) { h.OnEndDrag(eventData); });
}

int32_t EventDelivery::MouseDown(const Ref<SceneObject>& target) {
  return DeliverToAll<MouseMessages>(target, [](MouseMessages& m) { m.OnMouseDown(); });
}

int32_t EventDelivery::MouseUp(const Ref<SceneObject>& target) {
  return DeliverToAll<MouseMessages>(target, [](MouseMessages& m) { m.OnMouseUp(); });
}

// Tells the components of target only; informing the object of the other collider takes a second
// call with the roles swapped.
int32_t EventDelivery::TriggerEnter(const Ref<SceneObject>& target, const Ref<Collider>& other) {
  return DeliverToAll<TriggerMessages>(target, [&](TriggerMessages& m) { m.OnTriggerEnter(other); });
}

int32_t EventDelivery::TriggerStay(const Ref<SceneObject>& target, const Ref<Collider>& other) {
  return DeliverToAll<TriggerMessages>(target, [&](TriggerMessages& m) { m.OnTriggerStay(other); });
}

int32_t EventDelivery::TriggerExit(const Ref<SceneObject>& target, const Ref<Collider>& other) {
  return DeliverToAll<TriggerMessages>(target, [&](TriggerMessages& m) { m.OnTriggerExit(other); });
}

int32_t EventDelivery::TriggerEnter2D(const Ref<SceneObject>& target, const Ref<Collider2D>& other) {
  return DeliverToAll<Trigger2DMessages>(target, [&](Trigger2DMessages& m) { m.OnTriggerEnter2D(other); });
}

int32_t EventDelivery::CollisionEnter(const Ref<SceneObject>& target, const Collision& collision) {
  return DeliverToAll<CollisionMessages>(target, [&](CollisionMessages& m) { m.OnCollisionEnter(collision); });
}

int32_t EventDelivery::CollisionStay(const Ref<SceneObject>& target, const Collision& collision) {
  return DeliverToAll<CollisionMessages>(target, [&](CollisionMessages& m) { m.OnCollisionStay(collision); });
}

int32_t EventDelivery::CollisionExit(const Ref<SceneObject>& target, const Collision& collision) {
  return DeliverToAll<CollisionMessages>(target, [&](CollisionMessages& m) { m.OnCollisionExit(collision); });
}

// Its address is passed to InstallStoppedDelivery below, so a change of signature must fit there
// too.
int32_t EventDelivery::ParticleSystemStopped(const Ref<SceneObject>& target) {
  return DeliverToAll<ParticleMessages>(target, [](ParticleMessages& m) { m.OnParticleSystemStopped(); });
}

namespace {
// A particle system whose stop action is Callback reports its stop through this delivery.
const bool stoppedDeliveryInstalled =
    (ParticleSystem::InstallStoppedDelivery(&EventDelivery::ParticleSystemStopped), true);
}  // namespace

int32_t EventDelivery::ParticleTrigger(const Ref<SceneObject>& target) {
  return DeliverToAll<ParticleMessages>(target, [](ParticleMessages& m) { m.OnParticleTrigger(); });
}

// Every receiver is asked, even after one has taken the name, so two takers give 2; a result of 0
// means that none took it.
int32_t EventDelivery::AnimationEvent(const Ref<SceneObject>& target, std::string_view functionName,
                                      const AnimationEventArgument& argument) {
  return Deliver<AnimationEventReceiver>(target, Reach::Every, [&](AnimationEventReceiver& receiver) {
    return receiver.ReceiveAnimationEvent(functionName, argument);
  });
}

}  // namespace engine
