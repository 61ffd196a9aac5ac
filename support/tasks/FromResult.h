/*
 * Builds a task around a shared state that is already finished: a value, where there is one, is
 * stored before Complete(), and the state then moves into the returned task.
 */
#pragma once
// Tasks that are finished when made.

#include <memory>
#include <type_traits>
#include <utility>

#include "support/tasks/Task.h"

namespace support::tasks {

template <class T>
Task<std::decay_t<T>> FromResult(T&& value) {
  auto state = std::make_shared<detail::TaskState<std::decay_t<T>>>();
  state->SetValue(std::forward<T>(value));
  state->Complete();
  return detail::TaskAccess::Make(std::move(state));
}

inline Task<void> CompletedTask() {
  auto state = std::make_shared<detail::TaskState<void>>();
  state->Complete();
  return detail::TaskAccess::Make(std::move(state));
}

}  // namespace support::tasks
