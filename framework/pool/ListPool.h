#pragma once
// Lists for short use, one pool per element type. A released list comes back empty.

#include <memory>
#include <utility>
#include <vector>

#include "framework/pool/ObjectPool.h"
#include "support/lang/Exceptions.h"

template <class T>
class ListPool {
 public:
  using List = std::vector<T>;

  static std::shared_ptr<List> Get() { return Pool().Get(); }
  static void Release(std::shared_ptr<List> toRelease) { Pool().Release(std::move(toRelease)); }

 private:
  static ObjectPool<List>& Pool() {
    static ObjectPool<List> pool(nullptr, [](const std::shared_ptr<List>& list) {
      if (!list) throw support::lang::NullReferenceError("Object reference not set to an instance of an object.");
      list->clear();
    });
    return pool;
  }
};
