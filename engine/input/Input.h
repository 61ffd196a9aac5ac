#pragma once
// This frame's input, as the world's input phase made it from the script (InputScript): pointer,
// mouse buttons, touches and keys. "Down" and "up" hold for exactly the one frame in which a button
// or key went down or up. The first finger on the screen also moves the pointer and holds the
// primary button while it is down, as a phone's engine does. Without a world nothing is pressed.

#include <cstdint>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

namespace engine {

class Input {
 public:
  // Screen pixels, origin bottom-left; z is 0.
  static Vector3 mousePosition();
  // Buttons 0 to 6; another raises ArgumentOutOfRangeError.
  static bool GetMouseButtonDown(int32_t button);
  static bool GetMouseButton(int32_t button);
  static bool GetMouseButtonUp(int32_t button);

  // Touches of this frame in the order their fingers began, including those that ended or were
  // cancelled in it.
  static int32_t touchCount();
  // ArgumentOutOfRangeError for an index outside [0, touchCount).
  static Touch GetTouch(int32_t index);
  static std::vector<Touch> touches();

  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();

  // The devices' script for the coming frames (tests, the host program).
  static InputScript& Script();
};

}  // namespace engine
