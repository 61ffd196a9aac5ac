#pragma once
// One finger on the screen in the current frame: screen pixels, origin bottom-left.

#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase : int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int32_t fingerId = 0;
  Vector2 position;
  // Movement since the previous frame; zero in the frame the finger began.
  Vector2 deltaPosition;
  // Seconds since the finger's previous frame (unscaled); zero in the frame it began.
  float deltaTime = 0;
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
