/*
 * Awaits the states one after another in one coroutine; finished ones pass straight through, so an
 * empty list completes without suspending.
 */
#include "engine/tasks/WhenAll.h"

#include <exception>

namespace engine::tasks {

namespace detail {

Task<void> AwaitAll(std::vector<std::shared_ptr<TaskStateBase>> states) {
  std::exception_ptr first;
  for (auto& state : states) {
    try {
      co_await TaskAwaiter<void>(state);
    } catch (...) {
      // Later failures stay only in their own tasks.
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

}  // namespace detail

Task<void> WhenAll(std::vector<Task<void>> tasks) { return detail::AwaitAll(detail::StatesOf(tasks)); }

}  // namespace engine::tasks
