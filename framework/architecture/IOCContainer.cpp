/*
 * Type-erased storage behind the Register and Get templates: the pointer loses its type here, so
 * only the key tells which cast is valid.
 */
#include "framework/architecture/IOCContainer.h"

#include <utility>

namespace BrimelFrame {

void IOCContainer::RegisterObject(std::type_index key, std::shared_ptr<void> instance) {
  mInstances.insert_or_assign(key, std::move(instance));
}

// A lookup that misses adds no entry, as operator[] would.
std::shared_ptr<void> IOCContainer::GetObject(std::type_index key) const {
  auto found = mInstances.find(key);
  return found == mInstances.end() ? nullptr : found->second;
}

}  // namespace BrimelFrame
