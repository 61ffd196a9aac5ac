#pragma once
// The promise of a Task<T> coroutine: the base plus where the value goes.

#include <memory>

#include "engine/tasks/detail/TaskPromiseBase.h"
#include "engine/tasks/detail/TaskState.h"

namespace engine::tasks {
template <class T>
class Task;
}  // namespace engine::tasks

namespace engine::tasks::detail {

template <class T>
class TaskPromise final : public TaskPromiseBase {
 public:
  TaskPromise() : TaskPromiseBase(std::make_shared<TaskState<T>>()) {}

  Task<T> get_return_object();
  void return_value(T value) { static_cast<TaskState<T>&>(*state_).SetValue(std::move(value)); }
};

template <>
class TaskPromise<void> final : public TaskPromiseBase {
 public:
  TaskPromise() : TaskPromiseBase(std::make_shared<TaskState<void>>()) {}

  Task<void> get_return_object();
  void return_void() {}
};

}  // namespace engine::tasks::detail
