/*
 * Turns screen points into hover, press, drag and click events, with one event data object
 * carrying the state from step to step and into the handlers. Each step first ray casts at the new
 * point, then works from the element hit. A press records the pressed and the draggable element,
 * moves act on the draggable one, and a release finishes both and clears them. Moves without a
 * press only update the hover state, and a release without a press does nothing.
 */
#include "engine/ui/SimulatedPointer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {
namespace {

// The nearest element that both objects are in (themselves included), or empty.
Ref<SceneObject> CommonRoot(const Ref<SceneObject>& a, const Ref<SceneObject>& b) {
  if (!a || !b) return {};
  // Walks up from a, comparing each ancestor with all of b's, so the first match is the nearest.
  // Objects in separate hierarchies share none, and the empty result makes the caller's walks run
  // up to the roots.
  for (const Transform* t = a->transform().Raw(); t; t = t->parent().Raw()) {
    for (const Transform* u = b->transform().Raw(); u; u = u->parent().Raw()) {
      if (t == u) return t->sceneObject();
    }
  }
  return {};
}

}  // namespace

Ref<SceneObject> SimulatedPointer::Point(Vector2 screenPoint) {
  // Taken before the position is overwritten, since it is measured from the previous point.
  data_.delta = screenPoint - data_.position;
  data_.position = screenPoint;
  hits_.clear();
  if (const Ref<EventSystem> system = EventSystem::current()) system->RaycastAll(data_, hits_);
  data_.pointerCurrentRaycast = hits_.empty() ? RaycastResult() : hits_.front();
  return data_.pointerCurrentRaycast.gameObject;
}

void SimulatedPointer::EnterAndExit(const Ref<SceneObject>& newEnter) {
  if (!newEnter || !data_.pointerEnter) {
    // Iterates over a copy, so a handler that changes the hovered list cannot invalidate the loop.
    const std::vector<Ref<SceneObject>> hovered = data_.hovered;
    for (const auto& object : hovered) ExecuteEvents::Execute(object, PointerEvent::Exit, data_);
    data_.hovered.clear();
    if (!newEnter) {
      data_.pointerEnter = {};
      data_.enterEventCamera = {};
      return;
    }
  }
  if (data_.pointerEnter == newEnter) return;
  // Only elements below the common ancestor are told. Moving from B to C, both children of A,
  // exits B and enters C while A stays hovered.
  const Ref<SceneObject> common = CommonRoot(data_.pointerEnter, newEnter);
  if (const SceneObject* old = data_.pointerEnter.Get()) {
    for (const Transform* t = old->transform().Raw(); t; t = t->parent().Raw()) {
      const Ref<SceneObject>& object = t->sceneObject();
      if (object == common) break;
      ExecuteEvents::Execute(object, PointerEvent::Exit, data_);
      std::erase(data_.hovered, object);
    }
  }
  // Set between the two walks: exit handlers still see the old element, enter handlers the new
  // one.
  data_.pointerEnter = newEnter;
  data_.enterEventCamera = data_.pointerCurrentRaycast.eventCamera;
  for (const Transform* t = newEnter->transform().Raw(); t; t = t->parent().Raw()) {
    const Ref<SceneObject>& object = t->sceneObject();
    if (object == common) break;
    ExecuteEvents::Execute(object, PointerEvent::Enter, data_);
    data_.hovered.push_back(object);
  }
}

void SimulatedPointer::Press(Vector2 screenPoint) {
  const Ref<SceneObject> current = Point(screenPoint);
  EnterAndExit(current);
  pressed_ = true;
  data_.eligibleForClick = true;
  data_.delta = Vector2::Zero();
  data_.dragging = false;
  data_.useDragThreshold = true;
  data_.pressPosition = screenPoint;
  data_.pointerPressRaycast = data_.pointerCurrentRaycast;
  data_.pressEventCamera = data_.pointerCurrentRaycast.eventCamera;

  Ref<SceneObject> pressed = ExecuteEvents::ExecuteHierarchy(current, PointerEvent::Down, data_);
  if (!pressed) pressed = ExecuteEvents::GetEventHandler(current, PointerEvent::Click);
  const float now = Time::unscaledTime();
  // The time is measured from the previous press, not the first of the series: presses on one
  // element at 0, 0.2 and 0.4 s count 1, 2, 3.
  if (pressed && pressed == data_.lastPress && now - data_.clickTime < kDoubleClickSeconds) {
    ++data_.clickCount;
  } else {
    data_.clickCount = 1;
  }
  data_.clickTime = now;
  data_.pointerPress = pressed;
  data_.rawPointerPress = current;
  data_.pointerDrag = ExecuteEvents::GetEventHandler(current, PointerEvent::Drag);
}

void SimulatedPointer::MoveTo(Vector2 screenPoint) {
  const Ref<SceneObject> current = Point(screenPoint);
  EnterAndExit(current);
  if (!pressed_ || !data_.pointerDrag) return;
  if (!data_.dragging) {
    const Ref<EventSystem> system = EventSystem::current();
    const float threshold = system ? static_cast<float>(system->pixelDragThreshold) : 0.0f;
    // Compares squares to avoid a root. With a threshold of 10, a move of (6, 7) gives 85 < 100
    // and waits, while (6, 8) gives 100 and begins the drag. Without an event system the threshold
    // is 0, so the first move begins it.
    if (data_.useDragThreshold && (screenPoint - data_.pressPosition).SqrMagnitude() < threshold * threshold) return;
    ExecuteEvents::Execute(data_.pointerDrag, PointerEvent::BeginDrag, data_);
    data_.dragging = true;
  }
  // A button pressed inside a draggable list loses its press here: it gets its up now, and the
  // release can no longer click it.
  if (data_.pointerPress != data_.pointerDrag) {
    ExecuteEvents::Execute(data_.pointerPress, PointerEvent::Up, data_);
    data_.eligibleForClick = false;
    data_.lastPress = data_.pointerPress;
    data_.pointerPress = {};
    data_.rawPointerPress = {};
  }
  ExecuteEvents::Execute(data_.pointerDrag, PointerEvent::Drag, data_);
}

void SimulatedPointer::Release(Vector2 screenPoint) {
  if (!pressed_) return;
  const Ref<SceneObject> current = Point(screenPoint);
  // Cleared before any event goes out, so a handler that calls Release again returns at once.
  pressed_ = false;
  ExecuteEvents::Execute(data_.pointerPress, PointerEvent::Up, data_);
  // Looked up from the element under the release, so pressing one child and releasing over another
  // still clicks a parent that handles the click for both.
  const Ref<SceneObject> clickHandler = ExecuteEvents::GetEventHandler(current, PointerEvent::Click);
  if (data_.pointerPress && data_.pointerPress == clickHandler && data_.eligibleForClick) {
    ExecuteEvents::Execute(data_.pointerPress, PointerEvent::Click, data_);
  }
  data_.eligibleForClick = false;
  if (data_.pointerPress) data_.lastPress = data_.pointerPress;
  data_.pointerPress = {};
  data_.rawPointerPress = {};
  // Sent before the dragging flag is cleared, so the handler still sees a drag in progress.
  if (data_.pointerDrag && data_.dragging) ExecuteEvents::Execute(data_.pointerDrag, PointerEvent::EndDrag, data_);
  data_.dragging = false;
  data_.pointerDrag = {};
  // Released somewhere else: everything is left, then the element there entered.
  if (current != data_.pointerEnter) {
    // Leaving everything first means shared ancestors get an exit and a new enter, where a move
    // would have left them hovered.
    EnterAndExit({});
    EnterAndExit(current);
  }
}

void SimulatedPointer::Click(Vector2 screenPoint) {
  Press(screenPoint);
  Release(screenPoint);
}

}  // namespace engine
