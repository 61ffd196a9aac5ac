#pragma once
// The one cache of loaded assets, keyed by the CRC-32 of an asset's full path (the catalogue's key).
// A miss asks the bundle manager for the asset's bundle chain, loads the asset out of the bundle and
// counts the references callers hold. At a count of zero the releasing caller decides: the asset is
// dropped (its bundles given back, the instance pool's pooled copies destroyed) or parked in the
// zero-reference list, whose oldest entries the low-memory purge takes first.
//
// Callback loads queue by priority and are served by one loading routine on the frame loop, which
// Init starts. The instance pool's record type is a template parameter of the operations that take
// instance records: the cache reads and writes only their MCrc, ResItem, CloneObj and
// DestroyWhenClear. Main thread only.

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "assets/Crc32.h"
#include "assets/abframe/ABManager.h"
#include "assets/abframe/AsnycCallBackInfo.h"
#include "assets/abframe/AsyncLoadResInfo.h"
#include "assets/abframe/LoadResPriority.h"
#include "assets/abframe/ResourceAnalizer.h"
#include "assets/abframe/ResourceItem.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/MyDebuger.h"
#include "framework/Singleton.h"
#include "framework/abframe/CMapList.h"
#include "framework/abframe/ClassObjectPool.h"
#include "support/lang/Box.h"
#include "support/lang/Exceptions.h"
#include "support/tasks/FromResult.h"
#include "support/tasks/Task.h"

namespace engine {
class World;
}

namespace BrimelFrame::ABFrame {

class ResourceManager : public Singleton<ResourceManager> {
 public:
  using Box = support::lang::Box;
  using UsingAssetDic = std::unordered_map<uint32_t, std::shared_ptr<ResourceItem>>;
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
  support::tasks::Task<engine::Ref<T>> LoadResource(std::string_view path);
  // The parts joined with no separator. A braced list of texts picks the first form.
  template <class T>
  support::tasks::Task<engine::Ref<T>> LoadResource(std::initializer_list<std::string_view> paths) {
    std::string path;
    for (std::string_view part : paths) path += part;
    return LoadResource<T>(std::string_view(path));
  }
  template <class T>
  support::tasks::Task<engine::Ref<T>> LoadResource(const std::vector<std::string>& paths) {
    std::string path;
    for (const auto& part : paths) path += part;
    return LoadResource<T>(std::string_view(path));
  }
  // Fills an instance record's ResItem and adds one reference.
  template <class R>
  support::tasks::Task<std::shared_ptr<R>> LoadResource(std::string path, std::shared_ptr<R> resobj);
  // The text of the text asset at floder + jsonpath; its reference is never given back.
  support::tasks::Task<std::string> LoadTextAssets(std::string floder, std::string jsonpath);
  // Caches the asset parked at a count of 0, out of reach of ClearCache.
  void PreLoadRes(std::string path);

  void AsnycLoadResource(std::string path, OnAsyncObjFinishDele onAsyncObjFinish, LoadResPriority loadResPriority,
                         bool isSprite = false, Box param1 = {}, Box param2 = {}, Box param3 = {});
  template <class R>
  void AsnycLoadObjResource(std::string path, std::shared_ptr<R> resourceObj,
                            std::type_identity_t<OnAsyncInstanceFinishDele<R>> onAsyncObjFinish,
                            LoadResPriority loadResPriority);
  // True when the record's callbacks were the load's last and the load had not started.
  template <class R>
  bool CancelAsyncLoad(const std::shared_ptr<R>& res);

  template <class R>
  bool ReleaseResource(const std::shared_ptr<R>& obj, bool releaseAbWhenNoUse = false);
  bool ReleaseResource(const engine::Ref<engine::Object>& obj, bool destoryObj = false);
  bool ReleaseResource(const std::string& path, bool destoryObj = false);
  bool ReleaseResource(const char* path, bool destoryObj = false) { return ReleaseResource(std::string(path ? path : ""), destoryObj); }

  int32_t IncreaseResourceRef(uint32_t crc = 0, int32_t count = 1);
  template <class R>
  int32_t IncreaseResourceRef(const std::shared_ptr<R>& resobj, int32_t count = 1) {
    return resobj ? IncreaseResourceRef(resobj->MCrc, count) : 0;
  }
  int32_t DecreaseResourceRef(uint32_t crc, int32_t count = 1);
  template <class R>
  int32_t DecreaseResourceRef(const std::shared_ptr<R>& resobj, int32_t count = 1) {
    return resobj ? DecreaseResourceRef(resobj->MCrc, count) : 0;
  }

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
  support::tasks::Task<engine::Ref<T>> LoadMissing(std::string path, uint32_t crc);
  // The cached record (null when not cached), as filed in the in-use table.
  const std::shared_ptr<ResourceItem>& GetCatchResourceItem(uint32_t crc, int32_t addrefcount = 1);
  std::shared_ptr<ResourceItem> FindUsing(uint32_t crc) const;
  // False when nothing was cached; a chain held for a failed asset is given back.
  bool CacheResource(const std::string& path, const ChainLoad& chain, const engine::Ref<engine::Object>& obj,
                     int32_t addrefcount = 1);
  support::tasks::Task<ChainLoad> LoadAssetChain(uint32_t crc, std::string path);
  static engine::Ref<engine::Object> LoadUntyped(const std::shared_ptr<ResourceItem>& item);
  bool ReleaseItem(const std::shared_ptr<ResourceItem>& item, bool releaseAB);
  void DestoryResourceItem(const std::shared_ptr<ResourceItem>& item, bool releaseAB = false);
  void HardClearResourceItem(const std::shared_ptr<ResourceItem>& item);
  std::vector<std::shared_ptr<ResourceItem>> GetRecycleByTime(float resetSeconds) const;
  std::shared_ptr<AsyncLoadResInfo> QueueLoad(uint32_t crc, const std::string& path, bool isSprite,
                                              LoadResPriority priority);
  std::shared_ptr<AsnycCallBackInfo> SpawnCallBack() { return MAsyncCallBackInfoPool->Spwan(true); }
  void RecycleCallBack(std::shared_ptr<AsnycCallBackInfo> info);
  std::deque<std::shared_ptr<AsyncLoadResInfo>>& ListOf(LoadResPriority priority);
  support::tasks::Task<void> PreLoadResTask(std::string path);
  support::tasks::Task<void> ReleaseMemoryTask();
  // The record of a running loading routine: only the routine's frame owns it, so it expires when
  // the frame ends, which it does with the world whose frame loop holds it.
  struct LoadRoutine {
    engine::World* world = nullptr;
  };
  support::tasks::Task<void> AsyncLoadCor(std::shared_ptr<LoadRoutine> routine);
  // One queued load: loads it, caches it with one reference per caller and calls them back; true
  // when its asset came out of a bundle.
  support::tasks::Task<bool> ServeLoad(std::shared_ptr<AsyncLoadResInfo> load);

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

// A hit is the common case and finishes at once: no coroutine frame, and the finished task holds
// its handle itself, so a hit allocates nothing.
template <class T>
support::tasks::Task<engine::Ref<T>> ResourceManager::LoadResource(std::string_view path) {
  if (path.empty()) return support::tasks::FromResult(engine::Ref<T>());
  const uint32_t crc = Crc32::GetCrc32(path);
  const std::shared_ptr<ResourceItem>& cached = GetCatchResourceItem(crc, 1);
  if (cached) return support::tasks::FromResult(As<T>(cached->Obj));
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
support::tasks::Task<engine::Ref<T>> ResourceManager::LoadMissing(std::string path, uint32_t crc) {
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

template <class R>
support::tasks::Task<std::shared_ptr<R>> ResourceManager::LoadResource(std::string path, std::shared_ptr<R> resobj) {
  if (!resobj) co_return nullptr;
  const uint32_t crc = resobj->MCrc != 0 ? resobj->MCrc : Crc32::GetCrc32(path);
  std::shared_ptr<ResourceItem> cached = GetCatchResourceItem(crc, 1);
  if (cached) {
    resobj->ResItem = cached;
    co_return resobj;
  }
  MyDebuger::Log("LoadResource  ResourceManager  LoadResourceAssetBundle " + path);
  ChainLoad chain = co_await LoadAssetChain(crc, path);
  if (!chain.item) co_return resobj;
  CacheResource(path, chain, LoadUntyped(chain.item), 1);
  resobj->ResItem = chain.item;
  chain.item->ClearOnRefCountZero = resobj->DestroyWhenClear;
  co_return resobj;
}

template <class R>
void ResourceManager::AsnycLoadObjResource(std::string path, std::shared_ptr<R> resourceObj,
                                           std::type_identity_t<OnAsyncInstanceFinishDele<R>> onAsyncObjFinish,
                                           LoadResPriority loadResPriority) {
  if (!IsLoadAsyncRunning()) engine::Log::Error(kNoHostError);
  if (!resourceObj) throw support::lang::NullReferenceError("AsnycLoadObjResource: the instance record is null");
  std::shared_ptr<ResourceItem> cached = GetCatchResourceItem(resourceObj->MCrc, 1);
  if (cached) {
    resourceObj->ResItem = cached;
    if (onAsyncObjFinish) onAsyncObjFinish(path, resourceObj, {}, {}, {});
    return;
  }
  std::shared_ptr<AsyncLoadResInfo> load = QueueLoad(resourceObj->MCrc, path, false, loadResPriority);
  std::shared_ptr<AsnycCallBackInfo> callBack = SpawnCallBack();
  callBack->m_ResObj = resourceObj;
  if (onAsyncObjFinish) {
    callBack->m_DealResFinish = [resourceObj, onAsyncObjFinish](const std::string& donePath,
                                                                 const std::shared_ptr<ResourceItem>& item,
                                                                 const Box& p1, const Box& p2, const Box& p3) {
      resourceObj->ResItem = item;
      onAsyncObjFinish(donePath, resourceObj, p1, p2, p3);
    };
  }
  load->m_DeleFinishCallBacks.push_back(std::move(callBack));
}

template <class R>
bool ResourceManager::CancelAsyncLoad(const std::shared_ptr<R>& res) {
  if (!res) return false;
  auto found = MAsnycloadingAssetDic.find(res->MCrc);
  if (found == MAsnycloadingAssetDic.end()) return false;
  std::shared_ptr<AsyncLoadResInfo> load = found->second;
  auto& list = ListOf(load->m_Priority);
  auto queued = std::find(list.begin(), list.end(), load);
  if (queued == list.end()) return false;

  auto& callBacks = load->m_DeleFinishCallBacks;
  const void* record = static_cast<const void*>(res.get());
  for (std::size_t i = callBacks.size(); i-- > 0;) {
    if (callBacks[i]->m_ResObj.get() != record) continue;
    std::shared_ptr<AsnycCallBackInfo> removed = callBacks[i];
    callBacks.erase(callBacks.begin() + static_cast<std::ptrdiff_t>(i));
    RecycleCallBack(std::move(removed));
  }
  if (!callBacks.empty()) return false;

  const uint32_t key = load->m_Crc;
  list.erase(queued);
  load->Reset();
  m_asyncResInfoPool->Recycle(load);
  MAsnycloadingAssetDic.erase(key);
  return true;
}

template <class R>
bool ResourceManager::ReleaseResource(const std::shared_ptr<R>& obj, bool releaseAbWhenNoUse) {
  if (!obj) return false;
  std::shared_ptr<ResourceItem> item = FindUsing(obj->MCrc);
  if (!item) {
    MyDebuger::LogError("m_UsingAssetDic 里不存在该资源:" + (obj->CloneObj ? obj->CloneObj.GetName() : std::string()) +
                        " 可能释放了多次");
  }
  if (obj->CloneObj) {
    engine::Object::Destroy(obj->CloneObj);
    obj->CloneObj = nullptr;
  }
  if (!item) return false;
  return ReleaseItem(item, releaseAbWhenNoUse);
}

}  // namespace BrimelFrame::ABFrame
