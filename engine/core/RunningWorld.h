#pragma once
// What the living world lends to the engine's floors below it (engine/World.h owns them all): its
// clock, hooks, destroy queue, life cycle, scenes, object registry and wake signal. The world publishes them at
// its start and withdraws them at its end. `serial` tells a world from a later one that happens to
// be made at the same address.

#include <cstdint>
#include <memory>

namespace engine {

class DestroyQueue;
class FrameClock;
class LifeCycle;
class ObjectRegistry;
class PhaseHooks;
class SceneSet;
class WakeSignal;

class RunningWorld {
 public:
  RunningWorld() = default;
  RunningWorld(FrameClock& clock, PhaseHooks& hooks, DestroyQueue& destroys, LifeCycle& lifeCycle, SceneSet& scenes,
               ObjectRegistry& objects, std::shared_ptr<WakeSignal> wake);

  // The living world's parts, or null.
  static const RunningWorld* Find();
  // The same; raises InvalidOperationError("no world is running") when none lives.
  static const RunningWorld& Get();
  // Called by the world only; the parts must stay valid until withdrawn with null.
  static void Publish(const RunningWorld* parts);

  uint64_t serial() const { return serial_; }
  FrameClock& clock() const { return *clock_; }
  PhaseHooks& hooks() const { return *hooks_; }
  DestroyQueue& destroys() const { return *destroys_; }
  LifeCycle& lifeCycle() const { return *lifeCycle_; }
  SceneSet& scenes() const { return *scenes_; }
  ObjectRegistry& objects() const { return *objects_; }
  // Shared, so that a thread holding it may outlive the world.
  const std::shared_ptr<WakeSignal>& wake() const { return wake_; }

 private:
  uint64_t serial_ = 0;
  FrameClock* clock_ = nullptr;
  PhaseHooks* hooks_ = nullptr;
  DestroyQueue* destroys_ = nullptr;
  LifeCycle* lifeCycle_ = nullptr;
  SceneSet* scenes_ = nullptr;
  ObjectRegistry* objects_ = nullptr;
  std::shared_ptr<WakeSignal> wake_;
};

}  // namespace engine
