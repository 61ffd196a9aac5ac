// The instance pool's instantiation: pooled instances first, new ones from the cached template.
#include <exception>
#include <utility>

#include "assets/Crc32.h"
#include "assets/abframe/ObjectManager.h"
#include "assets/abframe/ResourceItem.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/tasks/FromResult.h"

namespace BrimelFrame::ABFrame {

// Walks the pooled records for this CRC from the front and returns the first whose instance is
// still alive, or null when there is no list or it runs dry. Dead records met on the way are
// recycled.
std::shared_ptr<ResourceObj> ObjectManager::GetResourceObjFromPool(uint32_t crc) {
  auto found = m_ObjectPoolDic.find(crc);
  if (found == m_ObjectPoolDic.end()) return nullptr;
  ObjectList& list = found->second;
  while (!list.empty()) {
    std::shared_ptr<ResourceObj> record = std::move(list.front());
    list.pop_front();
    if (!record) continue;
    if (record->CloneObj) {
      // A pooled record holds no asset reference, so one is taken again before the instance goes
      // out.
      AssetCache().IncreaseResourceRef(crc, 1);
      record->Recycled = false;
      return record;
    }
    // Its instance died elsewhere (a scene load, say): forget it and try the next one. Its
    // reference was given back when it was pooled.
    if (record->CloneObj.HasTarget()) m_RescourceObjDic.erase(record->CloneObj.GetInstanceID());
    RecycleRecord(std::move(record));
  }
  return nullptr;
}

// Picks between two ways: a pooled instance goes straight through HandOut, a miss starts the
// InstantiateNew coroutine. bclear matters just for a miss, since a pooled record keeps its
// DestroyWhenClear as it stands.
engine::tasks::Task<engine::Ref<engine::SceneObject>> ObjectManager::InstantiateObject(std::string path,
                                                                                        bool isSceneObj,
                                                                                        bool bclear) {
  const uint32_t crc = ::Crc32::GetCrc32(path);
  // A pool hit finishes at once, without a coroutine frame: that is the path widgets take each time.
  if (std::shared_ptr<ResourceObj> pooled = GetResourceObjFromPool(crc)) {
    return engine::tasks::FromResult(HandOut(path, std::move(pooled), isSceneObj));
  }
  return InstantiateNew(this, std::move(path), crc, isSceneObj, bclear);
}

// Loads the asset into a fresh record and clones it. path is taken by value so that the coroutine
// frame owns it across the wait, and self must outlive that wait too.
engine::tasks::Task<engine::Ref<engine::SceneObject>> ObjectManager::InstantiateNew(ObjectManager* self,
                                                                                     std::string path, uint32_t crc,
                                                                                     bool isSceneObj, bool bclear) {
  std::shared_ptr<ResourceObj> resourceObj = self->ResourceObjPool().Spwan(true);
  // MCrc and DestroyWhenClear must be in place before LoadResource: it looks the asset up by MCrc
  // and, on a cache miss, copies DestroyWhenClear into the asset record's ClearOnRefCountZero.
  resourceObj->MCrc = crc;
  resourceObj->DestroyWhenClear = bclear;
  resourceObj->Guid = AssetCache().CreateGuid();
  std::shared_ptr<ResourceObj> loaded = co_await AssetCache().LoadResource(path, resourceObj);
  (void)loaded;  // the same record, filled
  self->InstantiateRecord(path, *resourceObj, isSceneObj ? self->m_sceneTs : engine::Ref<engine::Transform>());
  co_return self->HandOut(path, std::move(resourceObj), isSceneObj);
}

// Last step for pooled and new instances alike: files the record under the instance id, after
// moving the clone under m_sceneTs if asked. A failed load shows up here as an empty CloneObj and
// ends in a log line and a null result.
engine::Ref<engine::SceneObject> ObjectManager::HandOut(const std::string& path,
                                                        std::shared_ptr<ResourceObj> resourceObj, bool isSceneObj) {
  engine::Ref<engine::SceneObject> instance = resourceObj->CloneObj;
  if (!instance) {
    MyDebuger::LogErrorFormat("Instantiate Object haserror object {0} fail please check file exist", path);
    DropFailedRecord(std::move(resourceObj));
    return {};
  }
  if (isSceneObj && !(instance->transform()->parent() == m_sceneTs)) MoveUnderSceneTs(instance);
  // try_emplace leaves an entry already filed under this id as it is, so a pooled instance that
  // stayed registered keeps its entry.
  m_RescourceObjDic.try_emplace(instance.GetInstanceID(), std::move(resourceObj));
  return instance;
}

engine::tasks::Task<engine::Ref<engine::SceneObject>> ObjectManager::InstantiateObject(
    std::initializer_list<std::string_view> patharay) {
  return InstantiateObject(Join(patharay), true, true);
}

engine::tasks::Task<engine::Ref<engine::SceneObject>> ObjectManager::InstantiateObject(
    const std::vector<std::string>& patharay) {
  return InstantiateObject(Join(patharay), true, true);
}

// Returns an id for the request, or 0 for an empty path. On a pool hit the callback runs before
// this returns, and the id is the pooled record's own Guid, which is not entered in m_AsyncResObjs
// here.
int64_t ObjectManager::InstantiateObjectAsync(const std::string& path, const OnAsyncObjFinishDele& finishCallback,
                                              LoadResPriority loadResPriority, bool isSceneObj,
                                              const support::lang::Box& param1, const support::lang::Box& param2,
                                              const support::lang::Box& param3, bool bclear) {
  if (path.empty()) return 0;
  const uint32_t crc = ::Crc32::GetCrc32(path);
  if (std::shared_ptr<ResourceObj> pooled = GetResourceObjFromPool(crc)) {
    if (isSceneObj) MoveUnderSceneTs(pooled->CloneObj);
    if (finishCallback) finishCallback(path, pooled->CloneObj, param1, param2, param3);
    return pooled->Guid;
  }

  const int32_t guid = AssetCache().CreateGuid();
  std::shared_ptr<ResourceObj> resObj = ResourceObjPool().Spwan(true);
  resObj->MCrc = crc;
  resObj->Guid = guid;
  // Callback and parameters travel in the record: OnLoadInstanceObjFinish ignores the boxes the
  // cache passes and reads these.
  resObj->m_FinishCallback = finishCallback;
  resObj->Param1 = param1;
  resObj->Param2 = param2;
  resObj->Param3 = param3;
  resObj->SetSceneParent = isSceneObj;
  resObj->DestroyWhenClear = bclear;
  // Filed before the load starts: for a cached asset AsnycLoadObjResource calls back at once, and
  // OnLoadInstanceObjFinish erases this entry. Filed afterwards, it would stay behind and
  // IsAsyncLoading would go on saying true.
  m_AsyncResObjs.try_emplace(guid, resObj);
  AssetCache().AsnycLoadObjResource(path, resObj,
                                    [this](const std::string& donePath, const std::shared_ptr<ResourceObj>& record,
                                           const support::lang::Box& p1, const support::lang::Box& p2,
                                           const support::lang::Box& p3) {
                                      OnLoadInstanceObjFinish(donePath, record, p1, p2, p3);
                                    },
                                    loadResPriority);
  return guid;
}

// Runs once the cache has set the record's ResItem, which is null after a failed load. It clones
// the asset, ends the request and then tells the caller's callback, with a null object if no clone
// came out.
void ObjectManager::OnLoadInstanceObjFinish(const std::string& path, const std::shared_ptr<ResourceObj>& resobj,
                                            const support::lang::Box&, const support::lang::Box&,
                                            const support::lang::Box&) {
  if (!resobj) return;
  std::shared_ptr<ResourceObj> record = resobj;  // the cache may let go of its handle meanwhile
  InstantiateRecord(path, *record, {});
  // Erased before the callback runs, so IsAsyncLoading already says false inside it.
  m_AsyncResObjs.erase(record->Guid);
  engine::Ref<engine::SceneObject> instance = record->CloneObj;
  if (instance && record->SetSceneParent) MoveUnderSceneTs(instance);
  const OnAsyncObjFinishDele callback = record->m_FinishCallback;
  if (!callback) return;  // the instance stays in the scene, unregistered
  if (instance) {
    m_RescourceObjDic.try_emplace(instance.GetInstanceID(), record);
    callback(path, instance, record->Param1, record->Param2, record->Param3);
    return;
  }
  // Copied out first, because DropFailedRecord recycles the record before the callback is called.
  const support::lang::Box param1 = record->Param1;
  const support::lang::Box param2 = record->Param2;
  const support::lang::Box param3 = record->Param3;
  DropFailedRecord(std::move(record));
  callback(path, engine::Ref<engine::Object>(), param1, param2, param3);
}

// Takes the record back when the cache drops the whole load, which needs the load to be still
// queued with no other callback waiting on it. Otherwise a warning is logged.
void ObjectManager::CancelAsyncLoad(int32_t guid) {
  const int64_t id = guid;
  auto found = m_AsyncResObjs.find(id);
  if (found != m_AsyncResObjs.end() && AssetCache().CancelAsyncLoad(found->second)) {
    std::shared_ptr<ResourceObj> record = std::move(found->second);
    m_AsyncResObjs.erase(found);
    RecycleRecord(std::move(record));
    return;
  }
  engine::Log::Warning("CancelAsyncLoad Fail  guid=" + std::to_string(id));
}

bool ObjectManager::IsAsyncLoading(int32_t guid) const { return m_AsyncResObjs.contains(static_cast<int64_t>(guid)); }

void ObjectManager::PreLoadSceneObjectAsync(std::string path, int32_t count, bool clear, bool isScene,
                                            LoadGoCallBack loadgocallBack, PreloadOver onPreloadOver) {
  PreLoad(this, std::move(path), count, clear, isScene, std::move(loadgocallBack), std::move(onPreloadOver))
      .Forget();
}

// Makes the instances first and hands them back in a second loop; releasing inside the first could
// let the next InstantiateObject take the same instance from the pool again. With count 3 and two
// already pooled, the first loop takes those two and makes one more. A failed instance reaches
// loadgocallBack as null, and a count of 0 or less goes straight to onPreloadOver.
engine::tasks::Task<void> ObjectManager::PreLoad(ObjectManager* self, std::string path, int32_t count, bool clear,
                                                  bool isScene, LoadGoCallBack loadgocallBack,
                                                  PreloadOver onPreloadOver) {
  std::vector<engine::Ref<engine::SceneObject>> made;
  for (int32_t i = 0; i < count; ++i) {
    engine::Ref<engine::SceneObject> instance = co_await self->InstantiateObject(path, isScene, clear);
    made.push_back(std::move(instance));
  }
  for (const auto& instance : made) {
    self->ReleaseObject(instance, -1, false, true);
    if (loadgocallBack) loadgocallBack(instance);
  }
  if (onPreloadOver) onPreloadOver();
}

// Clones the record's asset into CloneObj. A missing asset, one that is neither template nor scene
// object, or a std::exception leaves CloneObj as it was, so callers test it instead of a return
// value.
void ObjectManager::InstantiateRecord(const std::string& path, ResourceObj& record,
                                      const engine::Ref<engine::Transform>& parent) {
  engine::Ref<engine::Object> asset = record.ResItem ? record.ResItem->Obj : engine::Ref<engine::Object>();
  if (!asset) return;
  try {
    if (auto objectTemplate = asset.Cast<engine::ObjectTemplate>()) {
      record.CloneObj = engine::Instantiate(objectTemplate, parent);
    } else if (auto original = asset.Cast<engine::SceneObject>()) {
      record.CloneObj = engine::Instantiate(original, parent);
    }
  } catch (const std::exception& error) {
    MyDebuger::LogErrorFormat("InstantiateObject haserror object {0} error {1}", path, std::string(error.what()));
  }
}

// Gives back the asset reference before recycling the record, because ReleaseResource still reads
// its MCrc. Passing false parks an unused asset in the cache instead of dropping its bundles.
void ObjectManager::DropFailedRecord(std::shared_ptr<ResourceObj> record) {
  if (!record) return;
  // Only a loaded asset was counted for this record.
  if (record->ResItem && record->ResItem->Obj) AssetCache().ReleaseResource(record, false);
  RecycleRecord(std::move(record));
}

void ObjectManager::MoveUnderSceneTs(const engine::Ref<engine::SceneObject>& instance) const {
  if (!instance) return;
  instance->transform()->SetParent(m_sceneTs, false);
}

}  // namespace BrimelFrame::ABFrame
