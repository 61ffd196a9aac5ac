#pragma once
// Object id -> position of the object read. The formatter numbers objects from 1 and spends at
// least five stream bytes per number, so ids up to a fifth of the stream's size sit in a flat
// table; other ids (negative ones of value types, hand-made streams) go to a hash map.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace support::nrbf {

class ObjectIndex {
 public:
  explicit ObjectIndex(std::size_t streamSize) : dense_(streamSize / 5 + 2, 0) {}

  // False when the id is taken already.
  bool Insert(int32_t id, std::size_t position);
  std::optional<std::size_t> Find(int32_t id) const;

 private:
  bool IsDense(int32_t id) const { return id > 0 && static_cast<std::size_t>(id) < dense_.size(); }

  std::vector<uint32_t> dense_;  // position + 1; 0: none
  std::unordered_map<int32_t, std::size_t> sparse_;
};

}  // namespace support::nrbf
