#pragma once
// Drives a scheduler the way the world does, on a manual clock: each Step advances the frame count
// and both clocks, runs the caller's "update" code, the routine phase and the end-of-frame phase.

#include <cstdint>
#include <functional>

#include "engine/core/Scheduler.h"

namespace vostre::test {

class ManualFrameLoop {
 public:
  ManualFrameLoop() { engine::Scheduler::SetCurrent(&scheduler_); }
  ~ManualFrameLoop() {
    if (engine::Scheduler::Current() == &scheduler_) engine::Scheduler::SetCurrent(nullptr);
  }
  ManualFrameLoop(const ManualFrameLoop&) = delete;
  ManualFrameLoop& operator=(const ManualFrameLoop&) = delete;

  void SetTimeScale(float scale) { timeScale_ = scale; }

  void Step(float dt = 0.125f, const std::function<void()>& update = {}) {
    realTime_ += dt;
    gameTime_ += dt * timeScale_;
    scheduler_.Advance(++frame_, gameTime_, realTime_);
    if (update) update();
    scheduler_.RunFramePhase();
    scheduler_.RunEndOfFrame();
  }
  void Steps(int count, float dt = 0.125f) {
    for (int i = 0; i < count; ++i) Step(dt);
  }

  int64_t Frame() const { return frame_; }
  engine::Scheduler& Scheduler() { return scheduler_; }

 private:
  engine::Scheduler scheduler_;
  int64_t frame_ = 0;
  float timeScale_ = 1;
  float gameTime_ = 0;
  float realTime_ = 0;
};

}  // namespace vostre::test
