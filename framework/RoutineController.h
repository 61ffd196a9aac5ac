#pragma once
// Runs a routine on a host component so that it can be paused, resumed, stopped and restarted from
// outside. The first step of the wrapped routine runs inside Start; Restart goes on from where the
// routine stopped (a routine cannot go back to its beginning: hand a new one to UpdateIErunner while
// stopped). Deactivating or destroying the host ends the driving routine and leaves the state as it
// was.
//
// Start while a driving routine still runs stops that one first, so the wrapped routine never
// advances twice a frame. After Destoy every operation does nothing and the state reads Stop.

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/scene/Behaviour.h"
#include "framework/MyRoutine.h"

namespace BrimelFrame {

class RoutineController {
 public:
  RoutineController(engine::Ref<engine::Behaviour> host, engine::Routine runner);
  RoutineController(const RoutineController&) = delete;
  RoutineController& operator=(const RoutineController&) = delete;

  // The number of controllers made.
  static int32_t Id() { return s_id; }
  static void SetId(int32_t value) { s_id = value; }

  // Raises NullReferenceError when the host is destroyed.
  void Start();
  void Pause();
  void Resume();
  void Stop();
  void Restart();
  MyRoutine::RoutineState RunState() const;
  // Only while stopped; otherwise a warning and false, and the routine is kept.
  bool UpdateIErunner(engine::Routine runner);
  void Destoy();

 private:
  static inline int32_t s_id = 0;

  engine::Ref<engine::Behaviour> m_host;
  std::shared_ptr<MyRoutine> m_myRoutine = std::make_shared<MyRoutine>();
  // Shared with the driving routine, which may outlive a Destoy made from inside a step.
  std::shared_ptr<engine::Routine> m_runner;
  engine::RoutineHandle m_routine;
};

}  // namespace BrimelFrame
