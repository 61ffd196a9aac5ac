/*
 * Holds the one process-wide pointer through which lower code reaches the living world's parts.
 * Publish sets or clears it, Find returns it as it is, and Get throws when it is null.
 */
#include "engine/core/RunningWorld.h"

#include <atomic>
#include <utility>

#include "support/lang/Exceptions.h"

namespace engine {
namespace {
const RunningWorld* published = nullptr;
// The constructor adds 1 to the old value, so the first world gets serial 1, and 0 is left for
// default-made parts and PerWorld's state outside a world.
std::atomic<uint64_t> lastSerial{0};
}  // namespace

const RunningWorld* RunningWorld::Find() { return published; }

const RunningWorld& RunningWorld::Get() {
  if (!published) throw support::lang::InvalidOperationError("no world is running");
  return *published;
}

void RunningWorld::Publish(const RunningWorld* parts) { published = parts; }

// Every set of parts gets a number never given to an earlier world of this process.
RunningWorld::RunningWorld(FrameClock& clock, PhaseHooks& hooks, DestroyQueue& destroys, LifeCycle& lifeCycle,
                           SceneSet& scenes, ObjectRegistry& objects, std::shared_ptr<WakeSignal> wake)
    : serial_(lastSerial.fetch_add(1) + 1),
      clock_(&clock),
      hooks_(&hooks),
      destroys_(&destroys),
      lifeCycle_(&lifeCycle),
      scenes_(&scenes),
      objects_(&objects),
      wake_(std::move(wake)) {}

}  // namespace engine
