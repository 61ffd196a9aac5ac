#pragma once
// The state of a controlled routine and the driving routine that wraps the caller's routine: it
// looks at the state before and after every step of the wrapped one, so a pause or a stop takes
// effect between steps, never inside one.

#include <cstdint>
#include <memory>

#include "engine/core/Routine.h"

namespace BrimelFrame {

class MyRoutine {
 public:
  enum class RoutineState : int32_t { Waitting = 0, Running = 1, Pause = 2, Stop = 3 };

  RoutineState m_State = RoutineState::Stop;

  // While Waitting, waits; while Running, advances the wrapped routine one step a resumption and
  // yields what it yielded (so its waits still apply), waiting frame by frame while paused; when it
  // ends (or there is none) the state becomes Stop. Then the info line "Coroutine over".
  static engine::Routine Drive(std::shared_ptr<MyRoutine> holder, std::shared_ptr<engine::Routine> runner);
};

}  // namespace BrimelFrame
