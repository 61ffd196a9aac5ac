#pragma once
// The running engine, owner of all its parts: clocks, the frame loop, scenes and their objects. One
// world at a time (one per test); it is World::Current() while it lives, its scheduler is
// Scheduler::Current() and its other parts are RunningWorld::Find()'s, for the engine's lower
// folders. Its end destroys every object (with callbacks).
//
// Frame order of Step: clocks; starts; fixed steps as many as due on the accumulated scaled time
// (fixed updates, physics contacts and their messages, then fixed-step waits; none at time scale
// 0); input; updates; routines and task resumptions; tweens; late updates; scene activation;
// render; end-of-frame waits; deferred destroys. Each phase then runs the hooks attached to it (PhaseHooks).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/DestroyQueue.h"
#include "engine/core/FrameClock.h"
#include "engine/core/PhaseHooks.h"
#include "engine/core/RunningWorld.h"
#include "engine/core/Scheduler.h"

namespace engine {

class LifeCycle;
class ObjectRegistry;
class SceneSet;

class World {
 public:
  // Raises InvalidOperationError while another world lives.
  explicit World(ClockMode mode = ClockMode::Manual);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The living world, or null.
  static World* Current();

  // One frame of deltaTime seconds on the manual clock (real and game time move by it). Raises
  // InvalidOperationError when called inside a frame.
  void Step(float deltaTime);
  void Step(int32_t frames, float deltaTime);
  // One fixed step now, due or not (fixed updates, fixed-step hooks and waits).
  void RunFixedStep();

  // Frames on the real clock, each as long as it really took, sleeping to hold the frame rate.
  // Quit ends the run after the current frame.
  void RunFrames(int32_t frames, float framesPerSecond = 60);
  void RunSeconds(float seconds, float framesPerSecond = 60);
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  bool inFrame() const { return inFrame_; }
  FrameClock& clock() { return *clock_; }
  const FrameClock& clock() const { return *clock_; }
  Scheduler& scheduler() { return *scheduler_; }
  PhaseHooks& hooks() { return *hooks_; }
  SceneSet& scenes() { return *scenes_; }
  ObjectRegistry& objects() { return *objects_; }
  LifeCycle& lifeCycle() { return *lifeCycle_; }
  DestroyQueue& destroys() { return *destroys_; }
  // Tells this world from a later one made at the same address.
  uint64_t serial() const { return parts_.serial(); }

 private:
  void RunFixedStepBody();
  template <class Frame>
  void RunOnRealClock(float framesPerSecond, Frame&& more);

  std::unique_ptr<FrameClock> clock_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<PhaseHooks> hooks_;
  std::unique_ptr<SceneSet> scenes_;
  std::unique_ptr<ObjectRegistry> objects_;
  std::unique_ptr<LifeCycle> lifeCycle_;
  std::unique_ptr<DestroyQueue> destroys_;
  RunningWorld parts_;
  bool inFrame_ = false;
  bool quitRequested_ = false;
};

}  // namespace engine
