/*
 * Loads, unloads and looks up scenes in the running world's SceneSet. A load runs in a fixed
 * order: for a single load the previous objects are destroyed and their scenes dropped, then the
 * new scene is listed, built while inactive, and activated root by root. LoadScene and UnloadScene
 * change the loaded list, loaded_ and the active scene together, so that these agree once a call
 * returns.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RunningWorld.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/SceneObject.h"
#include "support/lang/Exceptions.h"

namespace engine {
namespace {

// Walks a copy of the roots, since destroying objects can change the scene's own list; a root
// already gone by its turn is skipped.
void DestroyObjectsOf(LifeCycle& lifeCycle, Scene& scene) {
  for (const auto& root : scene.GetRootSceneObjects()) {
    if (root) lifeCycle.DestroyObject(*root.Raw());
  }
}

}  // namespace

void SceneManager::RegisterScene(std::string name, SceneSet::Builder builder) {
  RunningWorld::Get().scenes().Register(std::move(name), std::move(builder));
}

std::shared_ptr<Scene> SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  const RunningWorld& world = RunningWorld::Get();
  SceneSet& scenes = world.scenes();
  const SceneSet::Builder* found = scenes.FindBuilder(name);
  if (!found) {
    Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not registered");
    return nullptr;
  }
  if (scenes.building()) {
    Log::Error("Scene '" + std::string(name) + "' couldn't be loaded while scene '" + scenes.building()->name() +
               "' is being built");
    return nullptr;
  }
  // Copied because registering a scene from within the builder could move or replace the stored
  // one while it runs.
  const SceneSet::Builder builder = *found;  // a builder may register scenes
  LifeCycle& lifeCycle = world.lifeCycle();
  LifeCycle::Guard guard(lifeCycle);

  if (mode == LoadSceneMode::Single) {
    // A copy again, so that changes to the loaded list during destruction do not disturb the
    // loops. The scenes are marked unloaded only after the objects of all of them are destroyed,
    // and the erase then removes just the marked ones.
    const auto previous = scenes.loaded();
    for (const auto& scene : previous) DestroyObjectsOf(lifeCycle, *scene);
    for (const auto& scene : previous) scene->loaded_ = false;
    std::erase_if(scenes.loaded(), [](const std::shared_ptr<Scene>& scene) { return !scene->loaded_; });
  }

  auto scene = scenes.Make(std::string(name));
  scenes.loaded().push_back(scene);
  // An additive load leaves the active scene alone unless there is none or it has been unloaded.
  if (mode == LoadSceneMode::Single || !scenes.active() || !scenes.active()->loaded_) scenes.active() = scene;
  scenes.building() = scene;
  try {
    builder(*scene);
  } catch (const std::exception& e) {
    Log::Error(e.what());
  } catch (...) {
    Log::Error("unknown exception in the builder of scene '" + scene->name() + "'");
  }
  // Reached after a failed builder too: the scene stays loaded with whatever objects were made
  // before the exception, and those are activated below.
  scenes.building() = nullptr;
  // Must precede the loop, because a root counts as active only when its scene is activated.
  scene->activated_ = true;
  for (const auto& root : scene->GetRootSceneObjects()) {
    if (root) lifeCycle.HierarchyChanged(*root.Raw(), CallbackFailure::Log);
  }
  return scene;
}

// An unknown name becomes a null scene, which the overload answers with false and no logged error.
bool SceneManager::UnloadScene(std::string_view name) { return UnloadScene(GetSceneByName(name)); }

bool SceneManager::UnloadScene(const std::shared_ptr<Scene>& scene) {
  const RunningWorld& world = RunningWorld::Get();
  SceneSet& scenes = world.scenes();
  auto& loaded = scenes.loaded();
  // Compared by pointer, not by name, so a scene unloaded earlier is refused even if another of
  // the same name is loaded.
  if (!scene || std::find(loaded.begin(), loaded.end(), scene) == loaded.end()) return false;
  if (loaded.size() == 1) {
    Log::Error("Cannot unload '" + scene->name() + "': it is the last loaded scene");
    return false;
  }
  if (scene == scenes.building()) {
    Log::Error("Cannot unload '" + scene->name() + "' while it is being built");
    return false;
  }
  LifeCycle& lifeCycle = world.lifeCycle();
  LifeCycle::Guard guard(lifeCycle);
  DestroyObjectsOf(lifeCycle, *scene);
  scene->loaded_ = false;
  std::erase(loaded, scene);
  // The active scene must be a loaded one, so the role passes to the first that remains.
  if (scenes.active() == scene) scenes.active() = loaded.front();
  return true;
}

std::shared_ptr<Scene> SceneManager::GetActiveScene() { return RunningWorld::Get().scenes().active(); }

bool SceneManager::SetActiveScene(const std::shared_ptr<Scene>& scene) {
  SceneSet& scenes = RunningWorld::Get().scenes();
  if (!scene || !scene->loaded_ || std::find(scenes.loaded().begin(), scenes.loaded().end(), scene) == scenes.loaded().end())
    return false;
  scenes.active() = scene;
  return true;
}

int32_t SceneManager::sceneCount() { return static_cast<int32_t>(RunningWorld::Get().scenes().loaded().size()); }

std::shared_ptr<Scene> SceneManager::GetSceneAt(int32_t index) {
  const auto& loaded = RunningWorld::Get().scenes().loaded();
  if (index < 0 || index >= static_cast<int32_t>(loaded.size())) return nullptr;
  return loaded[static_cast<std::size_t>(index)];
}

// Names need not be unique: loading "Level" additively twice gives two entries, and the earlier
// one is returned.
std::shared_ptr<Scene> SceneManager::GetSceneByName(std::string_view name) {
  for (const auto& scene : RunningWorld::Get().scenes().loaded()) {
    if (scene->name() == name) return scene;
  }
  return nullptr;
}

}  // namespace engine
