#pragma once
// Scene loading on the running world. Scenes are built by code: a builder registered under a name
// creates the scene's objects. While it runs the objects count as inactive (their components do
// not wake), so the builder sets every field first; when it returns, the scene's roots activate
// in order: every wake and enable of the scene runs before any start.
//
// A single load destroys every object not marked to survive and unloads every loaded scene before
// it builds the new one, which becomes the active scene. An additive load keeps the others.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoadOperation.h"
#include "engine/scene/SceneSet.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

class SceneManager {
 public:
  // All raise InvalidOperationError when no world runs.
  static void RegisterScene(std::string name, SceneSet::Builder builder);
  // The loaded scene; null (after an engine error) for an unknown name or a load inside a build.
  static std::shared_ptr<Scene> LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // A load that builds the scene in a later frame (SceneLoadOperation.h); null (after an engine
  // error) for an unknown name.
  static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(
      std::string_view name, LoadSceneMode mode = LoadSceneMode::Single,
      int32_t framesToReady = SceneLoadOperation::kDefaultFramesToReady);
  // Destroys the scene's objects. False for a scene that is not loaded and for the last loaded
  // scene (an engine error: there is always one).
  static bool UnloadScene(std::string_view name);
  static bool UnloadScene(const std::shared_ptr<Scene>& scene);

  static std::shared_ptr<Scene> GetActiveScene();
  // False for a scene that is not loaded.
  static bool SetActiveScene(const std::shared_ptr<Scene>& scene);
  static int32_t sceneCount();
  // Null outside [0, sceneCount).
  static std::shared_ptr<Scene> GetSceneAt(int32_t index);
  // The first loaded scene of that name, or null.
  static std::shared_ptr<Scene> GetSceneByName(std::string_view name);
};

}  // namespace engine
