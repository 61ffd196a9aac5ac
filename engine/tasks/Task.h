#pragma once
// An awaitable task resumed on the engine's frame loop, the C++ form of the managed async methods.
//
//   Task<int> CountDown(int from) {           // parameters by value: the frame keeps them
//     for (int i = from; i > 0; --i) co_await NextFrame();
//     co_return from;
//   }
//
// - A task starts eagerly: the call runs the coroutine to its first real wait and returns.
// - Awaiting a finished task goes on synchronously. Awaiting a pending one resumes the awaiter on
//   the frame loop, right after the awaited task finished there (a later frame's routine phase for
//   frame waits, the end-of-frame phase for end-of-frame waits). Any number of coroutines may await
//   the same task; each gets a copy of the value.
// - A task finished when made (FromResult, CompletedTask) holds its value itself: no shared state,
//   no allocation. Its copies each hold a copy of the value; it behaves as any finished task.
// - A failure is stored in the task, even one raised before the first wait, and rethrown at every
//   await and by Result(). Forget() marks a task nobody will await: a failure no awaiter saw goes
//   once to the engine's error log.
// - The frame belongs to whatever will resume it, not to the Task object: dropping a Task does not
//   stop its coroutine. Frames still parked when the world's scheduler goes away are freed with it.
// - Main thread only. A coroutine lambda must not capture (captures die with the lambda object, not
//   with the frame); pass what it needs as parameters.
// - g++ 12 miscompiles a co_await inside the condition of an if, while or for (the frame is lost
//   at the resumption): await into a local first, then test the local.
//
// A coroutine member of an engine component keeps its owner's memory alive with an engine Ref and
// tests the Ref after each wait before touching the owner; AliveAfter (AliveAfter.h) makes that one
// expression.

#include <memory>
#include <type_traits>
#include <utility>

#include "support/lang/Exceptions.h"
#include "engine/tasks/detail/FinishedValue.h"
#include "engine/tasks/detail/TaskAwaiter.h"
#include "engine/tasks/detail/TaskPromise.h"
#include "engine/tasks/detail/TaskState.h"

namespace engine::tasks {

namespace detail {
struct TaskAccess;
}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::TaskPromise<T>;

  // An empty task: awaiting it raises NullReferenceError.
  Task() = default;

  bool IsCompleted() const { return finished_.Has() || (state_ && state_->IsCompleted()); }
  bool IsFaulted() const { return state_ && state_->IsFaulted(); }

  // The value of a finished task; rethrows its failure. InvalidOperationError while pending.
  decltype(auto) Result() const {
    if (finished_.Has()) {
      if constexpr (std::is_void_v<T>) {
        return;
      } else {
        return finished_.Value();
      }
    }
    auto& state = Checked();
    if (!state.IsCompleted()) throw support::lang::InvalidOperationError("the task has not completed yet");
    state.RethrowIfFaulted();
    if constexpr (!std::is_void_v<T>) return state.Value();
  }

  // Detaches the task: nobody will await it, so a failure is logged once on the error log. A task
  // finished when made has no failure to log.
  void Forget() const {
    if (state_) state_->Forget();
  }

  detail::TaskAwaiter<T> operator co_await() const {
    return finished_.Has() ? detail::TaskAwaiter<T>(finished_) : detail::TaskAwaiter<T>(state_);
  }

 private:
  friend struct detail::TaskAccess;

  explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}
  template <class... Args>
  explicit Task(std::in_place_t, Args&&... value) : finished_(std::in_place, std::forward<Args>(value)...) {}

  detail::TaskState<T>& Checked() const {
    if (!state_) throw support::lang::NullReferenceError("the task is empty");
    return *state_;
  }

  std::shared_ptr<detail::TaskState<T>> state_;
  detail::FinishedValue<T> finished_;  // set only for a task finished when made, state_ then null
};

namespace detail {

// For the pieces of this library that build tasks or look inside them.
struct TaskAccess {
  template <class T>
  static Task<T> Make(std::shared_ptr<TaskState<T>> state) {
    return Task<T>(std::move(state));
  }
  // A finished task made around its value in place.
  template <class T, class... Args>
  static Task<T> Finished(Args&&... value) {
    return Task<T>(std::in_place, std::forward<Args>(value)...);
  }
  // The shared state; a task finished when made gets a finished one of its own. Null when empty.
  template <class T>
  static std::shared_ptr<TaskState<T>> State(const Task<T>& task) {
    if (!task.finished_.Has()) return task.state_;
    auto state = std::make_shared<TaskState<T>>();
    if constexpr (!std::is_void_v<T>) state->SetValue(task.finished_.Value());
    state->Complete();
    return state;
  }
};

template <class T>
Task<T> TaskPromise<T>::get_return_object() {
  return TaskAccess::Make(std::static_pointer_cast<TaskState<T>>(state_));
}

inline Task<void> TaskPromise<void>::get_return_object() {
  return TaskAccess::Make(std::static_pointer_cast<TaskState<void>>(state_));
}

}  // namespace detail
}  // namespace engine::tasks
