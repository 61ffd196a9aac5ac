#pragma once
// The process-wide registry of record pools: one ClassObjectPool per record type, made on the first
// request with that request's limit; later requests get the same pool whatever limit they ask for.
// The asset store's ObjectManager hands these out too, so the linked lists below it need no upward
// link. Main thread only.

#include <cstdint>
#include <memory>
#include <typeindex>
#include <typeinfo>

#include "framework/abframe/ClassObjectPool.h"

namespace BrimelFrame::ABFrame {

class ClassPoolRegistry {
 public:
  template <class T>
  static std::shared_ptr<ClassObjectPool<T>> GetOrCreateClassPool(int32_t maxcount) {
    const std::type_index key(typeid(T));
    if (std::shared_ptr<void> found = Find(key)) return std::static_pointer_cast<ClassObjectPool<T>>(found);
    auto pool = std::make_shared<ClassObjectPool<T>>(maxcount);
    File(key, pool);
    return pool;
  }

 private:
  static std::shared_ptr<void> Find(std::type_index key);
  static void File(std::type_index key, std::shared_ptr<void> pool);
};

}  // namespace BrimelFrame::ABFrame
