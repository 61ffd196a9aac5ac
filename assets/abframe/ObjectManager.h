#pragma once
// The instance pool: makes scene instances of object templates from the asset store and takes them
// back into per-template pools, and keeps the registry of every instance it made. The resource cache
// reaches its template pools (ClearPoolObject) when it drops an asset; the record pools of the whole
// store come from GetOrCreateClassPool.
//
// Each template pool lists its records in hand-back order. A pooled record is Recycled and in one list;
// a handed-out one is in none. A pooled instance holds no reference on its asset; a handed-out one
// holds one. Main thread only.

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>

#include "assets/abframe/ResourceObj.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/Singleton.h"
#include "framework/abframe/ClassObjectPool.h"
#include "framework/abframe/ClassPoolRegistry.h"

namespace BrimelFrame::ABFrame {

class ObjectManager : public Singleton<ObjectManager> {
 public:
  using ObjectList = std::deque<std::shared_ptr<ResourceObj>>;
  static constexpr int32_t kResourceObjPoolSize = 1000;

  // The one record pool of T; the first request fixes its limit.
  template <class T>
  std::shared_ptr<ClassObjectPool<T>> GetOrCreateClassPool(int32_t maxcount) {
    return ClassPoolRegistry::GetOrCreateClassPool<T>(maxcount);
  }

  // Destroys the template's pooled instances that allow it (no alive test) and drops their records.
  void ClearPoolObject(uint32_t crc);
  // Whether the instance pool made this object (pooled instances included).
  bool IsObjectManangerCreate(const engine::Ref<engine::SceneObject>& obj) const;

  // Read access for the store and its tests.
  const std::unordered_map<uint32_t, ObjectList>& ObjectPoolDic() const { return m_ObjectPoolDic; }
  const std::unordered_map<int32_t, std::shared_ptr<ResourceObj>>& RescourceObjDic() const {
    return m_RescourceObjDic;
  }

 protected:
  // Clears the record and gives it back to the record pool.
  void RecycleRecord(std::shared_ptr<ResourceObj> record);
  ClassObjectPool<ResourceObj>& ResourceObjPool();

  std::unordered_map<uint32_t, ObjectList> m_ObjectPoolDic;
  std::unordered_map<int32_t, std::shared_ptr<ResourceObj>> m_RescourceObjDic;
  std::shared_ptr<ClassObjectPool<ResourceObj>> m_ResourceObjPool;

 private:
  friend class Singleton<ObjectManager>;
  ObjectManager() = default;
};

}  // namespace BrimelFrame::ABFrame
