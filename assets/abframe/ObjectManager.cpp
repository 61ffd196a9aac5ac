#include "assets/abframe/ObjectManager.h"

#include <utility>

#include "engine/core/Object.h"

namespace BrimelFrame::ABFrame {

void ObjectManager::ClearPoolObject(uint32_t crc) {
  auto found = m_ObjectPoolDic.find(crc);
  if (found == m_ObjectPoolDic.end()) return;
  ObjectList& list = found->second;
  for (std::size_t i = list.size(); i-- > 0;) {
    std::shared_ptr<ResourceObj> record = list[i];
    if (!record || !record->DestroyWhenClear) continue;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    // Destroying an object that is already gone does nothing, and its id stays readable.
    if (record->CloneObj.HasTarget()) {
      const int32_t id = record->CloneObj.GetInstanceID();
      engine::Object::Destroy(record->CloneObj);
      m_RescourceObjDic.erase(id);
    }
    RecycleRecord(std::move(record));
  }
  if (list.empty()) m_ObjectPoolDic.erase(found);
}

bool ObjectManager::IsObjectManangerCreate(const engine::Ref<engine::SceneObject>& obj) const {
  if (!obj.HasTarget()) return false;
  return m_RescourceObjDic.contains(obj.GetInstanceID());
}

void ObjectManager::RecycleRecord(std::shared_ptr<ResourceObj> record) {
  if (!record) return;
  record->Reset();
  ResourceObjPool().Recycle(std::move(record));
}

ClassObjectPool<ResourceObj>& ObjectManager::ResourceObjPool() {
  if (!m_ResourceObjPool) m_ResourceObjPool = GetOrCreateClassPool<ResourceObj>(kResourceObjPoolSize);
  return *m_ResourceObjPool;
}

}  // namespace BrimelFrame::ABFrame
