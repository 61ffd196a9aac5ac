/*
 * Chooses the object that receives a pointer event and passes the event on to EventDelivery.
 * CanHandle judges a single object, GetEventHandler climbs the parents until one passes that test,
 * and ExecuteHierarchy joins the climb to Execute. Execute does no climbing of its own, so callers
 * wanting an ancestor to receive the event search first.
 */
#include "engine/ui/ExecuteEvents.h"

#include "engine/events/EventDelivery.h"
#include "engine/events/PointerHandlers.h"
#include "engine/scene/Behaviour.h"

namespace engine {
namespace {

template <class Handler>
bool HasHandler(const SceneObject& object) {
  for (const auto& component : object.GetComponents<Component>()) {
    // A cast across the class hierarchy: the component counts when its class also derives from
    // Handler.
    if (!dynamic_cast<const Handler*>(component.Raw())) continue;
    const auto* behaviour = dynamic_cast<const Behaviour*>(component.Raw());
    // A component that is not a Behaviour counts without an enabled check. A disabled one is
    // passed over, and a later component may still qualify.
    if (!behaviour || behaviour->isActiveAndEnabled()) return true;
  }
  return false;
}

}  // namespace

bool ExecuteEvents::CanHandle(const SceneObject& object, PointerEvent event) {
  // An inactive object fails for every event, so the climb in GetEventHandler moves on to its
  // parent.
  if (!object.IsAlive() || !object.activeInHierarchy()) return false;
  switch (event) {
    case PointerEvent::Enter:
      return HasHandler<IPointerEnterHandler>(object);
    case PointerEvent::Exit:
      return HasHandler<IPointerExitHandler>(object);
    case PointerEvent::Down:
      return HasHandler<IPointerDownHandler>(object);
    case PointerEvent::Up:
      return HasHandler<IPointerUpHandler>(object);
    case PointerEvent::Click:
      return HasHandler<IPointerClickHandler>(object);
    case PointerEvent::BeginDrag:
      return HasHandler<IBeginDragHandler>(object);
    case PointerEvent::Drag:
      return HasHandler<IDragHandler>(object);
    case PointerEvent::EndDrag:
      return HasHandler<IEndDragHandler>(object);
  }
  // Reached only by a value outside the enumeration, as each named kind returns above.
  return false;
}

Ref<SceneObject> ExecuteEvents::GetEventHandler(const Ref<SceneObject>& start, PointerEvent event) {
  const SceneObject* object = start.Get();
  if (!object) return {};
  // The start is tested first: a click on a label without a click handler, inside an enabled
  // button, returns the button's object.
  for (const Transform* t = object->transform().Raw(); t; t = t->parent().Raw()) {
    const Ref<SceneObject>& candidate = t->sceneObject();
    if (CanHandle(*candidate, event)) return candidate;
  }
  return {};
}

int32_t ExecuteEvents::Execute(const Ref<SceneObject>& target, PointerEvent event, PointerEventData& eventData) {
  switch (event) {
    case PointerEvent::Enter:
      return EventDelivery::PointerEnter(target, eventData);
    case PointerEvent::Exit:
      return EventDelivery::PointerExit(target, eventData);
    case PointerEvent::Down:
      return EventDelivery::PointerDown(target, eventData);
    case PointerEvent::Up:
      return EventDelivery::PointerUp(target, eventData);
    case PointerEvent::Click:
      return EventDelivery::PointerClick(target, eventData);
    case PointerEvent::BeginDrag:
      return EventDelivery::BeginDrag(target, eventData);
    case PointerEvent::Drag:
      return EventDelivery::Drag(target, eventData);
    case PointerEvent::EndDrag:
      return EventDelivery::EndDrag(target, eventData);
  }
  return 0;
}

Ref<SceneObject> ExecuteEvents::ExecuteHierarchy(const Ref<SceneObject>& start, PointerEvent event,
                                                 PointerEventData& eventData) {
  Ref<SceneObject> handler = GetEventHandler(start, event);
  // The count from Execute is dropped; the object returned is the one chosen before delivery.
  if (handler) Execute(handler, event, eventData);
  return handler;
}

}  // namespace engine
