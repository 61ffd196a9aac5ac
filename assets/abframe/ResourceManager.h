#pragma once
// The one cache of loaded assets, keyed by the CRC-32 of an asset's full path (the catalogue's key).
// A miss asks the bundle manager for the asset's bundle chain, loads the asset out of the bundle and
// counts the references callers hold. At a count of zero the releasing caller decides: the asset is
// dropped (its bundles given back, the instance pool's pooled copies destroyed) or parked in the
// zero-reference list, whose oldest entries the low-memory purge takes first.
//
// The in-use table is a flat table keyed by the CRC (CrcKeyedTable), so a hit reads one line of the
// table and the record's first 32 bytes, and takes no reference of its own on the record. A caller
// that keeps an AssetKey spares the hit the CRC of the path.
//
// Callback loads queue by priority and are served by one loading routine on the frame loop, which
// Init starts. Of the instance pool's records the cache reads and writes only MCrc, ResItem, CloneObj
// and DestroyWhenClear. Main thread only.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "assets/Crc32.h"
#include "assets/abframe/AssetKey.h"
#include "assets/abframe/AsnycCallBackInfo.h"
#include "assets/abframe/AsyncLoadResInfo.h"
#include "assets/abframe/CrcKeyedTable.h"
#include "assets/abframe/LoadResPriority.h"
#include "assets/abframe/ResourceAnalizer.h"
#include "assets/abframe/ResourceItem.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "framework/Singleton.h"
#include "framework/abframe/CMapList.h"
#include "framework/abframe/ClassObjectPool.h"
#include "support/lang/Box.h"
#include "engine/tasks/FromResult.h"
#include "engine/tasks/Task.h"

namespace engine {
class World;
}

namespace BrimelFrame::ABFrame {

class ResourceObj;

class ResourceManager : public Singleton<ResourceManager> {
 public:
  using Box = support::lang::Box;
  using UsingAssetDic = CrcKeyedTable<std::shared_ptr<ResourceItem>>;
  // Destroys the pooled instances of a template key; the instance pool installs it.
  using PoolClearer = std::function<void(uint32_t crc)>;

  static constexpr double MAXLOADRESTIME = 200000.0;  // ticks of 100 ns: 20 ms of loading per frame
  static constexpr float MAXResRestSeconds = 350;     // the purge's first idle window
  static constexpr int32_t kRecordPoolSize = 50;
  static constexpr const char* kNoHostError = "请先调用 StartLoadAsync 开启异步加载";

  // Subscribes the purge to the low-memory notice and starts the loading routine.
  void Init();
  // Starts the loading routine on the running world unless it already runs there.
  void StartLoadAsync();
  bool IsLoadAsyncRunning() const;

  // Adds one reference. Null for an empty path, a failed load, or a cached asset that is not a T
  // (whose reference is counted all the same).
  template <class T>
  engine::tasks::Task<engine::Ref<T>> LoadResource(std::string_view path);
  // The same by a kept key.
  template <class T>
  engine::tasks::Task<engine::Ref<T>> LoadResource(const AssetKey& key);
  // The parts joined with no separator. A braced list of texts picks the first form.
  template <class T>
  engine::tasks::Task<engine::Ref<T>> LoadResource(std::initializer_list<std::string_view> paths) {
    std::string path;
    for (std::string_view part : paths) path += part;
    return LoadResource<T>(std::string_view(path));
  }
  template <class T>
  engine::tasks::Task<engine::Ref<T>> LoadResource(const std::vector<std::string>& paths) {
    std::string path;
    for (const auto& part : paths) path += part;
    return LoadResource<T>(std::string_view(path));
  }
  // Fills an instance record's ResItem and adds one reference.
  engine::tasks::Task<std::shared_ptr<ResourceObj>> LoadResource(std::string path, std::shared_ptr<ResourceObj> resobj);
  // The text of the text asset at floder + jsonpath; its reference is never given back.
  engine::tasks::Task<std::string> LoadTextAssets(std::string floder, std::string jsonpath);
  // Caches the asset parked at a count of 0, out of reach of ClearCache.
  void PreLoadRes(std::string path);

  void AsnycLoadResource(std::string path, OnAsyncObjFinishDele onAsyncObjFinish, LoadResPriority loadResPriority,
                         bool isSprite = false, Box param1 = {}, Box param2 = {}, Box param3 = {});
  void AsnycLoadObjResource(std::string path, std::shared_ptr<ResourceObj> resourceObj,
                            OnAsyncInstanceFinishDele onAsyncObjFinish, LoadResPriority loadResPriority);
  // True when the record's callbacks were the load's last and the load had not started.
  bool CancelAsyncLoad(const std::shared_ptr<ResourceObj>& res);

  bool ReleaseResource(const std::shared_ptr<ResourceObj>& obj, bool releaseAbWhenNoUse = false);
  bool ReleaseResource(const engine::Ref<engine::Object>& obj, bool destoryObj = false);
  bool ReleaseResource(const std::string& path, bool destoryObj = false);
  bool ReleaseResource(const char* path, bool destoryObj = false) { return ReleaseResource(std::string(path ? path : ""), destoryObj); }
  bool ReleaseResource(const AssetKey& key, bool destoryObj = false);

  int32_t IncreaseResourceRef(uint32_t crc = 0, int32_t count = 1);
  int32_t IncreaseResourceRef(const std::shared_ptr<ResourceObj>& resobj, int32_t count = 1);
  int32_t DecreaseResourceRef(uint32_t crc, int32_t count = 1);
  int32_t DecreaseResourceRef(const std::shared_ptr<ResourceObj>& resobj, int32_t count = 1);

  void ClearCache();
  // The low-memory purge; runs on by itself on the frame loop.
  void ReleaseMemory();
  int32_t CreateGuid() { return m_Guid++; }

  static void SetPoolClearer(PoolClearer clearer);

  UsingAssetDic& MUsingAssetDic() { return MUsingAssetDic_; }
  void SetMUsingAssetDic(UsingAssetDic table) { MUsingAssetDic_ = std::move(table); }
  const CMapList<ResourceItem>& NoRefResourceList() const { return m_noRefResourceMapList; }
  const std::deque<std::shared_ptr<AsyncLoadResInfo>>& AsyncLoadingAssetList(LoadResPriority priority) const {
    return MAsyncLoadingAssetList.at(static_cast<std::size_t>(priority));
  }
  const std::unordered_map<uint32_t, std::shared_ptr<AsyncLoadResInfo>>& AsnycloadingAssetDic() const {
    return MAsnycloadingAssetDic;
  }
  bool HasInit() const { return _hasinit; }

 private:
  friend class Singleton<ResourceManager>;
  ResourceManager();

  // What a miss got from the bundle manager: the record, and whether this load still holds the
  // bundle chain's reference (it gives it back when the asset was cached meanwhile).
  struct ChainLoad {
    std::shared_ptr<ResourceItem> item;
    bool holdsChain = false;
  };

  template <class T>
  static engine::Ref<T> As(const engine::Ref<engine::Object>& obj);
  template <class T>
  engine::tasks::Task<engine::Ref<T>> LoadKeyed(std::string_view path, uint32_t crc);
  template <class T>
  engine::tasks::Task<engine::Ref<T>> LoadMissing(std::string path, uint32_t crc);
  // The cached record's entry in the in-use table, null when not cached; it lasts until the table
  // next changes.
  const std::shared_ptr<ResourceItem>* GetCatchResourceItem(uint32_t crc, int32_t addrefcount = 1);
  engine::tasks::Task<std::shared_ptr<ResourceObj>> LoadRecordMissing(std::string path,
                                                                      std::shared_ptr<ResourceObj> resobj, uint32_t crc);
  bool ReleaseByPath(const std::string& path, uint32_t crc, bool destoryObj);
  std::shared_ptr<ResourceItem> FindUsing(uint32_t crc) const;
  // False when nothing was cached; a chain held for a failed asset is given back.
  bool CacheResource(const std::string& path, const ChainLoad& chain, const engine::Ref<engine::Object>& obj,
                     int32_t addrefcount = 1);
  engine::tasks::Task<ChainLoad> LoadAssetChain(uint32_t crc, std::string path);
  static engine::Ref<engine::Object> LoadUntyped(const std::shared_ptr<ResourceItem>& item);
  bool ReleaseItem(const std::shared_ptr<ResourceItem>& item, bool releaseAB);
  void DestoryResourceItem(const std::shared_ptr<ResourceItem>& item, bool releaseAB = false);
  void HardClearResourceItem(const std::shared_ptr<ResourceItem>& item);
  std::vector<std::shared_ptr<ResourceItem>> GetRecycleByTime(float resetSeconds) const;
  std::shared_ptr<AsyncLoadResInfo> QueueLoad(uint32_t crc, const std::string& path, bool isSprite,
                                              LoadResPriority priority);
  std::shared_ptr<AsnycCallBackInfo> SpawnCallBack();
  void RecycleCallBack(std::shared_ptr<AsnycCallBackInfo> info);
  std::deque<std::shared_ptr<AsyncLoadResInfo>>& ListOf(LoadResPriority priority);
  engine::tasks::Task<void> PreLoadResTask(std::string path);
  engine::tasks::Task<void> ReleaseMemoryTask();
  // The record of a running loading routine: only the routine's frame owns it, so it expires when
  // the frame ends, which it does with the world whose frame loop holds it.
  struct LoadRoutine {
    engine::World* world = nullptr;
  };
  engine::tasks::Task<void> AsyncLoadCor(std::shared_ptr<LoadRoutine> routine);
  // One queued load: loads it, caches it with one reference per caller and calls them back; true
  // when its asset came out of a bundle.
  engine::tasks::Task<bool> ServeLoad(std::shared_ptr<AsyncLoadResInfo> load);

  int32_t m_Guid = 0;
  UsingAssetDic MUsingAssetDic_;
  CMapList<ResourceItem> m_noRefResourceMapList;
  std::weak_ptr<LoadRoutine> m_loadRoutine;
  std::array<std::deque<std::shared_ptr<AsyncLoadResInfo>>, static_cast<std::size_t>(LoadResPriority::Res_Num)>
      MAsyncLoadingAssetList;
  std::unordered_map<uint32_t, std::shared_ptr<AsyncLoadResInfo>> MAsnycloadingAssetDic;
  std::shared_ptr<ClassObjectPool<AsnycCallBackInfo>> MAsyncCallBackInfoPool;
  std::shared_ptr<ClassObjectPool<AsyncLoadResInfo>> m_asyncResInfoPool;
  bool _hasinit = false;
  int32_t m_lowMemoryHandle = 0;
};

inline const std::shared_ptr<ResourceItem>* ResourceManager::GetCatchResourceItem(uint32_t crc, int32_t addrefcount) {
  const std::shared_ptr<ResourceItem>* filed = MUsingAssetDic_.get(crc);
  // A null record filed from outside counts as not cached.
  if (!filed || !*filed) return nullptr;
  ResourceItem& item = **filed;
  item.AddToRefCount(addrefcount);
  item.LastUseTime = engine::Time::realtimeSinceStartup();
  return filed;
}

template <class T>
engine::tasks::Task<engine::Ref<T>> ResourceManager::LoadResource(std::string_view path) {
  if (path.empty()) return engine::tasks::FromResult(engine::Ref<T>());
  return LoadKeyed<T>(path, Crc32::GetCrc32(path));
}

template <class T>
engine::tasks::Task<engine::Ref<T>> ResourceManager::LoadResource(const AssetKey& key) {
  if (key.Path().empty()) return engine::tasks::FromResult(engine::Ref<T>());
  return LoadKeyed<T>(key.Path(), key.Crc());
}

// A hit is the common case and finishes at once: no coroutine frame, and the finished task holds
// its handle itself, so a hit allocates nothing; the only count it takes is that of the handle.
template <class T>
engine::tasks::Task<engine::Ref<T>> ResourceManager::LoadKeyed(std::string_view path, uint32_t crc) {
  if (const std::shared_ptr<ResourceItem>* cached = GetCatchResourceItem(crc, 1)) {
    return engine::tasks::FromResult(As<T>((*cached)->Obj));
  }
  return LoadMissing<T>(std::string(path), crc);
}

template <class T>
engine::Ref<T> ResourceManager::As(const engine::Ref<engine::Object>& obj) {
  const std::shared_ptr<engine::Object>& shared = obj.Shared();
  if (!shared) return {};
  // The exact type needs no search through the hierarchy.
  if (typeid(*shared) == typeid(T)) return engine::Ref<T>(std::static_pointer_cast<T>(shared));
  return obj.template Cast<T>();
}

template <class T>
engine::tasks::Task<engine::Ref<T>> ResourceManager::LoadMissing(std::string path, uint32_t crc) {
  ChainLoad chain = co_await LoadAssetChain(crc, path);
  engine::Ref<T> obj;
  if (chain.item && chain.item->MAssetBundle) {
    obj = chain.item->Obj ? As<T>(chain.item->Obj)
                          : chain.item->MAssetBundle->template LoadAsset<T>(chain.item->AssetName);
  }
  ResourceAnalizer::AnalizeABInfo(chain.item);
  CacheResource(path, chain, engine::Ref<engine::Object>(obj), 1);
  co_return obj;
}

}  // namespace BrimelFrame::ABFrame
