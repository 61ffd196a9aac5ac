#pragma once
// The scenes of one world: builders registered by name, the loaded scenes in load order, the
// active one (where new objects go), the surviving set and the scene being built.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {

class SceneSet {
 public:
  using Builder = std::function<void(Scene&)>;

  // Starts with one empty built scene, "Untitled", and the surviving set "DontDestroyOnLoad".
  SceneSet();

  // A second builder under the same name replaces the first.
  void Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }
  const Builder* FindBuilder(std::string_view name) const;
  std::shared_ptr<Scene> Make(std::string name);

  std::vector<std::shared_ptr<Scene>>& loaded() { return loaded_; }
  std::shared_ptr<Scene>& active() { return active_; }
  std::shared_ptr<Scene>& building() { return building_; }
  const std::shared_ptr<Scene>& surviving() const { return surviving_; }
  // Where a new root object goes.
  const std::shared_ptr<Scene>& target() const { return building_ ? building_ : active_; }

 private:
  std::map<std::string, Builder, std::less<>> builders_;
  int32_t nextHandle_ = 1;
  std::vector<std::shared_ptr<Scene>> loaded_;
  std::shared_ptr<Scene> active_;
  std::shared_ptr<Scene> building_;
  std::shared_ptr<Scene> surviving_;
};

}  // namespace engine
