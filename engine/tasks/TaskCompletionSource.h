#pragma once
// The producer side of a task, for operations that finish outside any coroutine (web requests,
// bundle loads): hand out GetTask(), later call SetResult or SetException once.
//
// Awaiters resume on the frame loop, in the next frame's routine phase, never inside the Set call;
// with no world running they resume inline. Copies share one source. When the last copy goes away
// unfinished the task can never complete: its waiting coroutines are freed without resuming.

#include <exception>
#include <memory>
#include <utility>

#include "support/lang/Exceptions.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/detail/FrameLoop.h"

namespace engine::tasks {

namespace detail {

template <class T>
class CompletionSourceBase {
 public:
  Task<T> GetTask() const { return TaskAccess::Make(producer_->state); }

  // Raises ArgumentError for a null exception, InvalidOperationError once completed.
  void SetException(std::exception_ptr error) const {
    if (!error) throw support::lang::ArgumentError("the exception is null");
    auto& state = Pending();
    state.Fail(std::move(error));
    Publish(state);
  }

 protected:
  TaskState<T>& Pending() const {
    if (producer_->state->IsCompleted()) throw support::lang::InvalidOperationError("the task was already completed");
    return *producer_->state;
  }
  static void Publish(TaskState<T>& state) {
    for (auto& waiter : state.Complete()) FrameLoop::ResumeNextFrame(std::move(waiter));
  }

 private:
  struct Producer {
    Producer() = default;
    Producer(const Producer&) = delete;
    Producer& operator=(const Producer&) = delete;
    ~Producer() {
      if (!state->IsCompleted()) state->Abandon();
    }
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
  };

  std::shared_ptr<Producer> producer_ = std::make_shared<Producer>();
};

}  // namespace detail

template <class T = void>
class TaskCompletionSource : public detail::CompletionSourceBase<T> {
 public:
  // Raises InvalidOperationError once completed.
  void SetResult(T value) const {
    auto& state = this->Pending();
    state.SetValue(std::move(value));
    this->Publish(state);
  }
};

template <>
class TaskCompletionSource<void> : public detail::CompletionSourceBase<void> {
 public:
  void SetResult() const { Publish(Pending()); }
};

}  // namespace engine::tasks
