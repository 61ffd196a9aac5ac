#include "framework/abframe/ClassPoolRegistry.h"

#include <unordered_map>
#include <utility>

namespace BrimelFrame::ABFrame {
namespace {

// Never destroyed: lists held in statics may still hand nodes back while the process exits.
std::unordered_map<std::type_index, std::shared_ptr<void>>& Pools() {
  static auto* pools = new std::unordered_map<std::type_index, std::shared_ptr<void>>();
  return *pools;
}

}  // namespace

std::shared_ptr<void> ClassPoolRegistry::Find(std::type_index key) {
  auto& pools = Pools();
  auto found = pools.find(key);
  return found == pools.end() ? nullptr : found->second;
}

void ClassPoolRegistry::File(std::type_index key, std::shared_ptr<void> pool) { Pools().emplace(key, std::move(pool)); }

}  // namespace BrimelFrame::ABFrame
