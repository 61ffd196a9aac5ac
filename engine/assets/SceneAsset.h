#pragma once
// A scene stored in content: a name and the object trees of its roots, which may point at one
// another. Register() makes it loadable through SceneManager under its scene name.
//   {"name": "Battle", "objects": [<node>...]}

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/TemplateTree.h"

namespace engine {

class SceneAsset final : public Asset {
 public:
  SceneAsset(std::string name, std::string sceneName, std::shared_ptr<const TemplateTree> tree)
      : Asset(std::move(name)), sceneName_(std::move(sceneName)), tree_(std::move(tree)) {}

  const std::string& SceneName() const { return sceneName_; }
  const TemplateTree& Tree() const { return *tree_; }

  // Registers the scene with the running world: loading it builds every root with its own name.
  // Raises InvalidOperationError when no world runs.
  void Register() const;

 private:
  std::string sceneName_;
  std::shared_ptr<const TemplateTree> tree_;
};

}  // namespace engine
