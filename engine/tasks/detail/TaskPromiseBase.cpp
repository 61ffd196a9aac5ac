/*
 * Settles a task's shared state when its coroutine frame ends: completed at the final suspend,
 * abandoned if destroyed earlier.
 */
#include "engine/tasks/detail/TaskPromiseBase.h"

namespace engine::tasks::detail {

std::suspend_never TaskPromiseBase::final_suspend() noexcept {
  auto waiters = state_->Complete();
  for (auto& waiter : waiters) waiter.Resume();
  return {};
}

TaskPromiseBase::~TaskPromiseBase() {
  if (!state_->IsCompleted()) state_->Abandon();
}

}  // namespace engine::tasks::detail
