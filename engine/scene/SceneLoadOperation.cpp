/*
 * Spreads a scene load over frames: a scene-activation hook calls Advance once per phase until
 * progress is held at kHeldProgress and activation is allowed, then LoadScene builds everything in
 * one go.
 */
#include "engine/scene/SceneLoadOperation.h"

#include <algorithm>

#include "engine/core/FrameClock.h"
#include "engine/core/Log.h"
#include "engine/core/PhaseHooks.h"
#include "engine/core/RunningWorld.h"
#include "engine/scene/SceneManager.h"

namespace engine {

// With 3 frames the step is 0.3, giving 0.3, 0.6 and 0.9; zero or negative counts are treated as
// 1.
SceneLoadOperation::SceneLoadOperation(std::string name, LoadSceneMode mode, int32_t framesToReady)
    : name_(std::move(name)), mode_(mode), step_(kHeldProgress / static_cast<float>(std::max(framesToReady, 1))) {}

void SceneLoadOperation::SetAllowSceneActivation(bool allow) {
  // Only a change from held to allowed restarts the one-frame delay.
  if (allow && !allowed_) {
    const RunningWorld* world = RunningWorld::Find();
    allowedFrame_ = world ? world->clock().frameCount() : -1;
  }
  allowed_ = allow;
}

bool SceneLoadOperation::Advance(int32_t frame) {
  if (done_) return true;
  if (progress_ < kHeldProgress) {
    progress_ = std::min(kHeldProgress, progress_ + step_);
    if (progress_ < kHeldProgress) return false;
  }
  // Allowed in frame 7, this still refuses in frame 7 and passes in frame 8.
  if (!allowed_ || allowedFrame_ >= frame) return false;
  scene_ = SceneManager::LoadScene(name_, mode_);
  // Set even when the build returned null, so the hook is removed and the load is not retried.
  progress_ = 1;
  done_ = true;
  return true;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode,
                                                                 int32_t framesToReady) {
  const RunningWorld& world = RunningWorld::Get();
  if (!world.scenes().FindBuilder(name)) {
    Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not registered");
    return nullptr;
  }
  auto operation = std::make_shared<SceneLoadOperation>(std::string(name), mode, framesToReady);
  // Shared because the hook needs its own id to remove itself, and that id is known only after Add
  // returns.
  auto id = std::make_shared<int32_t>(0);
  PhaseHooks& hooks = world.hooks();
  FrameClock& clock = world.clock();
  *id = hooks.Add(FramePhase::SceneActivation, [operation, id, &hooks, &clock] {
    if (operation->Advance(clock.frameCount())) hooks.Remove(*id);
  });
  return operation;
}

}  // namespace engine
