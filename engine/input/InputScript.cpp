/*
 * Records device changes for InputState to read at its next Advance. Buttons and keys are plain
 * held states, so a press and release between two phases leave no trace. Fingers are list entries
 * that a lift only marks; InputState erases them after reporting the end.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <string>

#include "support/lang/Exceptions.h"

namespace engine {

void InputScript::SetMouseButton(int32_t button, bool held) {
  if (button < 0 || button >= kMouseButtons) {
    throw support::lang::ArgumentOutOfRangeError("invalid mouse button " + std::to_string(button));
  }
  mouseButtons_[button] = held;
}

void InputScript::SetKey(KeyCode key, bool held) {
  if (held) {
    keys_.insert(key);
  } else {
    keys_.erase(key);
  }
}

// A finger marked as lifted no longer matches, so moving it or ending it twice throws. The
// reference points into fingers_, so it must not be kept across a BeginTouch.
InputScript::Finger& InputScript::Down(int32_t fingerId) {
  auto it = std::find_if(fingers_.begin(), fingers_.end(),
                         [fingerId](const Finger& finger) { return finger.id == fingerId && finger.lift == Lift::None; });
  if (it == fingers_.end()) throw support::lang::ArgumentError("finger " + std::to_string(fingerId) + " is not down");
  return *it;
}

void InputScript::BeginTouch(int32_t fingerId, Vector2 position) {
  // A finger lifted since the last input phase stays listed until that phase reports its end, so
  // one id never shows twice in a frame.
  const bool listed = std::any_of(fingers_.begin(), fingers_.end(), [fingerId](const Finger& finger) { return finger.id == fingerId; });
  if (listed) throw support::lang::ArgumentError("finger " + std::to_string(fingerId) + " is already down");
  // With seen false the next Advance reports Began, even if the finger has been lifted by then.
  fingers_.push_back({fingerId, position, Lift::None, false});
}

void InputScript::MoveTouch(int32_t fingerId, Vector2 position) { Down(fingerId).position = position; }
void InputScript::EndTouch(int32_t fingerId) { Down(fingerId).lift = Lift::Ended; }
void InputScript::CancelTouch(int32_t fingerId) { Down(fingerId).lift = Lift::Canceled; }

}  // namespace engine
