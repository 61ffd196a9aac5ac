#pragma once
// Pointer events by kind, for the parts of the event system that choose their receiver: the
// receiver of an event at an element is the element itself or its nearest ancestor with an active
// and enabled handler for the event.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/events/PointerEventData.h"
#include "engine/scene/SceneObject.h"

namespace engine {

enum class PointerEvent : int32_t { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag };

class ExecuteEvents {
 public:
  static bool CanHandle(const SceneObject& object, PointerEvent event);
  // The element or its nearest ancestor that handles the event; empty when none does.
  static Ref<SceneObject> GetEventHandler(const Ref<SceneObject>& start, PointerEvent event);
  // Delivers to the element's own handlers; how many took it.
  static int32_t Execute(const Ref<SceneObject>& target, PointerEvent event, PointerEventData& eventData);
  // Delivers to GetEventHandler(start) and returns it (empty when nothing handled the event).
  static Ref<SceneObject> ExecuteHierarchy(const Ref<SceneObject>& start, PointerEvent event,
                                           PointerEventData& eventData);
};

}  // namespace engine
