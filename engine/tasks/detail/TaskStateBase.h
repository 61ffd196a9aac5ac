#pragma once
// What a task and everyone awaiting it share: completion, the failure, the waiting coroutines and
// the fire-and-forget bookkeeping. The typed value lives in TaskState<T>.

#include <coroutine>
#include <exception>
#include <vector>

#include "engine/tasks/detail/ParkedCoroutine.h"

namespace engine::tasks::detail {

class TaskStateBase {
 public:
  TaskStateBase() = default;
  TaskStateBase(const TaskStateBase&) = delete;
  TaskStateBase& operator=(const TaskStateBase&) = delete;

  bool IsCompleted() const { return completed_; }
  bool IsFaulted() const { return completed_ && error_ != nullptr; }
  // The producer went away before finishing (its frame was freed with the frame loop, or its
  // completion source was dropped): the task can never complete.
  bool IsAbandoned() const { return abandoned_; }

  // Stores the failure; Complete() publishes it.
  void Fail(std::exception_ptr error) { error_ = std::move(error); }
  // Marks the task done and hands back the waiters to resume, in the order they came.
  std::vector<ParkedCoroutine> Complete();
  // Frees the waiters without resuming them.
  void Abandon() noexcept;

  // Takes ownership of an awaiting coroutine; raises InvalidOperationError on an abandoned task
  // (the coroutine is then untouched, so the error reaches it at its await).
  void AddWaiter(std::coroutine_handle<> waiter);
  // Rethrows the failure, if any, to someone who looks at it.
  void RethrowIfFaulted();
  // Nobody will look: a failure not seen by an awaiter goes to the engine's error log, once.
  void Forget();

 private:
  void LogIfUnobserved() noexcept;

  std::exception_ptr error_;
  std::vector<ParkedCoroutine> waiters_;
  bool completed_ = false;
  bool abandoned_ = false;
  bool forgotten_ = false;
  bool observed_ = false;
  bool logged_ = false;
};

}  // namespace engine::tasks::detail
