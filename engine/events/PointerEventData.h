#pragma once
// One pointer event of the UI event system, handed to the handlers of the element it concerns.
// Handlers may change it (the event system reads some fields back).

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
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
  Ref<SceneObject> pointerPress;  // the element that got the press
  Ref<SceneObject> pointerEnter;  // the element under the pointer
};

}  // namespace engine
