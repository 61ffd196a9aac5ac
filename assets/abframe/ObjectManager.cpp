/*
 * Takes instances back and either pools or destroys them. m_RescourceObjDic finds a record by
 * instance id, whether pooled or handed out, while m_ObjectPoolDic lists the pooled records by
 * template crc. ReleaseObject adds a record to its list or removes it from the registry;
 * ClearCache and ClearPoolObject remove pooled records from both before destroying their
 * instances. Init makes the parent that ReleaseObject moves pooled instances under.
 */
#include "assets/abframe/ObjectManager.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "framework/ReleaseHook.h"
#include "framework/tool/SceneObjectExtension.h"

namespace BrimelFrame::ABFrame {

ObjectManager::ObjectManager() {
  ReleaseHook::Install([](const engine::Ref<engine::SceneObject>& gameObject, int32_t maxCacheCount, bool destorycache,
                          bool recycleParent) {
    return ObjectManager::Instance()->ReleaseObject(gameObject, maxCacheCount, destorycache, recycleParent);
  });
  // The cache has the pool destroy a template's pooled instances when it drops the template.
  ResourceManager::SetPoolClearer([](uint32_t crc) { ObjectManager::Instance()->ClearPoolObject(crc); });
}

void ObjectManager::Init() {
  engine::Log::Info("ObjectManager Init");
  if (m_recycleTs.HasTarget() || m_sceneTs.HasTarget()) {
    engine::Log::Warning(" ObjectManager has Init");
    return;
  }
  engine::Ref<engine::SceneObject> recycle = engine::SceneObject::Create("RecycleTs");
  SceneObjectExtension::Hide(recycle);
  engine::Ref<engine::SceneObject> scene = engine::SceneObject::Create("SceneTs");
  engine::Ref<engine::SceneObject> parent = engine::SceneObject::Create("AssetsParent");
  recycle->transform()->SetParent(parent->transform());
  scene->transform()->SetParent(parent->transform());
  // Keeping the root across scene loads keeps both child parents too, and with them the pooled
  // instances.
  engine::Object::DontDestroyOnLoad(parent);
  m_recycleTs = recycle->transform();
  m_sceneTs = scene->transform();
  m_ResourceObjPool = GetOrCreateClassPool<ResourceObj>(kResourceObjPoolSize);
}

bool ObjectManager::ReleaseObject(const engine::Ref<engine::SceneObject>& obj, int32_t maxCacheCount,
                                  bool destorycache, bool recycleParent) {
  if (!obj) return false;
  auto found = m_RescourceObjDic.find(obj.GetInstanceID());
  if (found == m_RescourceObjDic.end()) {
    MyDebuger::LogError(obj.GetName() + "对象不是ObjectManager 创建的 或者对象已经被清除");
    return false;
  }
  std::shared_ptr<ResourceObj> record = found->second;
  if (!record) {
    MyDebuger::LogError("缓存的ResourceObj为空");
    return false;
  }
  // A second hand-back would list the record twice and take a second reference off the asset.
  if (record->Recycled) {
    MyDebuger::LogError("该对象已经放回对象池了 检查自己是否清空引用! " + obj.GetName());
    return false;
  }

  const uint32_t crc = record->MCrc;
  const int32_t id = obj.GetInstanceID();
  if (maxCacheCount != 0) {
    // Moving runs the instance's callbacks, which may reach this pool: look the list up afterwards.
    if (engine::SceneObject* instance = record->CloneObj.Get()) {
      if (recycleParent) {
        instance->transform()->SetParent(m_recycleTs, true);
      } else {
        instance->SetActive(false);
      }
    }
    ObjectList& list = m_ObjectPoolDic[crc];
    // With maxCacheCount 2, lists of 0 and 1 accept the record, and at 2 the instance goes on to
    // be destroyed although it was already moved or deactivated. The negative test comes first
    // because the cast would turn -1 into a huge limit.
    if (maxCacheCount < 0 || list.size() < static_cast<std::size_t>(maxCacheCount)) {
      list.push_back(record);
      record->Recycled = true;
      AssetCache().DecreaseResourceRef(crc, 1);
      return true;
    }
  }

  // Unregistered first, so a release of the same object reached from the calls below finds no
  // record. The local pointer still holds the record for them.
  m_RescourceObjDic.erase(id);
  AssetCache().ReleaseResource(record, destorycache);
  RecycleRecord(std::move(record));
  return true;
}

void ObjectManager::ClearCache() {
  m_clearProgress = 0;
  std::vector<engine::Ref<engine::SceneObject>> doomed;
  for (auto it = m_ObjectPoolDic.begin(); it != m_ObjectPoolDic.end();) {
    ObjectList& list = it->second;
    // Walking backwards keeps the indexes still to visit valid: erasing entry 2 of 3 leaves 1 and
    // 0 in place.
    for (std::size_t i = list.size(); i-- > 0;) {
      std::shared_ptr<ResourceObj> record = list[i];
      if (!record || !record->CloneObj || !record->DestroyWhenClear) continue;
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      // The id and the reference are read from CloneObj before RecycleRecord resets the record.
      m_RescourceObjDic.erase(record->CloneObj.GetInstanceID());
      doomed.push_back(record->CloneObj);
      RecycleRecord(std::move(record));
    }
    it = list.empty() ? m_ObjectPoolDic.erase(it) : std::next(it);
  }
  // Destroyed after the walk: without a running world destroy callbacks run at once.
  for (const auto& instance : doomed) engine::Object::Destroy(instance);
  // Progress has no steps in between: a destroy callback that runs inside the loop above still
  // reads 0.
  m_clearProgress = 1;
}

void ObjectManager::ClearPoolObject(uint32_t crc) {
  auto found = m_ObjectPoolDic.find(crc);
  if (found == m_ObjectPoolDic.end()) return;
  ObjectList& list = found->second;
  std::vector<engine::Ref<engine::SceneObject>> doomed;
  for (std::size_t i = list.size(); i-- > 0;) {
    std::shared_ptr<ResourceObj> record = list[i];
    // Unlike in ClearCache, a record whose instance is already gone is dropped too.
    if (!record || !record->DestroyWhenClear) continue;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    // No alive test: destroying an object that is already gone does nothing, and its id stays readable.
    if (record->CloneObj.HasTarget()) {
      m_RescourceObjDic.erase(record->CloneObj.GetInstanceID());
      doomed.push_back(record->CloneObj);
    }
    RecycleRecord(std::move(record));
  }
  // The emptied list goes before the destroys, while found is still valid; a destroy callback may
  // change the map.
  if (list.empty()) m_ObjectPoolDic.erase(found);
  for (const auto& instance : doomed) engine::Object::Destroy(instance);
}

bool ObjectManager::IsObjectManangerCreate(const engine::Ref<engine::SceneObject>& obj) const {
  if (!obj.HasTarget()) return false;
  return m_RescourceObjDic.contains(obj.GetInstanceID());
}

void ObjectManager::RecycleRecord(std::shared_ptr<ResourceObj> record) {
  if (!record) return;
  // Reset comes before the hand-over, so the record enters the pool without its old state.
  record->Reset();
  ResourceObjPool().Recycle(std::move(record));
}

ClassObjectPool<ResourceObj>& ObjectManager::ResourceObjPool() {
  // Covers a call before Init; both ask the registry for the same pool with the same limit.
  if (!m_ResourceObjPool) m_ResourceObjPool = GetOrCreateClassPool<ResourceObj>(kResourceObjPoolSize);
  return *m_ResourceObjPool;
}

}  // namespace BrimelFrame::ABFrame
