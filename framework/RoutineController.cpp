/*
 * The controller and its driving routine share one state record: Start passes that record and the
 * runner to MyRoutine::Drive, and Pause, Resume and Stop write into it afterwards. Destoy drops
 * the record, and each operation tests for it first.
 */
#include "framework/RoutineController.h"

#include <utility>

#include "framework/MyDebuger.h"

namespace BrimelFrame {

using State = MyRoutine::RoutineState;

RoutineController::RoutineController(engine::Ref<engine::Behaviour> host, engine::Routine runner)
    : m_host(std::move(host)), m_runner(std::make_shared<engine::Routine>(std::move(runner))) {
  ++s_id;
}

void RoutineController::Start() {
  if (!m_myRoutine) return;
  // Dereferenced before anything changes, so the error for a destroyed host leaves state and
  // handle untouched.
  engine::Behaviour& host = *m_host;
  if (m_routine.IsRunning()) host.StopRoutine(m_routine);
  // Set before StartRoutine because the first step runs inside that call and may read the state.
  m_myRoutine->m_State = State::Running;
  m_routine = host.StartRoutine(MyRoutine::Drive(m_myRoutine, m_runner));
}

void RoutineController::Pause() {
  if (m_myRoutine) m_myRoutine->m_State = State::Pause;
}

void RoutineController::Resume() {
  if (m_myRoutine) m_myRoutine->m_State = State::Running;
}

void RoutineController::Stop() {
  if (!m_myRoutine) return;
  m_myRoutine->m_State = State::Stop;
  // A destroyed host took its routines with it.
  if (engine::Behaviour* host = m_host.Get(); host && m_routine) host->StopRoutine(m_routine);
}

void RoutineController::Restart() {
  Stop();
  Start();
}

MyRoutine::RoutineState RoutineController::RunState() const { return m_myRoutine ? m_myRoutine->m_State : State::Stop; }

bool RoutineController::UpdateIErunner(engine::Routine runner) {
  if (!m_myRoutine) return false;
  if (m_myRoutine->m_State != State::Stop) {
    MyDebuger::LogWarning("请等待当前协程停止后 再替换运行的协程");
    return false;
  }
  // A fresh shared object, so a driver still holding the old runner keeps it intact.
  m_runner = std::make_shared<engine::Routine>(std::move(runner));
  return true;
}

void RoutineController::Destoy() {
  // Must come first: Stop needs the record and the host.
  Stop();
  m_host.Reset();
  m_myRoutine.reset();
  m_runner.reset();
  m_routine = {};
}

}  // namespace BrimelFrame
