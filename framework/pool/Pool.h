#pragma once
// A pool that remembers what it handed out: free objects on a stack (last recycled on top), objects
// in use in hand-out order, compared by identity.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/architecture/IObjectFactory.h"
#include "framework/pool/IPool.h"

namespace BrimelFrame {

template <class T>
class Pool : public IPool<T> {
 public:
  // From the cache, else new from the factory; either way listed as in use. Nothing is reset here.
  PoolHandle<T> Allocate() override {
    PoolHandle<T> obj;
    if (!mCacheStack.empty()) {
      obj = std::move(mCacheStack.back());
      mCacheStack.pop_back();
    } else {
      obj = mFactory->Create();
    }
    mUsingStack.push_back(obj);
    return obj;
  }

  virtual void RecycleAll() = 0;

  int32_t CatchCount() const { return static_cast<int32_t>(mCacheStack.size()); }
  int32_t UsingCount() const { return static_cast<int32_t>(mUsingStack.size()); }

  std::vector<PoolHandle<T>> mCacheStack;
  std::vector<PoolHandle<T>> mUsingStack;

 protected:
  std::unique_ptr<IObjectFactory<T>> mFactory;
};

}  // namespace BrimelFrame
