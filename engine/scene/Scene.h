#pragma once
// A loaded scene: a name and its root scene objects in hierarchy order. The world keeps the loaded
// scenes and the surviving set (the objects marked to survive single loads).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

class Scene {
 public:
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  // Unique in the run.
  int32_t handle() const { return handle_; }
  // False once unloaded.
  bool isLoaded() const { return loaded_; }
  int32_t rootCount() const { return static_cast<int32_t>(roots_.size()); }
  std::vector<Ref<SceneObject>> GetRootSceneObjects() const;

 private:
  friend class LifeCycle;
  friend class SceneManager;
  friend class SceneObject;
  friend class SceneSet;
  friend class Transform;

  Scene(std::string name, int32_t handle) : name_(std::move(name)), handle_(handle) {}

  std::string name_;
  int32_t handle_ = 0;
  bool loaded_ = true;
  // Objects of a scene under construction count as inactive until the scene is built.
  bool activated_ = false;
  std::vector<SceneObject*> roots_;
};

}  // namespace engine
