/*
 * Entries live in separately allocated nodes, held by a vector in insertion order, and a hash
 * index maps a key to its position in that vector. Lookups go through the index, while iteration
 * walks the vector and steps over the null slots that erasing leaves behind. Additions share one
 * append step, which first packs a vector that has become mostly empty. A version counter, raised
 * by additions, erasures and clearing, tells an iterator that its saved position may no longer be
 * right.
 */
#pragma once
// A dictionary that keeps insertion order: iteration and scans see entries in the order their keys were
// first added; overwriting a value keeps its place. Adding or erasing a key while iterating raises
// InvalidOperationError on the next step, as the managed enumerator does, instead of reading freed slots.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "support/lang/Exceptions.h"

namespace support::lang {

template <class K, class V, class Hash = std::hash<K>, class Equal = std::equal_to<K>>
class OrderedMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<const K, V>;

  template <bool IsConst>
  class Iterator {
   public:
    using Map = std::conditional_t<IsConst, const OrderedMap, OrderedMap>;
    using iterator_category = std::forward_iterator_tag;
    using value_type = OrderedMap::value_type;
    using difference_type = std::ptrdiff_t;
    using reference = std::conditional_t<IsConst, const value_type&, value_type&>;
    using pointer = std::conditional_t<IsConst, const value_type*, value_type*>;

    Iterator() = default;
    // The starting slot may have been erased, so the iterator moves on to the first live entry.
    // When all entries are gone, this takes begin() to the same slot as end().
    Iterator(Map* map, std::size_t slot) : map_(map), slot_(slot), version_(map->version_) { SkipEmpty(); }
    template <bool OtherConst>
      requires(IsConst && !OtherConst)
    Iterator(const Iterator<OtherConst>& other)  // NOLINT: mutable to const, as the standard containers do
        : map_(other.map_), slot_(other.slot_), version_(other.version_) {}

    reference operator*() const {
      Check();
      if (slot_ >= map_->slots_.size()) throw InvalidOperationError("Enumeration has either not started or has already finished.");
      return *map_->slots_[slot_];
    }
    pointer operator->() const { return &**this; }

    Iterator& operator++() {
      Check();
      ++slot_;
      SkipEmpty();
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }

    // Versions are left out of the comparison, so a stale iterator can still be compared without
    // raising; the error comes when it is stepped or read.
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.map_ == b.map_ && a.slot_ == b.slot_; }

   private:
    friend class OrderedMap;
    template <bool>
    friend class Iterator;

    // A saved slot number means something only under the version it was taken with, since packing
    // can put another entry there. Overwriting through set keeps the version, so values may be
    // replaced during iteration.
    void Check() const {
      if (map_ == nullptr) throw InvalidOperationError("Enumeration has either not started or has already finished.");
      if (version_ != map_->version_) {
        throw InvalidOperationError("Collection was modified; enumeration operation may not execute.");
      }
    }
    void SkipEmpty() {
      while (slot_ < map_->slots_.size() && !map_->slots_[slot_]) ++slot_;
    }

    Map* map_ = nullptr;
    std::size_t slot_ = 0;
    std::uint64_t version_ = 0;
  };

  using iterator = Iterator<false>;
  using const_iterator = Iterator<true>;

  OrderedMap() = default;
  // Goes through add, so a key listed twice raises DuplicateKeyError instead of the later value
  // winning.
  OrderedMap(std::initializer_list<std::pair<K, V>> entries) {
    for (const auto& entry : entries) add(entry.first, entry.second);
  }
  OrderedMap(const OrderedMap& other) { CopyFrom(other); }
  OrderedMap& operator=(const OrderedMap& other) {
    if (this != &other) {
      // Clearing raises the version, so iterators taken before the assignment fail their check
      // even when the source is empty.
      clear();
      CopyFrom(other);
    }
    return *this;
  }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap&& other) noexcept {
    slots_ = std::move(other.slots_);
    index_ = std::move(other.index_);
    count_ = std::exchange(other.count_, 0);
    // Both maps now hold different slots, so iterators into either one must fail their check. The
    // nodes themselves stay where they were, which keeps the key pointers in the moved index
    // correct.
    ++version_;
    ++other.version_;
    return *this;
  }

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }

  // Overwrites the value in place, or appends a new entry.
  void set(const K& key, V value) {
    if (V* existing = tryGet(key)) {
      *existing = std::move(value);
      return;
    }
    Append(key, std::move(value));
  }

  void add(const K& key, V value) {
    if (contains(key)) throw DuplicateKeyError("An item with the same key has already been added.");
    Append(key, std::move(value));
  }

  V& at(const K& key) {
    if (V* value = tryGet(key)) return *value;
    throw KeyNotFoundError("The given key was not present in the dictionary.");
  }
  const V& at(const K& key) const { return const_cast<OrderedMap*>(this)->at(key); }

  // The pointer leads into the entry's own node, so it survives later additions and packing, and
  // ends when the entry is erased or the map is cleared.
  V* tryGet(const K& key) {
    auto it = index_.find(KeyRef{&key});
    return it == index_.end() ? nullptr : &slots_[it->second]->second;
  }
  const V* tryGet(const K& key) const { return const_cast<OrderedMap*>(this)->tryGet(key); }

  bool tryGet(const K& key, V& out) const {
    const V* value = tryGet(key);
    // A missing key leaves out as it was.
    if (value == nullptr) return false;
    out = *value;
    return true;
  }

  bool contains(const K& key) const { return index_.find(KeyRef{&key}) != index_.end(); }

  iterator find(const K& key) {
    auto it = index_.find(KeyRef{&key});
    return it == index_.end() ? end() : iterator(this, it->second);
  }
  const_iterator find(const K& key) const { return const_cast<OrderedMap*>(this)->find(key); }

  // The first entry, in insertion order, for which pred(key, value) holds.
  template <class Pred>
  iterator findIf(Pred pred) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i] && pred(std::as_const(slots_[i]->first), slots_[i]->second)) return iterator(this, i);
    }
    return end();
  }
  template <class Pred>
  const_iterator findIf(Pred pred) const {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i] && pred(slots_[i]->first, std::as_const(slots_[i]->second))) return const_iterator(this, i);
    }
    return end();
  }

  bool erase(const K& key) {
    auto it = index_.find(KeyRef{&key});
    if (it == index_.end()) return false;
    const std::size_t slot = it->second;
    // The index has to hash or compare through the stored key, so its entry must be removed while
    // that key is still alive.
    index_.erase(it);  // before the node that holds the key goes
    // The slot stays as a null gap, so the other entries keep their positions and the index needs
    // no renumbering.
    slots_[slot].reset();
    --count_;
    ++version_;
    return true;
  }

  // Erases the entry at pos and returns the next one, still valid for iterating.
  iterator erase(const_iterator pos) {
    pos.Check();
    if (pos.slot_ >= slots_.size()) return end();
    erase(slots_[pos.slot_]->first);
    // The new iterator takes the version that the erase has just raised, so a loop can go on with
    // it while older iterators raise. Erasing slot 2 gives slot 3, or the next live one if 3 is
    // empty.
    return iterator(this, pos.slot_ + 1);
  }

  void clear() {
    index_.clear();
    slots_.clear();
    count_ = 0;
    ++version_;
  }

  // The keys are copies, so a caller can loop over the result while adding to or erasing from the
  // map.
  std::vector<K> keys() const {
    std::vector<K> result;
    result.reserve(count_);
    for (const auto& slot : slots_) {
      if (slot) result.push_back(slot->first);
    }
    return result;
  }

  std::vector<V> values() const {
    std::vector<V> result;
    result.reserve(count_);
    for (const auto& slot : slots_) {
      if (slot) result.push_back(slot->second);
    }
    return result;
  }

  iterator begin() { return iterator(this, 0); }
  iterator end() { return iterator(this, slots_.size()); }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, slots_.size()); }
  const_iterator cbegin() const { return begin(); }
  const_iterator cend() const { return end(); }

 private:
  // Index keys point at the key stored in the entry, which never moves.
  struct KeyRef {
    const K* key = nullptr;
  };
  struct RefHash {
    // Hashes the key pointed at, not the pointer, so a lookup can pass the address of the caller's
    // key and still find the stored one.
    std::size_t operator()(const KeyRef& ref) const { return Hash{}(*ref.key); }
  };
  struct RefEqual {
    bool operator()(const KeyRef& a, const KeyRef& b) const { return Equal{}(*a.key, *b.key); }
  };

  void Append(const K& key, V value) {
    // Packing waits for 16 slots with fewer than half live: 7 live of 16 packs (14 < 16), 8 of 16
    // does not. It runs before the new slot number is taken, so that number is final.
    if (slots_.size() >= 16 && count_ * 2 < slots_.size()) Compact();
    auto entry = std::make_unique<value_type>(key, std::move(value));
    // The index must point at the map's own copy of the key, since the caller's may be gone after
    // the call.
    const K* stored = &entry->first;
    slots_.push_back(std::move(entry));
    index_.emplace(KeyRef{stored}, slots_.size() - 1);
    ++count_;
    ++version_;
  }

  // Drops erased slots; positions change, so only on an insertion, which ends enumerations anyway.
  void Compact() {
    std::size_t next = 0;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      if (!slots_[i]) continue;
      if (i != next) slots_[next] = std::move(slots_[i]);
      // The key is already in the index and compares equal, so this only rewrites its position.
      // With slots A, null, C, the entry C goes from 2 to 1.
      index_[KeyRef{&slots_[next]->first}] = next;
      ++next;
    }
    slots_.resize(next);
  }

  void CopyFrom(const OrderedMap& other) {
    for (const auto& slot : other.slots_) {
      // Only live entries are copied, so the copy starts without gaps. Source keys are unique, so
      // no duplicate test is needed.
      if (slot) Append(slot->first, slot->second);
    }
  }

  std::vector<std::unique_ptr<value_type>> slots_;
  std::unordered_map<KeyRef, std::size_t, RefHash, RefEqual> index_;
  std::size_t count_ = 0;
  std::uint64_t version_ = 0;
};

}  // namespace support::lang
