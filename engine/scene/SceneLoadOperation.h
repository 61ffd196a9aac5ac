#pragma once
// An asynchronous scene load whose activation can be held. Its progress rises to 0.9 over
// framesToReady scene-activation phases and stays there while activation is not allowed; a load
// allowed in frame k is built (its objects wake) in the scene-activation phase of frame k+1, after
// which its progress is 1 and it is done. Earlier scenes keep running. Main thread only.
//
//   auto load = engine::SceneManager::LoadSceneAsync("Main", engine::LoadSceneMode::Additive);
//   load->SetAllowSceneActivation(false);
//   ... once load->progress() >= 0.9: load->SetAllowSceneActivation(true);

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Scene.h"

namespace engine {

enum class LoadSceneMode;

class SceneLoadOperation {
 public:
  static constexpr float kHeldProgress = 0.9f;
  static constexpr int32_t kDefaultFramesToReady = 3;

  SceneLoadOperation(std::string name, LoadSceneMode mode, int32_t framesToReady);

  const std::string& sceneName() const { return name_; }
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation() const { return allowed_; }
  void SetAllowSceneActivation(bool allow);
  // The built scene once done (null when its build failed).
  const std::shared_ptr<Scene>& scene() const { return scene_; }

  // One scene-activation phase; true once the operation has ended.
  bool Advance(int32_t frame);

 private:
  std::string name_;
  LoadSceneMode mode_;
  float step_;
  float progress_ = 0;
  bool allowed_ = true;
  int32_t allowedFrame_ = -1;
  bool done_ = false;
  std::shared_ptr<Scene> scene_;
};

}  // namespace engine
