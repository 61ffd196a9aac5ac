/*
 * Two tables carry the work. LoadAssetBundleConfig has the load mode deliver a catalogue, which
 * InitResourceItems turns into records keyed by the Crc of each catalogue entry.
 * LoadResourceAssetBundle finds such a record and passes its bundle names to LoadAssetBundle,
 * which keeps loaded bundles and their use counts in a second table keyed by the CRC32 of the
 * bundle name. ReleaseAssetBundle gives those uses back. The two kinds of key are both uint32_t
 * and must not be mixed up.
 */
#include "assets/abframe/ABManager.h"

#include <algorithm>
#include <utility>

#include "assets/Crc32.h"
#include "assets/VersionInfoSource.h"
#include "assets/abframe/ABHelperFactory.h"
#include "engine/core/Log.h"
#include "framework/MyDebuger.h"
#include "framework/abframe/ClassPoolRegistry.h"
#include "support/lang/ScopeGuard.h"
#include "engine/tasks/FrameWait.h"

namespace BrimelFrame::ABFrame {

namespace {

// A function-local static is created at the first call, so the factory can be replaced or used at
// any point, even during static initialisation.
ABManager::HelperFactory& Factory() {
  static ABManager::HelperFactory factory = &MakeABHelper;
  return factory;
}

}  // namespace

ABManager::ABManager()
    : m_assetBundleItemPool(ClassPoolRegistry::GetOrCreateClassPool<AssetBundleItem>(kBundleItemPoolSize)) {}

void ABManager::SetHelperFactory(HelperFactory factory) { Factory() = std::move(factory); }

void ABManager::LoadAssetBundleConfig(ConfigOver callback) {
  engine::Log::Info("LoadAssetBundleConfig ====");
  // The catalogue is tested as well as the table, because one with an empty ABList leaves the
  // table empty and still counts as taken.
  if (!_resourceItemCrcDic.empty() || MABConfig_) {
    MyDebuger::LogWarning("AssetBundleManager Has Init");
    return;
  }
  _loadingAssetBundles.clear();
  _getABConfigOver = std::move(callback);
  _catalogueRefusal.clear();

  _versionInfo = MVersionInfo();
  if (!_versionInfo) return;  // the settings source has logged it
  const VersionPlatformInfo* platform = _versionInfo->GetCurPlatformInfo();
  if (!platform) return;  // the settings have logged the missing platform record
  const AssetLoadModel model = platform->MAssetLoadModel;
  MyDebuger::Log("LoadAssetBundleConfig ==== assetLoadModel " + ToString(model));

  std::unique_ptr<BaseABHelper> made = Factory() ? Factory()(model) : nullptr;
  if (made) {
    if (_abHelper) _retiredHelpers.push_back(std::move(_abHelper));
    _abHelper = std::move(made);
  } else {
    MyDebuger::LogError("can not found asset from abManager");
    // Without a new helper, the one from an earlier start-up is asked again; only when there is
    // none does the call end here.
    if (!_abHelper) return;
  }
  engine::Log::Info("_abHelper LoadABConfig ");
  // The callback can run inside this call, as with ABEditorHelper, or many frames later, so
  // _getABConfigOver and the cleared refusal text must be in place beforehand.
  _abHelper->LoadABConfig([this](std::optional<AssetBundleConfig> cfg) { InitResourceItems(std::move(cfg)); });
}

void ABManager::InitResourceItems(std::optional<AssetBundleConfig> cfg) {
  // No table can be built from a catalogue without its list, so it counts as no catalogue at all;
  // starting up on an empty table would only fail later, at every asset.
  if (cfg && !cfg->ABList) {
    MyDebuger::LogError(std::string("InitResourceItems ") + kNoListRefusal + ", so it is treated as missing");
    cfg.reset();
    _catalogueRefusal = kNoListRefusal;
  } else if (!cfg) {
    _catalogueRefusal = kNoCatalogueRefusal;
  }
  MABConfig_ = std::move(cfg);
  _resourceItemCrcDic.clear();
  if (!MABConfig_) {
    engine::Log::Info("InitResourceItems nullll");
    return;
  }
  _catalogueRefusal.clear();
  for (const auto& entry : *MABConfig_->ABList) {
    auto item = std::make_shared<ResourceItem>();
    item->MCrc = entry.Crc;
    // A null name names nothing, like the empty one: no asset is found under it and no load mode
    // has a bundle of that name.
    item->AssetName = entry.AssetName.value_or("");
    item->ABName = entry.ABName.value_or("");
    if (entry.ABDependences) {
      for (const auto& dependence : *entry.ABDependences) item->MDependenceBundles.push_back(dependence.value_or(""));
    }
    // The first entry with a key wins: if two entries both have Crc 7, the second is logged and
    // dropped, and lookups of 7 keep giving the first one's bundle.
    if (_resourceItemCrcDic.contains(item->MCrc)) {
      MyDebuger::LogError("资源crc 重复：包名 " + item->ABName + " 资源名:" + item->AssetName);
      continue;
    }
    _resourceItemCrcDic.emplace(item->MCrc, std::move(item));
  }
  // Moved out and emptied before it runs, so it is called once and a start-up begun from within it
  // can store its own callback without that being cleared afterwards. The explicit nullptr is
  // needed because a moved-from std::function has an unspecified state.
  ConfigOver over = std::move(_getABConfigOver);
  _getABConfigOver = nullptr;
  if (over) over();
}

void ABManager::GetCDNUpdateInfo(UpdateInfoCallback callback) {
  if (!_abHelper) {
    MyDebuger::LogError("GetCDNUpdateInfo before LoadAssetBundleConfig: there is no load mode to ask");
    if (callback) callback(std::nullopt);
    return;
  }
  AwaitUpdateInfo(_abHelper.get(), std::move(callback)).Forget();
}

// The raw pointer stays valid across the await because a replaced helper is moved to
// _retiredHelpers, not destroyed.
engine::tasks::Task<void> ABManager::AwaitUpdateInfo(BaseABHelper* helper, UpdateInfoCallback callback) {
  std::optional<CDNABUpdateInfo> info = co_await helper->GetUseCDNConfig();
  if (callback) callback(std::move(info));
}

// Gives 0 while no load mode exists, so it can be polled before start-up.
float ABManager::LoadABConfigProgress() {
  BaseABHelper* helper = Instance()->_abHelper.get();
  return helper ? helper->GetLoadABConfigProgress() : 0.0f;
}

std::string ABManager::ABMD5Version() {
  BaseABHelper* helper = Instance()->_abHelper.get();
  if (!helper) {
    MyDebuger::LogError("未获得ABMD5版本信息");
    return {};
  }
  return helper->ABMD5Version();
}

engine::Ref<VersionInfo> ABManager::MVersionInfo() { return VersionInfoSource::MVersionInfo(); }

bool ABManager::IsLoading(uint32_t key) const {
  return std::find(_loadingAssetBundles.begin(), _loadingAssetBundles.end(), key) != _loadingAssetBundles.end();
}

// A key that is not listed is ignored, so LoadAssetBundle may call this directly and again through
// its scope guard.
void ABManager::StopLoading(uint32_t key) {
  auto found = std::find(_loadingAssetBundles.begin(), _loadingAssetBundles.end(), key);
  if (found != _loadingAssetBundles.end()) _loadingAssetBundles.erase(found);
}

engine::tasks::Task<engine::Ref<engine::AssetBundle>> ABManager::LoadAssetBundle(std::string name) {
  const uint32_t key = Crc32::GetCrc32(name);
  // Suppose A is loading while B and C wait here. If A succeeds with a count of 1, B raises it to
  // 2 and C to 3. If A raises, whichever waiter resumes first finds no entry and lists the key
  // itself, so the other keeps waiting. That holds only while there is no await between this loop
  // and the push_back below.
  while (IsLoading(key)) {
    co_await engine::tasks::NextFrame();
  }
  auto loaded = _assetBundleItemDic.find(key);
  if (loaded != _assetBundleItemDic.end()) {
    ++loaded->second->RefCount;
    co_return loaded->second->m_AssetBundle;
  }

  _loadingAssetBundles.push_back(key);
  support::lang::ScopeGuard stopLoading([this, key] { StopLoading(key); });
  if (!_abHelper) {
    StopLoading(key);
    MyDebuger::LogErrorFormat("LoadAssetBundle {0} error is null crc {1}", name, key);
    co_return engine::Ref<engine::AssetBundle>();
  }
  // Held for the await: a second start-up may replace the load mode meanwhile.
  std::shared_ptr<BaseABHelper> helper = _abHelper;
  engine::Ref<engine::AssetBundle> bundle = co_await helper->LoadAssetBundle(name);
  // Looked up again after the await, because a start-up call in the meantime empties the
  // in-progress list, which lets another load of the same name file its entry first.
  auto existing = _assetBundleItemDic.find(key);
  if (existing != _assetBundleItemDic.end()) {
    ++existing->second->RefCount;
  } else {
    std::shared_ptr<AssetBundleItem> entry = m_assetBundleItemPool->Spwan(true);
    entry->m_AssetBundle = bundle;
    entry->RefCount = 1;
    _assetBundleItemDic.emplace(key, std::move(entry));
  }
  co_return bundle;
}

engine::tasks::Task<std::shared_ptr<ResourceItem>> ABManager::LoadResourceAssetBundle(uint32_t crc, std::string assetname) {
  std::shared_ptr<ResourceItem> item = FinResourceItemByCrc(crc);
  if (!item) {
    MyDebuger::LogErrorFormat("LoadResourceAssetBundle error: can not found crc {0} in AssetBundleConfig {1} ", crc,
                              assetname);
    co_return nullptr;
  }
  // The record is held by this coroutine, so its list stays valid across the awaits even if the
  // table is rebuilt. Each name is copied, since it is moved into the load and the record needs it
  // again for the release.
  for (std::string dependence : item->MDependenceBundles) {
    co_await LoadAssetBundle(std::move(dependence));
  }
  engine::Ref<engine::AssetBundle> bundle = co_await LoadAssetBundle(item->ABName);
  item->MAssetBundle = std::move(bundle);
  co_return item;
}

void ABManager::ReleaseAssetBundle(const std::shared_ptr<ResourceItem>& item) {
  if (!item) return;
  UnLoadAssetBundle(item->ABName);
  for (const std::string& dependence : item->MDependenceBundles) UnLoadAssetBundle(dependence);
}

void ABManager::UnLoadAssetBundle(const std::string& name) {
  auto found = _assetBundleItemDic.find(Crc32::GetCrc32(name));
  if (found == _assetBundleItemDic.end()) return;
  // A copy of the pointer, so the item outlives the erase below and can still be reset and
  // recycled.
  std::shared_ptr<AssetBundleItem> entry = found->second;
  --entry->RefCount;
  // From a count of 2 the release stops here at 1. At 0 with hard release off, the entry stays
  // filed with its bundle, and the next load raises it to 1 without asking the load mode.
  if (entry->RefCount > 0) return;
  if (!entry->m_AssetBundle) return;
  if (_HardRelease) {
    entry->m_AssetBundle->Unload(false);
    // Removed from the table before it goes back to the pool, so no lookup by name can reach a
    // recycled item.
    _assetBundleItemDic.erase(found);
    entry->Reset();
    m_assetBundleItemPool->Recycle(std::move(entry));
  }
  MyDebuger::LogWarning("UnLoadAssetBundle " + name);
}

// Does not count as a use. With hard release on, the returned item is reset and recycled once its
// count reaches zero, so it should not be kept past the matching release.
std::shared_ptr<AssetBundleItem> ABManager::GetAssetBundle(const std::string& name) const {
  auto found = _assetBundleItemDic.find(Crc32::GetCrc32(name));
  return found == _assetBundleItemDic.end() ? nullptr : found->second;
}

std::shared_ptr<ResourceItem> ABManager::FinResourceItemByCrc(uint32_t crc) const {
  auto found = _resourceItemCrcDic.find(crc);
  return found == _resourceItemCrcDic.end() ? nullptr : found->second;
}

}  // namespace BrimelFrame::ABFrame
