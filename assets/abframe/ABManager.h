#pragma once
// The one owner of loaded asset bundles. At start-up it makes the load mode that the version
// settings name for the running platform, has it fetch the catalogue and files every entry as a
// ResourceItem under its asset key. Afterwards it loads bundles by name, dependencies first,
// counts their uses and, with hard release on, unloads a bundle whose count falls to zero.
//
// Two loads of one bundle never run at once: the second polls the in-progress list once a frame and
// then shares the first's entry. The in-progress key is taken out on every exit of a load, also when
// the load mode raises, so a failed load never blocks later ones. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "assets/AssetLoadModel.h"
#include "assets/CDNABUpdateInfo.h"
#include "assets/VersionInfo.h"
#include "assets/abframe/AssetBundleItem.h"
#include "assets/abframe/BaseABHelper.h"
#include "assets/abframe/ResourceItem.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/Ref.h"
#include "framework/Singleton.h"
#include "framework/abframe/ClassObjectPool.h"
#include "assets/tables/AssetBundleConfig.h"
#include "engine/tasks/Task.h"

namespace BrimelFrame::ABFrame {

class ABManager : public Singleton<ABManager> {
 public:
  using ConfigOver = std::function<void()>;
  using UpdateInfoCallback = std::function<void(std::optional<CDNABUpdateInfo>)>;
  // Makes the load mode of a model value; null for a value it does not know.
  using HelperFactory = std::function<std::unique_ptr<BaseABHelper>(AssetLoadModel)>;

  static constexpr int32_t kBundleItemPoolSize = 500;

  static constexpr const char* kNoCatalogueRefusal = "the load mode delivered no bundle catalogue";
  static constexpr const char* kNoListRefusal = "the bundle catalogue has no ABList";

  // The start-up entry: makes the load mode and has it fetch the catalogue; callback runs once the
  // table is built. A missing catalogue, or one without its list, builds no table and keeps the
  // callback for a later catalogue; CatalogueRefusal then says why.
  void LoadAssetBundleConfig(ConfigOver callback);
  // Runs in the background. Before LoadAssetBundleConfig there is no load mode to ask: logged, and
  // the callback gets none.
  void GetCDNUpdateInfo(UpdateInfoCallback callback);

  static float LoadABConfigProgress();
  static std::string ABMD5Version();
  static engine::Ref<VersionInfo> MVersionInfo();
  const std::optional<AssetBundleConfig>& MABConfig() const { return MABConfig_; }
  // Why the last catalogue the load mode delivered was not taken; empty while none came yet and
  // once one was taken.
  const std::string& CatalogueRefusal() const { return _catalogueRefusal; }

  // The catalogue record of the key with its bundle chain loaded (dependencies first, in list
  // order), or null when the key is not catalogued. The same record comes back every time.
  engine::tasks::Task<std::shared_ptr<ResourceItem>> LoadResourceAssetBundle(uint32_t crc, std::string assetname = {});
  // One more use of the bundle; null when its load failed or there is no load mode.
  engine::tasks::Task<engine::Ref<engine::AssetBundle>> LoadAssetBundle(std::string name);
  // One use back from the record's bundle, then from each dependency in list order.
  void ReleaseAssetBundle(const std::shared_ptr<ResourceItem>& item);
  std::shared_ptr<AssetBundleItem> GetAssetBundle(const std::string& name) const;
  std::shared_ptr<ResourceItem> FinResourceItemByCrc(uint32_t crc) const;
  void SetHardRelease(bool hardRelease) { _HardRelease = hardRelease; }
  bool HardRelease() const { return _HardRelease; }

  BaseABHelper* ABHelper() const { return _abHelper.get(); }
  std::size_t CatalogueSize() const { return _resourceItemCrcDic.size(); }
  bool IsLoading(uint32_t key) const;

  // The load modes are made through this; replaceable so that tests can serve their own bundles.
  static void SetHelperFactory(HelperFactory factory);

 private:
  friend class Singleton<ABManager>;
  ABManager();

  void InitResourceItems(std::optional<AssetBundleConfig> cfg);
  void UnLoadAssetBundle(const std::string& name);
  void StopLoading(uint32_t key);
  static engine::tasks::Task<void> AwaitUpdateInfo(BaseABHelper* helper, UpdateInfoCallback callback);

  // Shared so that a load mode replaced by a second start-up stays alive while its coroutines run.
  std::shared_ptr<BaseABHelper> _abHelper;
  std::vector<std::shared_ptr<BaseABHelper>> _retiredHelpers;
  engine::Ref<VersionInfo> _versionInfo;
  bool _HardRelease = false;
  std::unordered_map<uint32_t, std::shared_ptr<ResourceItem>> _resourceItemCrcDic;
  std::unordered_map<uint32_t, std::shared_ptr<AssetBundleItem>> _assetBundleItemDic;
  std::shared_ptr<ClassObjectPool<AssetBundleItem>> m_assetBundleItemPool;
  std::optional<AssetBundleConfig> MABConfig_;
  ConfigOver _getABConfigOver;
  std::string _catalogueRefusal;
  std::vector<uint32_t> _loadingAssetBundles;
};

}  // namespace BrimelFrame::ABFrame
