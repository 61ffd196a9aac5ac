#pragma once
// An asynchronous asset load (from a bundle or the built-in resources). The asset is chosen when
// the load starts; the request completes in the routine phase of a later frame, never inside the
// call that started it. With no world running there are no frames, and it completes at once.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class AssetRequest : public std::enable_shared_from_this<AssetRequest> {
 public:
  using Callback = std::function<void(AssetRequest&)>;

  // Parks the completion on the running world's scheduler.
  static std::shared_ptr<AssetRequest> Start(std::shared_ptr<Object> asset);

  bool IsDone() const { return done_; }
  // 0 while loading, 1 when done.
  float Progress() const { return done_ ? 1.0f : 0.0f; }
  // Null until done, and when nothing of the asked name and type was found.
  Ref<Object> Asset() const { return done_ ? Ref<Object>(asset_) : Ref<Object>(); }
  template <class T>
  Ref<T> AssetAs() const {
    return Asset().template Cast<T>();
  }

  // Runs callback when the request completes, in the order added; at once when already done. A
  // callback that throws is logged on the error channel and the others still run.
  void OnCompleted(Callback callback);

  explicit AssetRequest(std::shared_ptr<Object> asset) : asset_(std::move(asset)) {}

 private:
  void Complete();

  std::shared_ptr<Object> asset_;
  bool done_ = false;
  std::vector<Callback> callbacks_;
};

}  // namespace engine
