/*
 * Keeps positions by object id in two stores, a flat table for small positive ids and a hash map
 * for the others; both functions choose the store by IsDense, so an id is looked up where it was
 * inserted.
 */
#include "support/nrbf/ObjectIndex.h"

namespace support::nrbf {

bool ObjectIndex::Insert(int32_t id, std::size_t position) {
  if (IsDense(id)) {
    uint32_t& slot = dense_[static_cast<std::size_t>(id)];
    if (slot != 0) return false;
    // Position 0 is stored as 1, since a 0 in the table means the id is free.
    slot = static_cast<uint32_t>(position + 1);
    return true;
  }
  return sparse_.emplace(id, position).second;
}

std::optional<std::size_t> ObjectIndex::Find(int32_t id) const {
  if (IsDense(id)) {
    uint32_t slot = dense_[static_cast<std::size_t>(id)];
    if (slot == 0) return std::nullopt;
    return slot - 1;
  }
  auto found = sparse_.find(id);
  if (found == sparse_.end()) return std::nullopt;
  return found->second;
}

}  // namespace support::nrbf
