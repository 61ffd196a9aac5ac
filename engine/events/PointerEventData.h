#pragma once
// One pointer event of the UI event system, handed to the handlers of the element it concerns.
// Handlers may change it (the event system reads some fields back). The event system keeps one per
// pointer across its press, moves and release.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/RaycastResult.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace engine {

struct PointerEventData {
  enum class InputButton : int32_t { Left = 0, Right = 1, Middle = 2 };

  Vector2 position;       // screen position now
  Vector2 delta;          // movement since the last event
  Vector2 pressPosition;  // where the press began
  InputButton button = InputButton::Left;
  int32_t pointerId = -1;  // -1 the left mouse button; touches count from 0
  int32_t clickCount = 0;
  float clickTime = 0;      // unscaled time of the last press
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  Ref<SceneObject> pointerPress;     // the element whose handler got the press
  Ref<SceneObject> rawPointerPress;  // the element under the pointer at the press
  Ref<SceneObject> pointerEnter;     // the element under the pointer
  Ref<SceneObject> lastPress;        // the element pressed before (for the click count)
  Ref<SceneObject> pointerDrag;      // the element being dragged
  Ref<Camera> pressEventCamera;      // the camera of the canvas pressed (empty for an overlay)
  Ref<Camera> enterEventCamera;      // the camera of the canvas under the pointer
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  // The elements the pointer is inside, from the one under it up to the top one.
  std::vector<Ref<SceneObject>> hovered;
};

}  // namespace engine
