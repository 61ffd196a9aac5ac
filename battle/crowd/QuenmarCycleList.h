#pragma once
// A list walked round and round: Next moves the pointer on and wraps to the first item.

#include <cstdint>
#include <optional>
#include <span>

#include "battle/crowd/QuenmarBetterList.h"

template <class T>
class QuenmarCycleList {
 public:
  void Set(std::span<const T> items) {
    list_.Clear();
    list_.AddRange(items);
    pointer_ = 0;
  }
  void Next() {
    if (++pointer_ >= list_.size) pointer_ = 0;
  }
  std::optional<T> Peek() const {
    if (pointer_ < 0 || pointer_ >= list_.size) return std::nullopt;
    return list_[pointer_];
  }
  int32_t Pointer() const { return pointer_; }
  int32_t Count() const { return list_.size; }

 private:
  QuenmarBetterList<T> list_;
  int32_t pointer_ = 0;
};
