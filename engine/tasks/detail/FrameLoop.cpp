/*
 * Finds the current scheduler and queues a waiter's resumption on it.
 */
#include "engine/tasks/detail/FrameLoop.h"

#include "support/lang/Exceptions.h"

namespace engine::tasks::detail {

engine::Scheduler& FrameLoop::Running() {
  auto* scheduler = engine::Scheduler::Current();
  if (!scheduler) throw support::lang::InvalidOperationError("no frame loop is running");
  return *scheduler;
}

void FrameLoop::ResumeNextFrame(ParkedCoroutine waiter) {
  auto* scheduler = engine::Scheduler::Current();
  if (!scheduler) {
    waiter.Resume();
    return;
  }
  // Sharing keeps the callback copyable although ParkedCoroutine is move-only; when the last copy
  // goes uncalled, the frame is destroyed.
  auto parked = std::make_shared<ParkedCoroutine>(std::move(waiter));
  scheduler->Wake([parked] { parked->Resume(); });
}

}  // namespace engine::tasks::detail
