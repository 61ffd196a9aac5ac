#pragma once
// A scene stored in content: a named object template whose roots become the scene's objects.

#include <string>

#include "engine/assets/ObjectTemplate.h"

namespace engine {

class SceneAsset final : public ObjectTemplate {
 public:
  SceneAsset(std::string name, std::string sceneName, Json description)
      : ObjectTemplate(std::move(name), std::move(description)), sceneName_(std::move(sceneName)) {}

  const std::string& SceneName() const { return sceneName_; }

 private:
  std::string sceneName_;
};

}  // namespace engine
