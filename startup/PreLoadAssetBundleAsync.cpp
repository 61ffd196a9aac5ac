/*
 * Runs two independent tasks over one shared state: one starts the queued bundle loads, the other
 * loads the main scene and holds it. They meet in the pending count, which rises when a name is
 * queued and falls when its bundle is in. The scene is released only when that count is down, the
 * owner has granted the change and the load has reached its held progress. Bundles are meant to be
 * queued before PreLoadAssets, because the queue task ends at the first empty queue.
 */
#include "startup/PreLoadAssetBundleAsync.h"

#include <algorithm>

#include "assets/FolderConfigAssets.h"
#include "assets/VersionInfo.h"
#include "assets/abframe/ABManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/FrameWait.h"

namespace BrimelFrame::ABFrame {

// Each task holds a shared_ptr to this, so it outlives the PreLoadAssetBundleAsync that made it.
struct PreLoadAssetBundleAsync::State {
  bool mLoadedAsset = false;
  float _mintime = 3;
  std::shared_ptr<engine::SceneLoadOperation> _asyncOperation;
  std::vector<std::string> preLoadPrototypeList;
  std::vector<std::string> _preLoadingList;
  // Bundles queued and not yet in, including those already taken off the list; the list's size
  // alone would miss loads under way.
  int32_t _loadCount = 0;
  AssetLoadModel _assetLoadModel = AssetLoadModel::Singleton;
  float _preloadtime = 0;
  bool _canChangeScene = false;
  PreloadEndReport report;
};

namespace {

using State = PreLoadAssetBundleAsync::State;

engine::tasks::Task<void> LoadAssetBundle(std::shared_ptr<State> state, std::string abName) {
  if (!ABManager::Instance()->GetAssetBundle(abName)) {
    auto load = ABManager::Instance()->LoadAssetBundle(abName);
    const engine::Ref<engine::AssetBundle> bundle = co_await load;
    // A bundle that fails stays pending, so the scene stays held, as a missing asset would break it.
    if (!bundle) {
      engine::Log::Error("PreLoadAssetBundleAsync LoadAssetBundle failed " + abName);
      co_return;
    }
    engine::Log::Info("PreLoadAssetBundleAsync LoadAssetBundle Success " + abName);
  }
  // A bundle that was already loaded skips the load but is still counted down, since queuing
  // counted it. With two queued the count goes 2, 1, 0, and the report is made at 0.
  --state->_loadCount;
  if (state->_loadCount <= 0 && state->report) state->report(engine::Time::realtimeSinceStartup() - state->_preloadtime);
}

engine::tasks::Task<void> UpdateLoad(std::shared_ptr<State> state) {
  while (!state->_preLoadingList.empty()) {
    // Copied before the erase, which would leave a reference to the front element dangling.
    const std::string next = state->_preLoadingList.front();
    state->_preLoadingList.erase(state->_preLoadingList.begin());
    // Not awaited, so loads are started one per frame and may overlap; a slow bundle doesn't delay
    // the start of the next.
    LoadAssetBundle(state, next).Forget();
    auto frame = engine::tasks::NextFrame();
    co_await frame;
  }
}

engine::tasks::Task<void> LoadSceneAsync(std::shared_ptr<State> state) {
  auto frame = engine::tasks::NextFrame();
  co_await frame;
  state->_asyncOperation = engine::SceneManager::LoadSceneAsync(PreLoadAssetBundleAsync::kMainSceneName,
                                                                engine::LoadSceneMode::Additive);
  // An unknown scene is logged by the engine; nothing is ever activated then.
  if (!state->_asyncOperation) co_return;
  // The hold is set right after the load is requested, before this task waits again; otherwise the
  // scene could activate before it is granted.
  state->_asyncOperation->SetAllowSceneActivation(false);
  auto ready = engine::tasks::WaitUntil([state] {
    // With nothing queued the count is 0 from the start, so only the grant and the progress
    // decide. The grant is read afresh at each check and can be withdrawn until the wait ends.
    return state->_canChangeScene && state->_loadCount <= 0 &&
           state->_asyncOperation->progress() >= engine::SceneLoadOperation::kHeldProgress;
  });
  co_await ready;
  state->_asyncOperation->SetAllowSceneActivation(true);
}

}  // namespace

PreLoadAssetBundleAsync::PreLoadAssetBundleAsync() : state_(std::make_shared<State>()) {
  const auto& folders = FolderConfigAssets::Settings();
  state_->preLoadPrototypeList.push_back(folders.UITemplateFolder + "InnerView/MainPanel" + folders.TemplateExtension);
}

void PreLoadAssetBundleAsync::PreLoadAssets() {
  const engine::Ref<VersionInfo> version = ABManager::MVersionInfo();
  // Without a version or a platform record the load mode stays Singleton.
  if (const VersionPlatformInfo* platform = version ? version->GetCurPlatformInfo() : nullptr)
    state_->_assetLoadModel = platform->MAssetLoadModel;
  state_->mLoadedAsset = false;
  LoadSceneAsync(state_).Forget();
  UpdateLoad(state_).Forget();
}

void PreLoadAssetBundleAsync::SetCanChangScene(bool canChangeScene) { state_->_canChangeScene = canChangeScene; }

void PreLoadAssetBundleAsync::SetPreloadEndReport(PreloadEndReport report) { state_->report = std::move(report); }

void PreLoadAssetBundleAsync::PreLoadPrototypeAddToList(const std::string& abname) {
  auto& queue = state_->_preLoadingList;
  // Only names still waiting are compared: queuing A, B, A gives two entries and a count of 2, but
  // a name whose load has begun can be queued and counted again.
  if (std::find(queue.begin(), queue.end(), abname) != queue.end()) return;
  queue.push_back(abname);
  ++state_->_loadCount;
}

bool PreLoadAssetBundleAsync::mLoadedAsset() const { return state_->mLoadedAsset; }
AssetLoadModel PreLoadAssetBundleAsync::assetLoadModel() const { return state_->_assetLoadModel; }
int32_t PreLoadAssetBundleAsync::loadCount() const { return state_->_loadCount; }
const std::vector<std::string>& PreLoadAssetBundleAsync::preLoadPrototypeList() const {
  return state_->preLoadPrototypeList;
}
std::shared_ptr<engine::SceneLoadOperation> PreLoadAssetBundleAsync::asyncOperation() const {
  return state_->_asyncOperation;
}

}  // namespace BrimelFrame::ABFrame
