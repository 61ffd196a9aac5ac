#pragma once
// Loads the main scene "NewHotMain" in the background while the hot-update code initialises, and
// holds its activation until the loading screen grants it at full progress (and no queued bundle
// preload is pending). The first scene stays loaded: the load is additive. One instance a run,
// owned by the loading screen; its tasks keep what they need alive, so the owner may end first.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetLoadModel.h"
#include "engine/scene/SceneLoadOperation.h"
#include "engine/tasks/Task.h"

namespace BrimelFrame::ABFrame {

class PreLoadAssetBundleAsync {
 public:
  static constexpr const char* kMainSceneName = "NewHotMain";
  static constexpr const char* kPreloadEndEvent = "wx_preload_end";
  static constexpr const char* kPreloadTimeProperty = "preload_time";

  // Called with the preload time once the last queued bundle is in; the loading screen sets it
  // once analytics run, so the event is tracked only then.
  using PreloadEndReport = std::function<void(float preloadTime)>;

  PreLoadAssetBundleAsync();

  void PreLoadAssets();
  void SetCanChangScene(bool canChangeScene);
  void SetPreloadEndReport(PreloadEndReport report);

  bool mLoadedAsset() const;
  AssetLoadModel assetLoadModel() const;
  int32_t loadCount() const;
  const std::vector<std::string>& preLoadPrototypeList() const;
  // The held load once asked for (null before, and when the scene is unknown).
  std::shared_ptr<engine::SceneLoadOperation> asyncOperation() const;

  // Queues a bundle for preloading unless it is queued already; each queued bundle counts as
  // pending until its load ends, so the scene stays held while one is out.
  void PreLoadPrototypeAddToList(const std::string& abname);

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace BrimelFrame::ABFrame
