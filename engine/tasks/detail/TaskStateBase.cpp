#include "engine/tasks/detail/TaskStateBase.h"

#include <string>

#include "engine/core/Log.h"
#include "support/lang/ExceptionText.h"
#include "support/lang/Exceptions.h"

namespace engine::tasks::detail {

std::vector<ParkedCoroutine> TaskStateBase::Complete() {
  completed_ = true;
  // An awaiter already waiting receives the failure at its await.
  if (error_ && !waiters_.empty()) observed_ = true;
  if (forgotten_) LogIfUnobserved();
  return std::move(waiters_);
}

void TaskStateBase::Abandon() noexcept {
  abandoned_ = true;
  // Freeing a waiter may free further frames that touch this state; work on a detached list.
  auto waiters = std::move(waiters_);
  waiters_.clear();
  waiters.clear();
}

void TaskStateBase::AddWaiter(std::coroutine_handle<> waiter) {
  if (abandoned_) throw support::lang::InvalidOperationError("the awaited task can no longer complete");
  waiters_.reserve(waiters_.size() + 1);  // so that taking ownership below cannot fail
  waiters_.emplace_back(waiter);
}

void TaskStateBase::RethrowIfFaulted() {
  if (!error_) return;
  observed_ = true;
  std::rethrow_exception(error_);
}

void TaskStateBase::Forget() {
  forgotten_ = true;
  if (completed_) LogIfUnobserved();
}

void TaskStateBase::LogIfUnobserved() noexcept {
  if (!error_ || observed_ || logged_) return;
  logged_ = true;
  try {
    engine::Log::Error(support::lang::ExceptionText(error_, "unknown exception in a forgotten task"));
  } catch (...) {
    // The log itself failed; a forgotten task must never take the process down.
  }
}

}  // namespace engine::tasks::detail
