#pragma once
// The value of a task that was finished when made, held by the Task itself: a finished task needs
// no shared state, no allocation and no waiter list. A failure never takes this form.

#include <optional>
#include <utility>

namespace engine::tasks::detail {

template <class T>
class FinishedValue {
 public:
  FinishedValue() = default;
  template <class U>
  explicit FinishedValue(std::in_place_t, U&& value) : value_(std::in_place, std::forward<U>(value)) {}
  FinishedValue(const FinishedValue&) = default;
  FinishedValue& operator=(const FinishedValue&) = default;
  // A moved-from task is empty, as one holding shared state is.
  FinishedValue(FinishedValue&& other) noexcept(std::is_nothrow_move_constructible_v<T>)
      : value_(std::move(other.value_)) {
    other.value_.reset();
  }
  FinishedValue& operator=(FinishedValue&& other) noexcept(std::is_nothrow_move_assignable_v<T> &&
                                                           std::is_nothrow_move_constructible_v<T>) {
    if (this != &other) {
      value_ = std::move(other.value_);
      other.value_.reset();
    }
    return *this;
  }

  bool Has() const { return value_.has_value(); }
  const T& Value() const { return *value_; }
  T Take() { return std::move(*value_); }

 private:
  std::optional<T> value_;
};

template <>
class FinishedValue<void> {
 public:
  FinishedValue() = default;
  explicit FinishedValue(std::in_place_t) : has_(true) {}
  FinishedValue(const FinishedValue&) = default;
  FinishedValue& operator=(const FinishedValue&) = default;
  FinishedValue(FinishedValue&& other) noexcept : has_(std::exchange(other.has_, false)) {}
  FinishedValue& operator=(FinishedValue&& other) noexcept {
    if (this != &other) has_ = std::exchange(other.has_, false);
    return *this;
  }

  bool Has() const { return has_; }

 private:
  bool has_ = false;
};

}  // namespace engine::tasks::detail
