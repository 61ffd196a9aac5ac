#pragma once
// Tasks that are finished when made. They hold their value themselves, with no shared state.

#include <type_traits>
#include <utility>

#include "engine/tasks/Task.h"

namespace engine::tasks {

template <class T>
Task<std::decay_t<T>> FromResult(T&& value) {
  return detail::TaskAccess::Finished<std::decay_t<T>>(std::forward<T>(value));
}

inline Task<void> CompletedTask() {
  return detail::TaskAccess::Finished<void>();
}

}  // namespace engine::tasks
