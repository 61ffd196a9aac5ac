#pragma once
// What the devices do, as tests and the host program script it: where the mouse is, which mouse
// buttons and keys are held, which fingers touch the screen. A change becomes current input at the
// world's next input phase (Input reads the current frame), so "this frame" flags hold for
// exactly one frame: press a key, step, and the key reads as pressed this frame; step again and it
// reads as held.
//
// Fingers are listed in the order they began. A finger that begins and ends before the same input
// phase still shows one frame as began and the next as ended, so a tap between two frames is seen.

#include <cstdint>
#include <set>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

class InputScript {
 public:
  static constexpr int32_t kMouseButtons = 7;

  void SetMousePosition(Vector2 position) { mousePosition_ = position; }
  // Buttons 0 to 6 (0 primary, 1 secondary, 2 middle); another raises ArgumentOutOfRangeError.
  void SetMouseButton(int32_t button, bool held);
  void PressMouseButton(int32_t button) { SetMouseButton(button, true); }
  void ReleaseMouseButton(int32_t button) { SetMouseButton(button, false); }
  void SetKey(KeyCode key, bool held);
  void PressKey(KeyCode key) { SetKey(key, true); }
  void ReleaseKey(KeyCode key) { SetKey(key, false); }

  // ArgumentError for a finger that is still listed (begin: down, or lifted and not yet reported
  // as ended) or not down (the others).
  void BeginTouch(int32_t fingerId, Vector2 position);
  void MoveTouch(int32_t fingerId, Vector2 position);
  void EndTouch(int32_t fingerId);
  void CancelTouch(int32_t fingerId);

 private:
  friend class InputState;

  enum class Lift { None, Ended, Canceled };
  struct Finger {
    int32_t id = 0;
    Vector2 position;
    Lift lift = Lift::None;
    bool seen = false;  // has been current input at least once
  };

  Finger& Down(int32_t fingerId);

  Vector2 mousePosition_;
  bool mouseButtons_[kMouseButtons] = {};
  std::set<KeyCode> keys_;
  std::vector<Finger> fingers_;
};

}  // namespace engine
