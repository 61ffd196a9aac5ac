/*
 * Makes the two starting scenes and numbers scenes in order of making: "Untitled" gets handle 1,
 * the surviving set 2.
 */
#include "engine/scene/SceneSet.h"

namespace engine {

SceneSet::SceneSet() {
  active_ = Make("Untitled");
  active_->activated_ = true;
  loaded_.push_back(active_);
  surviving_ = Make("DontDestroyOnLoad");
  surviving_->activated_ = true;
}

// The pointer leads into the map, so registering that name again changes the builder behind it.
const SceneSet::Builder* SceneSet::FindBuilder(std::string_view name) const {
  auto it = builders_.find(name);
  return it == builders_.end() ? nullptr : &it->second;
}

std::shared_ptr<Scene> SceneSet::Make(std::string name) {
  return std::shared_ptr<Scene>(new Scene(std::move(name), nextHandle_++));
}

}  // namespace engine
