/*
 * Keeps loaded assets in a table by path CRC, counts their users and decides when an asset and its
 * bundles go. On a miss LoadAssetChain fetches the bundles and CacheResource files the record with
 * its count. Asynchronous requests wait in one list per priority, joined by CRC, until the
 * AsyncLoadCor routine serves them through ServeLoad; StartLoadAsync begins that routine and needs
 * a current world. Releases lower the count, and DestoryResourceItem then parks an unused record
 * for a later purge or drops it and gives its bundle reference back.
 */
#include "assets/abframe/ResourceManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "assets/abframe/ABManager.h"
#include "assets/abframe/ResourceObj.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetRequest.h"
#include "engine/assets/GC.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/World.h"
#include "engine/tasks/FrameWait.h"
#include "framework/MsgDispatcher.h"
#include "framework/MsgType.h"
#include "framework/MyDebuger.h"
#include "support/lang/ExceptionText.h"
#include "support/lang/Exceptions.h"

namespace BrimelFrame::ABFrame {

namespace {

ResourceManager::PoolClearer& Clearer() {
  static ResourceManager::PoolClearer clearer;
  return clearer;
}

}  // namespace

ResourceManager::ResourceManager()
    : MAsyncCallBackInfoPool(std::make_shared<ClassObjectPool<AsnycCallBackInfo>>(kRecordPoolSize)),
      m_asyncResInfoPool(std::make_shared<ClassObjectPool<AsyncLoadResInfo>>(kRecordPoolSize)) {}

void ResourceManager::SetPoolClearer(PoolClearer clearer) { Clearer() = std::move(clearer); }

// A second call just warns, so the low-memory listener is added once.
void ResourceManager::Init() {
  engine::Log::Info("ResourceManager Init");
  if (_hasinit) {
    MyDebuger::LogWarning("ResourceManager Has Init");
    return;
  }
  m_lowMemoryHandle = engine::Application::AddLowMemoryListener([this] { ReleaseMemory(); });
  _hasinit = true;
  StartLoadAsync();
}

// Does nothing without a current world or while a routine for that world runs. The coroutine frame
// is what keeps the LoadRoutine alive; m_loadRoutine merely watches it. After a world change the
// old routine no longer counts, and a new one is begun.
void ResourceManager::StartLoadAsync() {
  engine::World* world = engine::World::Current();
  if (!world || IsLoadAsyncRunning()) return;
  auto routine = std::make_shared<LoadRoutine>();
  routine->world = world;
  m_loadRoutine = routine;
  AsyncLoadCor(std::move(routine)).Forget();
}

bool ResourceManager::IsLoadAsyncRunning() const {
  // While the routine's frame holds its record the world it parks in is alive, so its address
  // still names that world and no later one.
  std::shared_ptr<LoadRoutine> routine = m_loadRoutine.lock();
  return routine && routine->world == engine::World::Current();
}

std::shared_ptr<ResourceItem> ResourceManager::FindUsing(uint32_t crc) const {
  const std::shared_ptr<ResourceItem>* filed = MUsingAssetDic_.get(crc);
  return filed ? *filed : nullptr;
}

// Files a finished load in the table; false means it was not cached. addrefcount is added and not
// set, because another load may have cached the record meanwhile: a count of 2 plus three waiting
// callbacks gives 5.
bool ResourceManager::CacheResource(const std::string& path, const ChainLoad& chain, const engine::Ref<engine::Object>& obj,
                                    int32_t addrefcount) {
  const std::shared_ptr<ResourceItem>& item = chain.item;
  if (!item) {
    MyDebuger::LogError("ResourceItem Load Fail  path:" + path);
    return false;
  }
  if (!obj) {
    MyDebuger::LogError("ResourceLoad Fail  path:" + path);
    // Nothing will release an asset that never loaded, so its bundles are given back now.
    if (chain.holdsChain) ABManager::Instance()->ReleaseAssetBundle(item);
    return false;
  }
  item->Obj = obj;
  // ReleaseResource by object finds the record again through this id.
  item->Guid = obj.GetInstanceID();
  item->LastUseTime = engine::Time::realtimeSinceStartup();
  item->AddToRefCount(addrefcount);
  MUsingAssetDic_[item->MCrc] = item;
  return true;
}

// holdsChain in the result tells the caller whether it still owes a ReleaseAssetBundle. If loads A
// and B of one asset overlap and A caches first, B returns its own reference and goes on with
// holdsChain false, so a failure in CacheResource does not give it back twice.
engine::tasks::Task<ResourceManager::ChainLoad> ResourceManager::LoadAssetChain(uint32_t crc, std::string path) {
  ChainLoad chain;
  chain.item = co_await ABManager::Instance()->LoadResourceAssetBundle(crc, path);
  if (!chain.item) co_return chain;
  chain.holdsChain = true;
  // Another load cached the asset while this one waited: its chain reference is the asset's, so
  // this one's goes back and the asset keeps exactly one per cached life.
  if (FindUsing(chain.item->MCrc) == chain.item) {
    ABManager::Instance()->ReleaseAssetBundle(chain.item);
    chain.holdsChain = false;
  }
  co_return chain;
}

engine::Ref<engine::Object> ResourceManager::LoadUntyped(const std::shared_ptr<ResourceItem>& item) {
  if (!item || !item->MAssetBundle) return {};
  if (item->Obj) return item->Obj;
  return item->MAssetBundle->LoadAsset(item->AssetName);
}

// A hit finishes at once, as the typed load's does.
engine::tasks::Task<std::shared_ptr<ResourceObj>> ResourceManager::LoadResource(std::string path,
                                                                                std::shared_ptr<ResourceObj> resobj) {
  if (!resobj) return engine::tasks::FromResult(std::shared_ptr<ResourceObj>());
  // An MCrc of 0 counts as not set, and the path is hashed instead.
  const uint32_t crc = resobj->MCrc != 0 ? resobj->MCrc : Crc32::GetCrc32(path);
  if (const std::shared_ptr<ResourceItem>* cached = GetCatchResourceItem(crc, 1)) {
    if (resobj->ResItem != *cached) resobj->ResItem = *cached;
    return engine::tasks::FromResult(std::move(resobj));
  }
  return LoadRecordMissing(std::move(path), std::move(resobj), crc);
}

engine::tasks::Task<std::shared_ptr<ResourceObj>> ResourceManager::LoadRecordMissing(std::string path,
                                                                                     std::shared_ptr<ResourceObj> resobj,
                                                                                     uint32_t crc) {
  MyDebuger::Log("LoadResource  ResourceManager  LoadResourceAssetBundle " + path);
  ChainLoad chain = co_await LoadAssetChain(crc, path);
  if (!chain.item) co_return resobj;
  // The result is not checked: after a failed asset load the record still gets its ResItem, with a
  // null Obj, so callers must test ResItem->Obj as InstantiateRecord does.
  CacheResource(path, chain, LoadUntyped(chain.item), 1);
  resobj->ResItem = chain.item;
  // Decides whether ClearCache may drop the asset; a cache hit in LoadResource leaves the flag
  // alone.
  chain.item->ClearOnRefCountZero = resobj->DestroyWhenClear;
  co_return resobj;
}

// The two parts are joined as they are, so floder has to bring its own separator: "cfg/" and
// "a.json" give "cfg/a.json". A missing asset gives an empty string.
engine::tasks::Task<std::string> ResourceManager::LoadTextAssets(std::string floder, std::string jsonpath) {
  engine::Ref<engine::TextAsset> text = co_await LoadResource<engine::TextAsset>(floder + jsonpath);
  if (!text) {
    MyDebuger::Log("GetConfigJsonStr fail " + floder + jsonpath);
    co_return std::string();
  }
  co_return text->Text();
}

void ResourceManager::PreLoadRes(std::string path) { PreLoadResTask(std::move(path)).Forget(); }

// Leaves the asset cached without a user. The reference taken by CacheResource is given back at
// the end, so a count of 1 falls to 0 and the record is parked; if others cached it during the
// wait, a count of 2 goes to 3 and back to 2.
engine::tasks::Task<void> ResourceManager::PreLoadResTask(std::string path) {
  if (path.empty()) co_return;
  const uint32_t crc = Crc32::GetCrc32(path);
  if (GetCatchResourceItem(crc, 0)) co_return;
  ChainLoad chain = co_await LoadAssetChain(crc, path);
  engine::Ref<engine::Object> obj = LoadUntyped(chain.item);
  if (!CacheResource(path, chain, obj, 1)) co_return;
  // ClearCache skips records with this flag off, so the preloaded asset survives it.
  chain.item->ClearOnRefCountZero = false;
  ReleaseResource(obj, false);
}

bool ResourceManager::ReleaseItem(const std::shared_ptr<ResourceItem>& item, bool releaseAB) {
  item->AddToRefCount(-1);
  DestoryResourceItem(item, releaseAB);
  return true;
}

// Destroys the record's clone even when the asset is no longer in the table; false then says that
// no reference was given back. CloneObj is emptied so that a second release finds no clone to
// destroy.
bool ResourceManager::ReleaseResource(const std::shared_ptr<ResourceObj>& obj, bool releaseAbWhenNoUse) {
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

bool ResourceManager::ReleaseResource(const engine::Ref<engine::Object>& obj, bool destoryObj) {
  if (!obj) return false;
  const int32_t id = obj.GetInstanceID();
  for (const auto& [key, item] : MUsingAssetDic_) {
    // The copy keeps the record alive, as DestoryResourceItem may erase the table entry that item
    // refers to. Returning at once also keeps the loop off an iterator the erase has made invalid.
    if (item->Guid == id) return ReleaseItem(std::shared_ptr<ResourceItem>(item), destoryObj);
  }
  MyDebuger::LogError("AssetDic 不存在该资源：" + obj.GetName() + " 可能释放了多次");
  return false;
}

bool ResourceManager::ReleaseResource(const std::string& path, bool destoryObj) {
  if (path.empty()) return false;
  return ReleaseByPath(path, Crc32::GetCrc32(path), destoryObj);
}

bool ResourceManager::ReleaseResource(const AssetKey& key, bool destoryObj) {
  if (key.Path().empty()) return false;
  return ReleaseByPath(key.Path(), key.Crc(), destoryObj);
}

bool ResourceManager::ReleaseByPath(const std::string& path, uint32_t crc, bool destoryObj) {
  std::shared_ptr<ResourceItem> item = FindUsing(crc);
  if (!item) {
    MyDebuger::LogError("AssetDic 里不存在该资源：" + path + " 可能释放了多次");
    return false;
  }
  return ReleaseItem(item, destoryObj);
}

// Does nothing while the asset is in use. With releaseAB false the record stays in the table and
// goes to the head of the unused list, so the tail holds the one parked longest ago.
void ResourceManager::DestoryResourceItem(const std::shared_ptr<ResourceItem>& item, bool releaseAB) {
  if (!item || item->RefCount() > 0) return;
  if (!releaseAB) {
    m_noRefResourceMapList.InsertToHead(item);
    return;
  }
  auto found = MUsingAssetDic_.find(item->MCrc);
  // A record already out of the table stops here, so its bundle reference goes back once per
  // cached life.
  if (found == MUsingAssetDic_.end()) return;
  MUsingAssetDic_.erase(found);
  m_noRefResourceMapList.Remove(item);
  ABManager::Instance()->ReleaseAssetBundle(item);
  if (Clearer()) Clearer()(item->MCrc);
  // The record is used again for the next load, and LoadUntyped returns an Obj that is set, so a
  // stale one must not remain.
  item->Obj = nullptr;
}

// Sets the count to 0 so that the check in DestoryResourceItem lets the record through, even if
// the asset still has users.
void ResourceManager::HardClearResourceItem(const std::shared_ptr<ResourceItem>& item) {
  if (!item) return;
  item->MrefCount = 0;
  DestoryResourceItem(item, true);
}

// Gives the new count, or 0 when the asset is not cached. The fresh last-use time also keeps the
// record out of GetRecycleByTime for a while.
int32_t ResourceManager::IncreaseResourceRef(uint32_t crc, int32_t count) {
  std::shared_ptr<ResourceItem> item = FindUsing(crc);
  if (!item) return 0;
  item->AddToRefCount(count);
  item->LastUseTime = engine::Time::realtimeSinceStartup();
  return item->RefCount();
}

int32_t ResourceManager::DecreaseResourceRef(uint32_t crc, int32_t count) {
  std::shared_ptr<ResourceItem> item = FindUsing(crc);
  if (!item) return 0;
  // Widened before the minus, as negating the smallest 32-bit value would overflow. Taking 3 from
  // a count of 1 gives -2, which is logged and stored as 0.
  item->AddToRefCount(-static_cast<int64_t>(count));
  return item->RefCount();
}

int32_t ResourceManager::IncreaseResourceRef(const std::shared_ptr<ResourceObj>& resobj, int32_t count) {
  return resobj ? IncreaseResourceRef(resobj->MCrc, count) : 0;
}

int32_t ResourceManager::DecreaseResourceRef(const std::shared_ptr<ResourceObj>& resobj, int32_t count) {
  return resobj ? DecreaseResourceRef(resobj->MCrc, count) : 0;
}

// Works in two passes, since DestoryResourceItem erases from the table and must not do so during
// the walk over it. Records still in use are picked too but survive, because it returns at a count
// above 0.
void ResourceManager::ClearCache() {
  std::vector<std::shared_ptr<ResourceItem>> clearable;
  for (const auto& [key, item] : MUsingAssetDic_) {
    if (item->ClearOnRefCountZero) clearable.push_back(item);
  }
  for (const auto& item : clearable) DestoryResourceItem(item, true);
  engine::GC::Collect();
}

// Lists records by last use alone, whatever their count. At time 100 with a limit of 60, a last
// use at 30 qualifies (70 > 60) and one at 40 does not.
std::vector<std::shared_ptr<ResourceItem>> ResourceManager::GetRecycleByTime(float resetSeconds) const {
  const float now = engine::Time::realtimeSinceStartup();
  std::vector<std::shared_ptr<ResourceItem>> idle;
  for (const auto& [key, item] : MUsingAssetDic_) {
    if (now - item->LastUseTime > resetSeconds) idle.push_back(item);
  }
  return idle;
}

void ResourceManager::ReleaseMemory() { ReleaseMemoryTask().Forget(); }

engine::tasks::Task<void> ResourceManager::ReleaseMemoryTask() {
  MsgDispatcher::Send(MsgType::MemoryNotEnough);
  ABManager::Instance()->SetHardRelease(true);

  // The oldest fifth of the parked records, the share worked out afresh after each one.
  for (int32_t n = 0; n < m_noRefResourceMapList.Size() / 5; ++n) {
    // Back is the record parked longest ago. With 20 parked and one leaving per call, the limits
    // are 4, 3 and 3 at sizes 20, 19 and 18; at size 17 the limit 3 meets n = 3 and the loop ends
    // after three.
    HardClearResourceItem(m_noRefResourceMapList.Back());
  }

  float window = MAXResRestSeconds;
  std::vector<std::shared_ptr<ResourceItem>> candidates = GetRecycleByTime(window);
  while (true) {
    // With nothing cached no window would ever find a record: the purge is over.
    if (!candidates.empty() || MUsingAssetDic_.empty()) break;
    // The window shrinks to a fifth per try until some record has been idle for longer: from 100
    // seconds it would go to 20, 4 and 0.8. A frame passes between tries.
    window *= 0.2f;
    candidates = GetRecycleByTime(window);
    co_await engine::tasks::NextFrame();
  }
  for (const auto& item : candidates) HardClearResourceItem(item);
  candidates.clear();
  // Comes after the hard clears, which emptied the Obj of the dropped records, so those handles no
  // longer hold the assets.
  engine::Resources::UnloadUnusedAssets();
  engine::GC::Collect();
}

std::deque<std::shared_ptr<AsyncLoadResInfo>>& ResourceManager::ListOf(LoadResPriority priority) {
  const auto index = static_cast<std::size_t>(priority);
  // A negative value would become a huge index in the unsigned type, so this one comparison covers
  // both ends.
  if (index >= MAsyncLoadingAssetList.size()) throw support::lang::ArgumentOutOfRangeError("loadResPriority");
  return MAsyncLoadingAssetList[index];
}

// Joins requests for one CRC into one load, which keeps the first request's path, sprite flag and
// priority. The load stays in MAsnycloadingAssetDic until ServeLoad ends it, so a request can
// still join after the routine has taken it off its list.
std::shared_ptr<AsyncLoadResInfo> ResourceManager::QueueLoad(uint32_t crc, const std::string& path, bool isSprite,
                                                             LoadResPriority priority) {
  auto found = MAsnycloadingAssetDic.find(crc);
  if (found != MAsnycloadingAssetDic.end()) return found->second;
  // Looked up before anything is filed, so a bad priority throws without leaving half a load
  // behind.
  auto& list = ListOf(priority);
  std::shared_ptr<AsyncLoadResInfo> load = m_asyncResInfoPool->Spwan(true);
  load->m_Crc = crc;
  load->m_Path = path;
  load->m_IsSprite = isSprite;
  load->m_Priority = priority;
  MAsnycloadingAssetDic[crc] = load;
  list.push_back(load);
  return load;
}

std::shared_ptr<AsnycCallBackInfo> ResourceManager::SpawnCallBack() { return MAsyncCallBackInfoPool->Spwan(true); }

void ResourceManager::RecycleCallBack(std::shared_ptr<AsnycCallBackInfo> info) {
  info->Reset();
  MAsyncCallBackInfoPool->Recycle(std::move(info));
}

void ResourceManager::AsnycLoadResource(std::string path, OnAsyncObjFinishDele onAsyncObjFinish,
                                        LoadResPriority loadResPriority, bool isSprite, Box param1, Box param2,
                                        Box param3) {
  // The missing routine is logged and the request goes on all the same; if it has to be queued, it
  // waits until StartLoadAsync has begun a routine.
  if (!IsLoadAsyncRunning()) engine::Log::Error(kNoHostError);
  const uint32_t crc = Crc32::GetCrc32(path);
  if (const std::shared_ptr<ResourceItem>* filed = GetCatchResourceItem(crc, 1)) {
    // The callback may change the table, so a copy holds the record while it runs.
    const std::shared_ptr<ResourceItem> cached = *filed;
    if (onAsyncObjFinish) onAsyncObjFinish(path, cached->Obj, param1, param2, param3);
    return;
  }
  std::shared_ptr<AsyncLoadResInfo> load = QueueLoad(crc, path, isSprite, loadResPriority);
  // An entry is added even without a callback, because ServeLoad counts one reference per entry.
  std::shared_ptr<AsnycCallBackInfo> callBack = SpawnCallBack();
  callBack->m_DealObjFinish = std::move(onAsyncObjFinish);
  callBack->param1 = std::move(param1);
  callBack->param2 = std::move(param2);
  callBack->param3 = std::move(param3);
  load->m_DeleFinishCallBacks.push_back(std::move(callBack));
}

// On a cache hit the callback runs before this returns; otherwise a lambda queued with the load
// sets ResItem and calls it later. m_ResObj lets CancelAsyncLoad find the entry by its record.
void ResourceManager::AsnycLoadObjResource(std::string path, std::shared_ptr<ResourceObj> resourceObj,
                                           OnAsyncInstanceFinishDele onAsyncObjFinish, LoadResPriority loadResPriority) {
  if (!IsLoadAsyncRunning()) engine::Log::Error(kNoHostError);
  if (!resourceObj) throw support::lang::NullReferenceError("AsnycLoadObjResource: the instance record is null");
  if (const std::shared_ptr<ResourceItem>* cached = GetCatchResourceItem(resourceObj->MCrc, 1)) {
    resourceObj->ResItem = *cached;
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

// Removes the record's callbacks from a queued load. True means that nobody else was waiting and
// the whole load was dropped.
bool ResourceManager::CancelAsyncLoad(const std::shared_ptr<ResourceObj>& res) {
  if (!res) return false;
  auto found = MAsnycloadingAssetDic.find(res->MCrc);
  if (found == MAsnycloadingAssetDic.end()) return false;
  std::shared_ptr<AsyncLoadResInfo> load = found->second;
  auto& list = ListOf(load->m_Priority);
  auto queued = std::find(list.begin(), list.end(), load);
  // AsyncLoadCor takes a load off its list before serving it, so one that is not found here is
  // already under way and is left alone.
  if (queued == list.end()) return false;

  auto& callBacks = load->m_DeleFinishCallBacks;
  const void* record = static_cast<const void*>(res.get());
  // Goes backwards, so an erase shifts just the entries that have been checked.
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

// The record lives in the frame as a parameter, so it expires when the frame is freed.
engine::tasks::Task<void> ResourceManager::AsyncLoadCor([[maybe_unused]] std::shared_ptr<LoadRoutine> routine) {
  // The routine serves one load at a time and waits a frame once the time since lastYield goes
  // past MAXLOADRESTIME.
  int64_t lastYield = engine::Time::NowTicks();
  auto overBudget = [&lastYield] { return static_cast<double>(engine::Time::NowTicks() - lastYield) > MAXLOADRESTIME; };
  while (true) {
    bool hasYielded = false;
    std::size_t i = 0;
    while (i < MAsyncLoadingAssetList.size()) {
      // Checked before each load, so lists 0 and 1 go ahead of the rest: an entry that turns up in
      // list 0 while i is 2 sets i back to 0. While those two are empty, a later list gives one
      // load per sweep.
      if (!MAsyncLoadingAssetList[0].empty()) {
        i = 0;
      } else if (!MAsyncLoadingAssetList[1].empty()) {
        i = 1;
      }
      if (MAsyncLoadingAssetList[i].empty()) {
        ++i;
        continue;
      }
      std::shared_ptr<AsyncLoadResInfo> load = MAsyncLoadingAssetList[i].front();
      MAsyncLoadingAssetList[i].pop_front();
      const bool fromBundle = co_await ServeLoad(std::move(load));
      // A load from a bundle restarts the clock, so its own duration does not count against the
      // budget.
      if (fromBundle) lastYield = engine::Time::NowTicks();
      if (overBudget()) {
        co_await engine::tasks::NextFrame();
        lastYield = engine::Time::NowTicks();
        hasYielded = true;
      }
      ++i;
    }
    // After a wait in this sweep with time left, the next sweep starts at once. An idle sweep has
    // not yielded and reaches the frame wait below, without which this loop would never give
    // control back.
    if (hasYielded && !overBudget()) continue;
    lastYield = engine::Time::NowTicks();
    co_await engine::tasks::NextFrame();
  }
}

// Runs one queued load to its end: bundles, asset, table entry, then callbacks. A failed load
// reaches the callbacks as null, and the result says whether there was a bundle to load from.
engine::tasks::Task<bool> ResourceManager::ServeLoad(std::shared_ptr<AsyncLoadResInfo> load) {
  ChainLoad chain;
  std::exception_ptr failure;
  try {
    chain = co_await LoadAssetChain(load->m_Crc, load->m_Path);
  } catch (...) {
    failure = std::current_exception();
  }
  // A failing load ends as a failed one; the routine goes on with the others.
  if (failure) MyDebuger::LogError("AsyncLoadCor load fail  path:" + load->m_Path + " " + support::lang::ExceptionText(failure));

  engine::Ref<engine::Object> obj;
  const bool fromBundle = chain.item && chain.item->MAssetBundle;
  if (fromBundle) {
    std::shared_ptr<engine::AssetRequest> request = load->m_IsSprite
                                                        ? chain.item->MAssetBundle->LoadAssetAsync<engine::Sprite>(chain.item->AssetName)
                                                        : chain.item->MAssetBundle->LoadAssetAsync(chain.item->AssetName);
    while (!request->IsDone()) {
      co_await engine::tasks::NextFrame();
    }
    obj = request->Asset();
  }
  // Read after the last wait, so requests that joined during the load are counted; three waiting
  // callbacks add three references.
  const int32_t waiting = static_cast<int32_t>(load->m_DeleFinishCallBacks.size());
  const bool cached = CacheResource(load->m_Path, chain, obj, waiting);
  const std::shared_ptr<ResourceItem> filled = cached ? chain.item : nullptr;

  // Out of the key map before the callbacks run, so that a caller asking again from inside its
  // callback queues a new load instead of joining this finished one.
  std::vector<std::shared_ptr<AsnycCallBackInfo>> callBacks = std::move(load->m_DeleFinishCallBacks);
  // A moved-from vector has no promised content, so it is emptied before the load object is
  // pooled.
  load->m_DeleFinishCallBacks.clear();
  MAsnycloadingAssetDic.erase(load->m_Crc);
  // Copied because the load goes back to the pool before the callbacks need the path.
  const std::string path = load->m_Path;
  load->Reset();
  m_asyncResInfoPool->Recycle(std::move(load));

  // Each callback has its own try, so one that throws does not keep the others from running.
  for (auto& callBack : callBacks) {
    try {
      if (callBack->m_DealResFinish && callBack->m_ResObj) {
        callBack->m_DealResFinish(path, filled, callBack->param1, callBack->param2, callBack->param3);
      } else if (callBack->m_DealObjFinish) {
        callBack->m_DealObjFinish(path, obj, callBack->param1, callBack->param2, callBack->param3);
      }
    } catch (...) {
      MyDebuger::LogError("AsyncLoadCor callback fail  path:" + path + " " + support::lang::ExceptionText(std::current_exception()));
    }
    RecycleCallBack(std::move(callBack));
  }
  co_return fromBundle;
}

}  // namespace BrimelFrame::ABFrame
