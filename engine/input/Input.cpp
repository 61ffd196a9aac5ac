/*
 * Answers input queries from the two frames that InputState keeps, now and before. Held state
 * reads now alone, while a down or up is a difference between the two, so it reads the same
 * however often it is asked until the next InputState::Advance. Nothing is stored here.
 */
#include "engine/input/Input.h"

#include <string>

#include "engine/input/InputState.h"
#include "support/lang/Exceptions.h"

namespace engine {
namespace {

// Guards the fixed arrays in InputState::Frame: -1 or 7 would index outside their seven entries.
int32_t CheckedButton(int32_t button) {
  if (button < 0 || button >= InputScript::kMouseButtons) {
    throw support::lang::ArgumentOutOfRangeError("invalid mouse button " + std::to_string(button));
  }
  return button;
}

const InputState& State() { return InputState::Current(); }

}  // namespace

Vector3 Input::mousePosition() { return State().now().mousePosition; }

bool Input::GetMouseButtonDown(int32_t button) {
  const int32_t b = CheckedButton(button);
  // For a button that is up, held, held over three frames this gives false, true, false.
  return State().now().buttons[b] && !State().before().buttons[b];
}

bool Input::GetMouseButton(int32_t button) { return State().now().buttons[CheckedButton(button)]; }

bool Input::GetMouseButtonUp(int32_t button) {
  const int32_t b = CheckedButton(button);
  return !State().now().buttons[b] && State().before().buttons[b];
}

int32_t Input::touchCount() { return static_cast<int32_t>(State().now().touches.size()); }

Touch Input::GetTouch(int32_t index) {
  const auto& touches = State().now().touches;
  if (index < 0 || static_cast<size_t>(index) >= touches.size()) {
    throw support::lang::ArgumentOutOfRangeError("no touch at index " + std::to_string(index));
  }
  return touches[static_cast<size_t>(index)];
}

std::vector<Touch> Input::touches() { return State().now().touches; }

bool Input::GetKeyDown(KeyCode key) { return State().now().keys.contains(key) && !State().before().keys.contains(key); }
bool Input::GetKey(KeyCode key) { return State().now().keys.contains(key); }
bool Input::GetKeyUp(KeyCode key) { return !State().now().keys.contains(key) && State().before().keys.contains(key); }

// Mouse buttons count as keys, so a finger standing in for button 0 makes this true too.
bool Input::anyKey() {
  for (bool held : State().now().buttons) {
    if (held) return true;
  }
  return !State().now().keys.empty();
}

bool Input::anyKeyDown() {
  for (int32_t b = 0; b < InputScript::kMouseButtons; ++b) {
    if (GetMouseButtonDown(b)) return true;
  }
  // Looks for a new key rather than a change from none: with A held, pressing B still gives true.
  for (KeyCode key : State().now().keys) {
    if (!State().before().keys.contains(key)) return true;
  }
  return false;
}

InputScript& Input::Script() { return InputState::Current().script(); }

}  // namespace engine
