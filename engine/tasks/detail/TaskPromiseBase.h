#pragma once
// The part of a task coroutine's promise that does not depend on the result type.
//
// A task starts eagerly (it runs to its first await inside the call) and frees its own frame when
// it finishes. On finishing it resumes its waiters at once, in the order they came: the task
// finished inside a frame-loop resumption, so they go on in the same phase, right after it.

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>

#include "engine/tasks/detail/TaskStateBase.h"

namespace engine::tasks::detail {

class TaskPromiseBase {
 public:
  TaskPromiseBase(const TaskPromiseBase&) = delete;
  TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;

  std::suspend_never initial_suspend() noexcept { return {}; }
  std::suspend_never final_suspend() noexcept;
  void unhandled_exception() noexcept { state_->Fail(std::current_exception()); }

 protected:
  explicit TaskPromiseBase(std::shared_ptr<TaskStateBase> state) : state_(std::move(state)) {}
  // A frame freed before it finished (its queue went away) abandons its task.
  ~TaskPromiseBase();

  std::shared_ptr<TaskStateBase> state_;
};

// Our awaitables park only task coroutines: their frames are owned by whoever resumes them.
template <class Promise>
concept TaskPromiseType = std::derived_from<Promise, TaskPromiseBase>;

}  // namespace engine::tasks::detail
