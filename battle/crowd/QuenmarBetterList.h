#pragma once
// A growable array list over a plain shared array, so the array itself can be handed to code that
// reads it in place (the culling group reads the sphere list without a copy). It grows in steps of
// bufferIncrement. The indexer reaches the whole capacity, as the array does: slots between size
// and capacity hold stale or default values; beyond the capacity it raises.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "support/lang/Exceptions.h"

template <class T>
class QuenmarBetterList {
 public:
  explicit QuenmarBetterList(int32_t bufferIncrement = 1) : bufferIncrement(std::max(bufferIncrement, 1)) {}

  std::shared_ptr<T[]> buffer;
  int32_t size = 0;
  const int32_t bufferIncrement;

  int32_t Capacity() const { return capacity_; }

  T& operator[](int32_t index) { return buffer[Checked(index)]; }
  const T& operator[](int32_t index) const { return buffer[Checked(index)]; }

  void Add(T item) {
    if (size == capacity_) Grow(capacity_ + bufferIncrement);
    buffer[static_cast<std::size_t>(size++)] = std::move(item);
  }
  void AddRange(std::span<const T> items) {
    const auto count = static_cast<int32_t>(items.size());
    if (count == 0) return;
    if (size + count > capacity_) Grow(std::max(capacity_ + bufferIncrement, size + count));
    for (const T& item : items) buffer[static_cast<std::size_t>(size++)] = item;
  }
  // Shifts the tail left and clears the freed last slot; an index outside [0, size) is ignored.
  void RemoveAt(int32_t index) {
    if (index < 0 || index >= size) return;
    for (int32_t i = index; i + 1 < size; ++i) buffer[static_cast<std::size_t>(i)] = std::move(buffer[static_cast<std::size_t>(i + 1)]);
    buffer[static_cast<std::size_t>(--size)] = T{};
  }
  std::optional<T> Pop() {
    if (size == 0) return std::nullopt;
    T item = std::move(buffer[static_cast<std::size_t>(--size)]);
    buffer[static_cast<std::size_t>(size)] = T{};
    return item;
  }
  std::optional<T> Peek() const {
    if (size == 0) return std::nullopt;
    return buffer[static_cast<std::size_t>(size - 1)];
  }
  void Clear() { size = 0; }
  void Release() {
    Clear();
    buffer.reset();
    capacity_ = 0;
  }

 private:
  std::size_t Checked(int32_t index) const {
    if (index < 0 || index >= capacity_) throw support::lang::ArgumentOutOfRangeError("index");
    return static_cast<std::size_t>(index);
  }
  void Grow(int32_t capacity) {
    auto grown = std::make_shared<T[]>(static_cast<std::size_t>(capacity));
    for (int32_t i = 0; i < size; ++i) grown[static_cast<std::size_t>(i)] = std::move(buffer[static_cast<std::size_t>(i)]);
    buffer = std::move(grown);
    capacity_ = capacity;
  }

  int32_t capacity_ = 0;
};
