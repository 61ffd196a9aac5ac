/*
 * Keeps scene objects in one vector where each object stores its own index, so removal needs no
 * search. Removal leaves a null slot, and compaction closes the gaps while preserving creation
 * order.
 */
#include "engine/scene/ObjectRegistry.h"

namespace engine {

void ObjectRegistry::Add(std::shared_ptr<SceneObject> object) {
  object->registryIndex_ = static_cast<int32_t>(objects_.size());
  objects_.push_back(std::move(object));
}

std::shared_ptr<SceneObject> ObjectRegistry::Remove(SceneObject& object) {
  if (object.registryIndex_ < 0) return nullptr;
  auto owned = std::move(objects_[static_cast<std::size_t>(object.registryIndex_)]);
  object.registryIndex_ = -1;
  ++holes_;
  // With 100 slots this waits for the 65th hole; with 200 slots, for the 101st, as 202 exceeds
  // 200.
  if (holes_ > 64 && holes_ * 2 > objects_.size()) Compact();
  return owned;
}

std::vector<std::shared_ptr<SceneObject>> ObjectRegistry::Snapshot() const {
  std::vector<std::shared_ptr<SceneObject>> live;
  live.reserve(size());
  for (const auto& object : objects_) {
    if (object) live.push_back(object);
  }
  return live;
}

void ObjectRegistry::Compact() {
  std::size_t kept = 0;
  for (auto& object : objects_) {
    if (!object) continue;
    object->registryIndex_ = static_cast<int32_t>(kept);
    objects_[kept++] = std::move(object);
  }
  objects_.resize(kept);
  holes_ = 0;
}

}  // namespace engine
