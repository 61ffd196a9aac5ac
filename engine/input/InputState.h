#pragma once
// The running world's input: the script of what the devices do and the current frame made from it
// at each input phase. Input reads it; one per world (PerWorld).

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/input/Touch.h"

namespace engine {

class RunningWorld;

class InputState {
 public:
  // Current input of this frame.
  struct Frame {
    Vector2 mousePosition;
    bool buttons[InputScript::kMouseButtons] = {};
    std::set<KeyCode> keys;
    std::vector<Touch> touches;
  };

  static InputState& Current();
  static void AttachTo(const RunningWorld& world, std::shared_ptr<InputState> state);

  InputScript& script() { return script_; }
  const Frame& now() const { return now_; }
  const Frame& before() const { return before_; }

  // The input phase: the script becomes this frame's input. deltaTime is the frame's unscaled
  // length, for the touches' deltaTime.
  void Advance(float deltaTime);

 private:
  void AdvanceTouches(float deltaTime);

  InputScript script_;
  Frame now_;
  Frame before_;
  // The finger that stands in for the primary mouse button, from its start to its end.
  std::optional<int32_t> pointerFinger_;
};

}  // namespace engine
