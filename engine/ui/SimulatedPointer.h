#pragma once
// One pointer driven by tests (and by input code), as the engine's input module drives the mouse:
// it ray casts through the current event system at each step and delivers the pointer events.
//   Press    enter/exit as the pointer moved; down to the first element up from the topmost hit
//            that handles it (the pressed element; when none handles down, the one that would
//            handle a click); the click count grows for presses on the same element within 0.3 s
//   MoveTo   enter/exit; a drag begins once the pointer is pressed and has moved the event
//            system's drag threshold from the press (up goes to a pressed element that is not the
//            dragged one, which then cannot be clicked); then drag
//   Release  up to the pressed element; click to it when the release is over the element that
//            would take a click there and nothing cancelled the click; end of drag; then, when the
//            pointer is over another element than before, exit from all and enter there
// Without an event system nothing is hit; the events still go to what was pressed.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/PointerEventData.h"
#include "engine/events/RaycastResult.h"
#include "engine/math/Vector2.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class SimulatedPointer {
 public:
  static constexpr float kDoubleClickSeconds = 0.3f;

  explicit SimulatedPointer(int32_t pointerId = -1) { data_.pointerId = pointerId; }

  void Press(Vector2 screenPoint);
  void MoveTo(Vector2 screenPoint);
  void Release(Vector2 screenPoint);
  void Release() { Release(data_.position); }
  // Press and release at one point.
  void Click(Vector2 screenPoint);

  bool pressed() const { return pressed_; }
  PointerEventData& data() { return data_; }
  const PointerEventData& data() const { return data_; }

 private:
  // Moves to the point and ray casts there; the topmost hit's element, or empty.
  Ref<SceneObject> Point(Vector2 screenPoint);
  void EnterAndExit(const Ref<SceneObject>& newEnter);

  PointerEventData data_;
  bool pressed_ = false;
  std::vector<RaycastResult> hits_;
};

}  // namespace engine
