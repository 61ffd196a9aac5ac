#include "engine/scene/Behaviour.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/RunningRoutine.h"

namespace engine {

void Behaviour::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (IsDestroying() || !sceneObject().HasTarget()) return;
  LifeCycle& lifeCycle = LifeCycle::Current();
  LifeCycle::Guard guard(lifeCycle);
  lifeCycle.Sync(*this, CallbackFailure::Log);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  if (!IsAlive()) detail::ThrowMissingObject(this);
  if (!routine) return {};
  const SceneObject* object = sceneObject().Raw();
  if (!object || !object->activeInHierarchy()) {
    Log::Error("Routine couldn't be started because the scene object '" + GetName() + "' is inactive!", this);
    return {};
  }
  LifeCycle::Guard guard(LifeCycle::Current());
  auto running = std::make_shared<RunningRoutine>(*this, std::move(routine));
  routines_.push_back(running);
  RoutineHandle handle(running);
  running->Step();
  return handle;
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
  auto routine = handle.routine().lock();
  if (routine && routine->owner() == this) routine->Stop();
}

void Behaviour::StopAllRoutines() {
  if (routines_.empty()) return;
  // Mark them all first, so that none resumes when another one it waits for ends.
  auto all = std::move(routines_);
  routines_.clear();
  for (auto& routine : all) routine->MarkStopping();
  for (auto& routine : all) routine->Stop();
}

void Behaviour::Forget(const RunningRoutine* routine) {
  std::erase_if(routines_, [routine](const std::shared_ptr<RunningRoutine>& r) { return r.get() == routine; });
}

}  // namespace engine
