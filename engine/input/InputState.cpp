#include "engine/input/InputState.h"

#include <algorithm>

#include "engine/core/FrameClock.h"
#include "engine/core/PerWorld.h"
#include "engine/core/PhaseHooks.h"
#include "engine/core/RunningWorld.h"

namespace engine {

InputState& InputState::Current() { return PerWorld<InputState>::Get(); }

void InputState::AttachTo(const RunningWorld& world, std::shared_ptr<InputState> state) {
  FrameClock* clock = &world.clock();
  // The hook shares the state, so it lives as long as the world's hooks.
  world.hooks().Add(FramePhase::Input, [state, clock] { state->Advance(clock->unscaledDeltaTime()); });
}

void InputState::Advance(float deltaTime) {
  before_ = now_;
  now_.mousePosition = script_.mousePosition_;
  std::copy(std::begin(script_.mouseButtons_), std::end(script_.mouseButtons_), std::begin(now_.buttons));
  now_.keys = script_.keys_;
  AdvanceTouches(deltaTime);

  // The first finger down is the pointer too: its position is the mouse position and while it is
  // down the primary button is held. The mouse stays where the finger left it.
  if (!pointerFinger_) {
    for (const Touch& touch : now_.touches) {
      if (touch.phase == TouchPhase::Began) {
        pointerFinger_ = touch.fingerId;
        break;
      }
    }
  }
  if (pointerFinger_) {
    auto finger = std::find_if(now_.touches.begin(), now_.touches.end(),
                               [this](const Touch& touch) { return touch.fingerId == *pointerFinger_; });
    if (finger != now_.touches.end()) {
      script_.mousePosition_ = finger->position;
      now_.mousePosition = finger->position;
      const bool lifted = finger->phase == TouchPhase::Ended || finger->phase == TouchPhase::Canceled;
      if (!lifted) now_.buttons[0] = true;
      if (lifted) pointerFinger_.reset();
    } else {
      pointerFinger_.reset();
    }
  }
}

void InputState::AdvanceTouches(float deltaTime) {
  std::vector<Touch> touches;
  std::vector<int32_t> gone;
  auto& fingers = script_.fingers_;
  for (InputScript::Finger& finger : fingers) {
    Touch touch;
    touch.fingerId = finger.id;
    touch.position = finger.position;
    if (!finger.seen) {
      touch.phase = TouchPhase::Began;
      finger.seen = true;
    } else {
      auto last = std::find_if(now_.touches.begin(), now_.touches.end(),
                               [&finger](const Touch& t) { return t.fingerId == finger.id; });
      const Vector2 previous = last != now_.touches.end() ? last->position : finger.position;
      touch.deltaPosition = finger.position - previous;
      touch.deltaTime = deltaTime;
      const bool moved = finger.position.x != previous.x || finger.position.y != previous.y;
      switch (finger.lift) {
        case InputScript::Lift::Ended: touch.phase = TouchPhase::Ended; break;
        case InputScript::Lift::Canceled: touch.phase = TouchPhase::Canceled; break;
        case InputScript::Lift::None: touch.phase = moved ? TouchPhase::Moved : TouchPhase::Stationary; break;
      }
      if (finger.lift != InputScript::Lift::None) gone.push_back(finger.id);
    }
    touches.push_back(touch);
  }
  // A finger reported as ended or cancelled is gone from the next frame on.
  std::erase_if(fingers, [&gone](const InputScript::Finger& finger) {
    return std::find(gone.begin(), gone.end(), finger.id) != gone.end();
  });
  now_.touches = std::move(touches);
}

}  // namespace engine
