/*
 * Gives SceneManager a callback that builds the stored tree's roots; the callback shares ownership
 * of the tree, so it does not need this asset to stay alive.
 */
#include "engine/assets/SceneAsset.h"

#include "engine/assets/Instantiate.h"
#include "engine/scene/SceneManager.h"

namespace engine {

void SceneAsset::Register() const {
  SceneManager::RegisterScene(sceneName_, [tree = tree_](Scene&) { InstantiateRoots(*tree); });
}

}  // namespace engine
