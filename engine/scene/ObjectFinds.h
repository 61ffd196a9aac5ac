#pragma once
// Global finds over the running world: active scene objects of every loaded scene and of the
// surviving set, in creation order, components in their order. A component whose wake is running
// is found (it is attached before it wakes). Empty results without a world.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RunningWorld.h"
#include "engine/scene/ObjectRegistry.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// The first component that is a T (derived types count).
template <class T>
Ref<T> FindObjectOfType() {
  Ref<T> found;
  if (const RunningWorld* world = RunningWorld::Find()) {
    world->objects().ForEach([&found](const SceneObject& object) {
      if (!object.IsAlive() || !object.activeInHierarchy()) return false;
      found = object.GetComponent<T>();
      return static_cast<bool>(found);
    });
  }
  return found;
}

template <class T>
std::vector<Ref<T>> FindObjectsOfType() {
  std::vector<Ref<T>> found;
  if (const RunningWorld* world = RunningWorld::Find()) {
    world->objects().ForEach([&found](const SceneObject& object) {
      if (!object.IsAlive() || !object.activeInHierarchy()) return false;
      for (auto& component : object.GetComponents<T>()) found.push_back(std::move(component));
      return false;
    });
  }
  return found;
}

}  // namespace engine
