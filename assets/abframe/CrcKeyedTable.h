#pragma once
// A hash table keyed by CRC-32 values, kept flat: each slot holds the key, the value and whether it is
// taken, and no slot crosses a cache line, so a lookup of a key that sits in its home slot reads one
// line where a node-based map reads a bucket and then a node. Collisions go to the next slots
// (linear probing); an erase shifts the entries that follow back into the gap, so no lookup ever
// steps over a dead slot. CRCs are spread over all their bits; the home slot is the top bits of the
// key times a Fibonacci constant, so nearby keys land far apart.
//
// Its interface is the part of std::unordered_map that the resource cache and its users need, with
// one difference: adding a key can move every entry, and erasing one can move others, so references
// and iterators last until the next insertion or erase. Iteration runs in slot order.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace BrimelFrame::ABFrame {

template <class V>
class CrcKeyedTable {
 public:
  using key_type = uint32_t;
  using mapped_type = V;
  using value_type = std::pair<const uint32_t, V>;
  using size_type = std::size_t;

 private:
  using Entry = std::optional<value_type>;
  // A power of two of at least the entry's size, up to a line, so that no slot straddles two lines.
  static constexpr std::size_t kSlotAlign = std::min<std::size_t>(64, std::bit_ceil(sizeof(Entry)));
  struct alignas(kSlotAlign) Slot {
    Entry entry;
  };

  template <bool Const>
  class Iterator {
    using SlotPtr = std::conditional_t<Const, const Slot*, Slot*>;

   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = CrcKeyedTable::value_type;
    using difference_type = std::ptrdiff_t;
    using reference = std::conditional_t<Const, const value_type&, value_type&>;
    using pointer = std::conditional_t<Const, const value_type*, value_type*>;

    Iterator() = default;
    Iterator(SlotPtr slot, SlotPtr end) : slot_(slot), end_(end) { SkipFree(); }
    // An iterator converts to its const form.
    operator Iterator<true>() const  // NOLINT(google-explicit-constructor)
      requires(!Const)
    {
      return Iterator<true>(slot_, end_);
    }

    reference operator*() const { return *slot_->entry; }
    pointer operator->() const { return &*slot_->entry; }
    Iterator& operator++() {
      ++slot_;
      SkipFree();
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return slot_ == other.slot_; }

   private:
    friend class CrcKeyedTable;
    void SkipFree() {
      while (slot_ != end_ && !slot_->entry) ++slot_;
    }

    SlotPtr slot_ = nullptr;
    SlotPtr end_ = nullptr;
  };

 public:
  using iterator = Iterator<false>;
  using const_iterator = Iterator<true>;

  size_type size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // The number of slots; it only grows.
  size_type capacity() const { return slots_.size(); }

  iterator begin() { return iterator(slots_.data(), slots_.data() + slots_.size()); }
  iterator end() { return iterator(slots_.data() + slots_.size(), slots_.data() + slots_.size()); }
  const_iterator begin() const { return const_iterator(slots_.data(), slots_.data() + slots_.size()); }
  const_iterator end() const {
    return const_iterator(slots_.data() + slots_.size(), slots_.data() + slots_.size());
  }

  // The value filed under key, or null: the lookup of the hot path.
  V* get(uint32_t key) {
    Slot* slot = SlotOf(key);
    return slot ? &slot->entry->second : nullptr;
  }
  const V* get(uint32_t key) const { return const_cast<CrcKeyedTable*>(this)->get(key); }

  iterator find(uint32_t key) {
    Slot* slot = SlotOf(key);
    return slot ? iterator(slot, slots_.data() + slots_.size()) : end();
  }
  const_iterator find(uint32_t key) const { return const_cast<CrcKeyedTable*>(this)->find(key); }
  bool contains(uint32_t key) const { return get(key) != nullptr; }
  size_type count(uint32_t key) const { return contains(key) ? 1 : 0; }

  // Raises std::out_of_range for a key that is not filed.
  V& at(uint32_t key) {
    V* value = get(key);
    if (!value) throw std::out_of_range("CrcKeyedTable::at: no such key");
    return *value;
  }
  const V& at(uint32_t key) const { return const_cast<CrcKeyedTable*>(this)->at(key); }

  // The value filed under key, filed as a default value first when missing.
  V& operator[](uint32_t key) {
    if (V* value = get(key)) return *value;
    if ((size_ + 1) * kLoadDenominator > slots_.size() * kLoadNumerator) Grow();
    Slot& slot = FreeSlotFor(key);
    slot.entry.emplace(key, V());
    ++size_;
    return slot.entry->second;
  }

  size_type erase(uint32_t key) {
    Slot* slot = SlotOf(key);
    if (!slot) return 0;
    EraseAt(static_cast<std::size_t>(slot - slots_.data()));
    return 1;
  }
  void erase(const_iterator position) { EraseAt(static_cast<std::size_t>(position.slot_ - slots_.data())); }

  // Empties the table and keeps its slots.
  void clear() {
    for (Slot& slot : slots_) slot.entry.reset();
    size_ = 0;
  }

 private:
  // At most three quarters of the slots are taken, so a free slot always ends a probe.
  static constexpr std::size_t kLoadNumerator = 3;
  static constexpr std::size_t kLoadDenominator = 4;
  static constexpr std::size_t kFirstCapacity = 16;
  static constexpr uint32_t kFibonacci = 0x9E3779B9u;

  std::size_t Home(uint32_t key) const { return static_cast<std::size_t>((key * kFibonacci) >> shift_); }
  std::size_t Next(std::size_t index) const { return (index + 1) & (slots_.size() - 1); }

  Slot* SlotOf(uint32_t key) {
    if (slots_.empty()) return nullptr;
    for (std::size_t index = Home(key);; index = Next(index)) {
      Slot& slot = slots_[index];
      if (!slot.entry) return nullptr;
      if (slot.entry->first == key) return &slot;
    }
  }

  Slot& FreeSlotFor(uint32_t key) {
    std::size_t index = Home(key);
    while (slots_[index].entry) index = Next(index);
    return slots_[index];
  }

  void Grow() {
    std::vector<Slot> old(slots_.empty() ? kFirstCapacity : slots_.size() * 2);
    old.swap(slots_);
    shift_ = 32 - std::countr_zero(slots_.size());
    for (Slot& slot : old) {
      if (slot.entry) FreeSlotFor(slot.entry->first).entry.emplace(slot.entry->first, std::move(slot.entry->second));
    }
  }

  // Empties the slot at hole, then moves each following entry of the run back into the gap when the
  // gap lies between its home and where it is, so that every entry stays reachable from its home.
  void EraseAt(std::size_t hole) {
    slots_[hole].entry.reset();
    --size_;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t index = Next(hole); slots_[index].entry; index = Next(index)) {
      const std::size_t home = Home(slots_[index].entry->first);
      if (((index - home) & mask) < ((index - hole) & mask)) continue;
      Entry& moved = slots_[index].entry;
      slots_[hole].entry.emplace(moved->first, std::move(moved->second));
      moved.reset();
      hole = index;
    }
  }

  std::vector<Slot> slots_;
  std::size_t size_ = 0;
  int shift_ = 32;
};

}  // namespace BrimelFrame::ABFrame
