#pragma once
// The instance pool: makes scene instances of object templates from the asset store and takes them
// back into per-template pools, and keeps the registry of every instance it made. The resource cache
// reaches its template pools (ClearPoolObject) when it drops an asset; the record pools of the whole
// store come from GetOrCreateClassPool.
//
// Each template pool lists its records in hand-back order. A pooled record is Recycled and in one list;
// a handed-out one is in none. A pooled instance holds no reference on its asset; a handed-out one
// holds one. Pooled instances sit under the hidden "AssetsParent/RecycleTs" (or inactive where they
// were); live ones made as scene objects under "AssetsParent/SceneTs". Main thread only.
//
// Making the pool installs it into the framework's release hook, so the component base and the small
// framework components hand their objects back here.

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assets/abframe/LoadResPriority.h"
#include "assets/abframe/ResourceManager.h"
#include "assets/abframe/ResourceObj.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/MyDebuger.h"
#include "framework/Singleton.h"
#include "framework/abframe/ClassObjectPool.h"
#include "framework/abframe/ClassPoolRegistry.h"
#include "support/lang/Box.h"
#include "engine/tasks/Task.h"

namespace BrimelFrame::ABFrame {

class ObjectManager : public Singleton<ObjectManager> {
 public:
  using ObjectList = std::deque<std::shared_ptr<ResourceObj>>;
  using LoadGoCallBack = std::function<void(const engine::Ref<engine::SceneObject>&)>;
  using PreloadOver = std::function<void()>;
  static constexpr int32_t kResourceObjPoolSize = 1000;

  // Makes the scene parents and the record pool; a second call only warns.
  void Init();

  // A pooled instance of the template or a new one; null on failure. isSceneObj puts it under
  // "SceneTs"; bclear lets ClearCache destroy it while pooled (kept from its first instantiation).
  engine::tasks::Task<engine::Ref<engine::SceneObject>> InstantiateObject(std::string path, bool isSceneObj = true,
                                                                           bool bclear = true);
  // The parts joined without separator, then as above with (true, true). A braced list of texts
  // picks this form.
  engine::tasks::Task<engine::Ref<engine::SceneObject>> InstantiateObject(
      std::initializer_list<std::string_view> patharay);
  engine::tasks::Task<engine::Ref<engine::SceneObject>> InstantiateObject(const std::vector<std::string>& patharay);

  template <class T>
  engine::tasks::Task<engine::Ref<T>> GetCompentByInstanceObject(std::string path, bool isSceneObj = true,
                                                                  bool bclear = true);
  template <class T>
  engine::tasks::Task<engine::Ref<T>> GetCompentByInstanceObject(std::initializer_list<std::string_view> paths) {
    return GetCompentByInstanceObject<T>(Join(paths), true, true);
  }
  template <class T>
  engine::tasks::Task<engine::Ref<T>> GetCompentByInstanceObject(const std::vector<std::string>& paths) {
    return GetCompentByInstanceObject<T>(Join(paths), true, true);
  }

  // A pooled instance is handed to finishCallback before this returns; otherwise the instance is made
  // once the cache has loaded the template. Gives the record's id (0 for an empty path).
  int64_t InstantiateObjectAsync(const std::string& path, const OnAsyncObjFinishDele& finishCallback,
                                 LoadResPriority loadResPriority, bool isSceneObj = false,
                                 const support::lang::Box& param1 = {}, const support::lang::Box& param2 = {},
                                 const support::lang::Box& param3 = {}, bool bclear = true);
  void CancelAsyncLoad(int32_t guid);
  bool IsAsyncLoading(int32_t guid) const;

  // maxCacheCount below 0 pools without limit, 0 destroys, n pools at most n instances of the
  // template; recycleParent moves a pooled instance under "RecycleTs", else only deactivates it;
  // destorycache drops the asset at count 0 when the instance is destroyed.
  bool ReleaseObject(const engine::Ref<engine::SceneObject>& obj, int32_t maxCacheCount = -1,
                     bool destorycache = false, bool recycleParent = true);

  // Makes count instances one after the other, then pools each and hands it to loadgocallBack.
  void PreLoadSceneObjectAsync(std::string path, int32_t count = 1, bool clear = false, bool isScene = true,
                               LoadGoCallBack loadgocallBack = nullptr, PreloadOver onPreloadOver = nullptr);

  // Destroys every live pooled instance that allows it; pooled instances hold no references.
  void ClearCache();

  // The one record pool of T; the first request fixes its limit.
  template <class T>
  std::shared_ptr<ClassObjectPool<T>> GetOrCreateClassPool(int32_t maxcount) {
    return ClassPoolRegistry::GetOrCreateClassPool<T>(maxcount);
  }

  // Destroys the template's pooled instances that allow it (no alive test) and drops their records.
  void ClearPoolObject(uint32_t crc);
  // Whether the instance pool made this object (pooled instances included).
  bool IsObjectManangerCreate(const engine::Ref<engine::SceneObject>& obj) const;

  const engine::Ref<engine::Transform>& mRecycleTs() const { return m_recycleTs; }
  const engine::Ref<engine::Transform>& mSceneTs() const { return m_sceneTs; }
  float mClearProgress() const { return m_clearProgress; }

  // Read access for the store and its tests.
  const std::unordered_map<uint32_t, ObjectList>& ObjectPoolDic() const { return m_ObjectPoolDic; }
  const std::unordered_map<int32_t, std::shared_ptr<ResourceObj>>& RescourceObjDic() const {
    return m_RescourceObjDic;
  }
  const std::unordered_map<int64_t, std::shared_ptr<ResourceObj>>& AsyncResObjs() const { return m_AsyncResObjs; }

 protected:
  void OnLoadInstanceObjFinish(const std::string& path, const std::shared_ptr<ResourceObj>& resobj,
                               const support::lang::Box& param1, const support::lang::Box& param2,
                               const support::lang::Box& param3);
  std::shared_ptr<ResourceObj> GetResourceObjFromPool(uint32_t crc);

  // Clears the record and gives it back to the record pool.
  void RecycleRecord(std::shared_ptr<ResourceObj> record);
  ClassObjectPool<ResourceObj>& ResourceObjPool();
  static ResourceManager& AssetCache() { return *ResourceManager::Instance(); }
  // Instantiates the record's asset under parent; logs and leaves CloneObj empty on failure.
  void InstantiateRecord(const std::string& path, ResourceObj& record, const engine::Ref<engine::Transform>& parent);
  // A record whose instance could not be made gives back the reference its load took, and itself.
  void DropFailedRecord(std::shared_ptr<ResourceObj> record);
  void MoveUnderSceneTs(const engine::Ref<engine::SceneObject>& instance) const;
  // The last step of an instantiation: the instance placed and registered, or the failure logged.
  engine::Ref<engine::SceneObject> HandOut(const std::string& path, std::shared_ptr<ResourceObj> resourceObj,
                                           bool isSceneObj);

  std::unordered_map<uint32_t, ObjectList> m_ObjectPoolDic;
  std::unordered_map<int32_t, std::shared_ptr<ResourceObj>> m_RescourceObjDic;
  std::shared_ptr<ClassObjectPool<ResourceObj>> m_ResourceObjPool;
  std::unordered_map<int64_t, std::shared_ptr<ResourceObj>> m_AsyncResObjs;
  engine::Ref<engine::Transform> m_recycleTs;
  engine::Ref<engine::Transform> m_sceneTs;
  float m_clearProgress = 0;

 private:
  friend class Singleton<ObjectManager>;
  ObjectManager();

  template <class Parts>
  static std::string Join(const Parts& parts) {
    std::string path;
    for (const auto& part : parts) path += part;
    return path;
  }
  static engine::tasks::Task<engine::Ref<engine::SceneObject>> InstantiateNew(ObjectManager* self, std::string path,
                                                                              uint32_t crc, bool isSceneObj,
                                                                              bool bclear);
  static engine::tasks::Task<void> PreLoad(ObjectManager* self, std::string path, int32_t count, bool clear,
                                            bool isScene, LoadGoCallBack loadgocallBack, PreloadOver onPreloadOver);
};

template <class T>
engine::tasks::Task<engine::Ref<T>> ObjectManager::GetCompentByInstanceObject(std::string path, bool isSceneObj,
                                                                               bool bclear) {
  engine::Ref<engine::SceneObject> instance = co_await InstantiateObject(path, isSceneObj, bclear);
  if (!instance) {
    MyDebuger::LogError("not found object " + path);
    co_return engine::Ref<T>();
  }
  co_return instance->template GetComponent<T>();
}


}  // namespace BrimelFrame::ABFrame
