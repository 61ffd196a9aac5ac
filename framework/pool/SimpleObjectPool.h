#pragma once
// A factory-and-reset pool that can recycle everything it handed out. RecycleAll moves at most 30
// objects a call so that a large pool does not stall a frame; objects allocated meanwhile join the
// end of the in-use list and are recycled by later steps. Until a timer service runs the later steps,
// the rest is moved at once and that is logged as an error. Main thread only.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "framework/MyDebuger.h"
#include "framework/architecture/CustomObjectFactroy.h"
#include "framework/pool/Pool.h"
#include "framework/tool/TimeInvoke.h"

namespace BrimelFrame {

template <class T>
class SimpleObjectPool : public Pool<T> {
 public:
  using Handle = PoolHandle<T>;
  using FactoryMethod = std::function<Handle()>;
  using ResetMethod = std::function<void(const Handle&)>;

  static constexpr std::size_t kRecycleStep = 30;

  explicit SimpleObjectPool(FactoryMethod factroyMethod, ResetMethod resetMethod = nullptr, int32_t initCount = 0)
      : mResetMethod(std::move(resetMethod)) {
    this->mFactory = std::make_unique<CustomObjectFactroy<T>>(std::move(factroyMethod));
    for (int32_t i = 0; i < initCount; ++i) this->mCacheStack.push_back(this->mFactory->Create());
  }
  // A pending RecycleAll step refers to this pool by address: it stays where it was made.
  SimpleObjectPool(const SimpleObjectPool&) = delete;
  SimpleObjectPool& operator=(const SimpleObjectPool&) = delete;

  // False, with no reset, when the object is cached already. An object the pool never handed out is
  // taken too.
  bool Recycle(Handle obj) override {
    auto& using_ = this->mUsingStack;
    auto inUse = std::find(using_.begin(), using_.end(), obj);
    if (inUse != using_.end()) using_.erase(inUse);
    auto& cache = this->mCacheStack;
    if (std::find(cache.begin(), cache.end(), obj) != cache.end()) return false;
    if (mResetMethod) mResetMethod(obj);
    cache.push_back(std::move(obj));
    return true;
  }

  void RecycleAll() override {
    if (this->mUsingStack.size() < kRecycleStep) {
      MoveFront(this->mUsingStack.size());
      this->mUsingStack.clear();
      return;
    }
    MoveFront(kRecycleStep);
    EraseFront(kRecycleStep);
    ContinueNextFrame();
  }

  void DestoryPoolAssets() {
    if (!mDestoryMethod) MyDebuger::LogError("mDestoryMethod is null can not destory assets");
  }

  bool Destoring() const { return m_destoring; }

 private:
  // Resets and caches the first count objects of the in-use list; they stay listed.
  void MoveFront(std::size_t count) {
    // A copy: a reset method may allocate from or recycle to this pool.
    std::vector<Handle> batch(this->mUsingStack.begin(),
                                          this->mUsingStack.begin() + static_cast<std::ptrdiff_t>(count));
    for (auto& obj : batch) {
      if (mResetMethod) mResetMethod(obj);
      this->mCacheStack.push_back(std::move(obj));
    }
  }

  void EraseFront(std::size_t count) {
    auto& using_ = this->mUsingStack;
    using_.erase(using_.begin(), using_.begin() + static_cast<std::ptrdiff_t>(std::min(count, using_.size())));
  }

  // The rest goes on the timer service's next step, also when the step just moved the last thirty
  // (that step then finds nothing more to do); without a live service, the rest goes at once.
  void ContinueNextFrame() {
    if (const auto& timer = BrimelFrame::Tool::TimeInvoke::Instance()) {
      std::weak_ptr<int> alive = lifetime_;
      timer->AddFrameTask(
          [this, alive] {
            if (!alive.expired()) RecycleAll();
          },
          1, 1);
      return;
    }
    if (this->mUsingStack.empty()) return;
    MyDebuger::LogError("TimeInvoke is null, RecycleAll recycles the rest at once");
    while (!this->mUsingStack.empty()) {
      const std::size_t count = this->mUsingStack.size();
      MoveFront(count);
      EraseFront(count);
    }
  }

  ResetMethod mResetMethod;
  ResetMethod mDestoryMethod;  // nothing sets it
  bool m_destoring = false;
  // A pending step of RecycleAll tests this, so a pool destroyed meanwhile is not touched.
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace BrimelFrame
