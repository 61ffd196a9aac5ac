#pragma once
// Awaiting a task: an already finished task goes on synchronously; otherwise the awaiter waits in
// the task's waiter list. The failure, if any, is rethrown at the await; every awaiter gets its own
// copy of the value. A task finished when made hands its awaiter a copy of its value.

#include <coroutine>
#include <memory>
#include <type_traits>

#include "support/lang/Exceptions.h"
#include "engine/tasks/detail/FinishedValue.h"
#include "engine/tasks/detail/TaskPromiseBase.h"
#include "engine/tasks/detail/TaskState.h"

namespace engine::tasks::detail {

template <class T>
class TaskAwaiter {
  using State = std::conditional_t<std::is_void_v<T>, TaskStateBase, TaskState<T>>;

 public:
  explicit TaskAwaiter(std::shared_ptr<State> state) : state_(std::move(state)) {}
  explicit TaskAwaiter(FinishedValue<T> finished) : finished_(std::move(finished)) {}

  bool await_ready() const {
    if (finished_.Has()) return true;
    if (!state_) throw support::lang::NullReferenceError("awaiting an empty task");
    return state_->IsCompleted();
  }
  template <TaskPromiseType Promise>
  void await_suspend(std::coroutine_handle<Promise> awaiter) {
    state_->AddWaiter(awaiter);
  }
  T await_resume() {
    if (finished_.Has()) {
      if constexpr (std::is_void_v<T>) {
        return;
      } else {
        return finished_.Take();
      }
    }
    state_->RethrowIfFaulted();
    if constexpr (!std::is_void_v<T>) return state_->Value();
  }

 private:
  std::shared_ptr<State> state_;
  FinishedValue<T> finished_;
};

}  // namespace engine::tasks::detail
