/*
 * Steps a wrapped routine under a shared state that other code can change while the driver is
 * suspended.
 */
#include "framework/MyRoutine.h"

#include <utility>

#include "framework/MyDebuger.h"

namespace BrimelFrame {

// The pointers are taken by value, so the coroutine frame keeps both objects alive between
// resumptions.
engine::Routine MyRoutine::Drive(std::shared_ptr<MyRoutine> holder, std::shared_ptr<engine::Routine> runner) {
  using State = RoutineState;
  while (holder->m_State == State::Waitting) co_yield nullptr;
  while (holder->m_State == State::Running) {
    while (holder->m_State == State::Pause) co_yield nullptr;
    const bool advanced = runner && runner->MoveNext();
    if (advanced) {
      co_yield runner->TakeCurrent();
    } else {
      holder->m_State = State::Stop;
    }
    while (holder->m_State == State::Pause) co_yield nullptr;
  }
  MyDebuger::Log("Coroutine over");
}

}  // namespace BrimelFrame
