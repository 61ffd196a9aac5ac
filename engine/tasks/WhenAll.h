#pragma once
// One task for several: it finishes when the last of them has finished, right after it. Failures
// do not cut the wait short; once all are done the first failure in argument order is rethrown.

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/tasks/Task.h"

namespace engine::tasks {

namespace detail {
Task<void> AwaitAll(std::vector<std::shared_ptr<TaskStateBase>> states);

template <class T>
std::vector<std::shared_ptr<TaskStateBase>> StatesOf(const std::vector<Task<T>>& tasks) {
  std::vector<std::shared_ptr<TaskStateBase>> states;
  states.reserve(tasks.size());
  for (const auto& task : tasks) states.push_back(TaskAccess::State(task));
  return states;
}
}  // namespace detail

// The values in the order of the tasks.
template <class T>
  requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  co_await detail::AwaitAll(detail::StatesOf(tasks));
  std::vector<T> values;
  values.reserve(tasks.size());
  for (const auto& task : tasks) values.push_back(task.Result());
  co_return values;
}

Task<void> WhenAll(std::vector<Task<void>> tasks);

// Any mix of result types; read the values from the tasks themselves.
template <class... Ts>
Task<void> WhenAll(const Task<Ts>&... tasks) {
  return detail::AwaitAll({detail::TaskAccess::State(tasks)...});
}

}  // namespace engine::tasks
