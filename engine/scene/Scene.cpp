/*
 * Wraps the raw root pointers in a separate list of handles, unaffected by later root changes.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneObject.h"

namespace engine {

std::vector<Ref<SceneObject>> Scene::GetRootSceneObjects() const {
  std::vector<Ref<SceneObject>> roots;
  roots.reserve(roots_.size());
  for (SceneObject* root : roots_) roots.emplace_back(root);
  return roots;
}

}  // namespace engine
