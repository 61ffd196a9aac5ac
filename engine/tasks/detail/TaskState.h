#pragma once
// The shared state of a Task<T>: the base plus the value.

#include <optional>
#include <type_traits>
#include <utility>

#include "engine/tasks/detail/TaskStateBase.h"

namespace engine::tasks::detail {

template <class T>
class TaskState final : public TaskStateBase {
 public:
  static_assert(std::is_object_v<T> && !std::is_array_v<T>, "a task result is a plain value type");

  template <class U>
  void SetValue(U&& value) {
    value_.emplace(std::forward<U>(value));
  }
  // Valid once completed without failure.
  const T& Value() const { return *value_; }

 private:
  std::optional<T> value_;
};

template <>
class TaskState<void> final : public TaskStateBase {};

}  // namespace engine::tasks::detail
