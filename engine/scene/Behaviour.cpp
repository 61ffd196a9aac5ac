/*
 * Implements the enabled flag, the list of running routines and the delayed calls by name. Invoke
 * stores a pending entry and gives the scheduler a timer that carries its serial; when the timer
 * fires, RunInvoke looks the serial up and calls the method if the entry is still there.
 * Cancelling therefore just removes entries and leaves the timers to find nothing.
 */
#include "engine/scene/Behaviour.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/InvokableMethods.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/RunningRoutine.h"

namespace engine {

void Behaviour::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // The new flag is kept even when destruction has begun or there is no object to sync with; only
  // the life-cycle sync is skipped.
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
  // Listed before the first step, so a StopAllRoutines made inside that step reaches this routine
  // too; the local pointer keeps it alive meanwhile.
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
  // The loops below walk the moved list, so a Forget during Stop cannot change the vector under
  // them.
  routines_.clear();
  for (auto& routine : all) routine->MarkStopping();
  for (auto& routine : all) routine->Stop();
}

void Behaviour::Forget(const RunningRoutine* routine) {
  std::erase_if(routines_, [routine](const std::shared_ptr<RunningRoutine>& r) { return r.get() == routine; });
}

bool Behaviour::Invoke(std::string_view methodName, float seconds) {
  if (!IsAlive()) detail::ThrowMissingObject(this);
  if (!InvokableMethods::Has(*this, methodName)) {
    Log::Error("Trying to Invoke method: " + GetName() + "." + std::string(methodName) + " couldn't be called.", this);
    return false;
  }
  Scheduler* scheduler = Scheduler::Current();
  if (!scheduler) {
    Log::Error("Invoke of " + std::string(methodName) + " on '" + GetName() + "' needs a running world", this);
    return false;
  }
  static uint64_t lastSerial = 0;
  // Counted across all behaviours, so two pending calls of one name stay separate, and a timer
  // left from a cancelled call cannot run a newer one.
  const uint64_t serial = ++lastSerial;
  invokes_.push_back({serial, std::string(methodName)});
  // -2, NaN and infinity all become 0; 1.5 stays 1.5.
  const float wait = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f;
  scheduler->WaitGameSeconds(wait, [self = Ref<Behaviour>(this), serial] {
    if (Behaviour* alive = self.Get()) alive->RunInvoke(serial);
  });
  return true;
}

void Behaviour::RunInvoke(uint64_t serial) {
  auto pending = std::find_if(invokes_.begin(), invokes_.end(), [serial](const PendingInvoke& p) { return p.serial == serial; });
  if (pending == invokes_.end()) return;
  // The name is moved out and the entry erased before the call, so the method can Invoke itself
  // again and the new entry stays.
  const std::string methodName = std::move(pending->methodName);
  invokes_.erase(pending);
  LifeCycle::Guard guard(LifeCycle::Current());
  InvokableMethods::Call(*this, methodName);
}

void Behaviour::CancelInvoke() { invokes_.clear(); }

void Behaviour::CancelInvoke(std::string_view methodName) {
  std::erase_if(invokes_, [methodName](const PendingInvoke& p) { return p.methodName == methodName; });
}

bool Behaviour::IsInvoking(std::string_view methodName) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [methodName](const PendingInvoke& p) { return p.methodName == methodName; });
}

}  // namespace engine
