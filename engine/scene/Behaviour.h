#pragma once
// A component with an enabled flag, the life-cycle callbacks and routines.
//
// Callbacks, in this order over a life:
//   Awake       once, at the first activation (inside the activating call; also when disabled)
//   OnEnable    each time it becomes enabled and active in hierarchy
//   Start       once, in the first frame after it was first enabled, before any update
//   FixedUpdate each fixed step   } only while enabled and active,
//   Update      each frame        } after Start, in activation order
//   LateUpdate  each frame        }
//   OnDisable   each time it stops being enabled and active (also before destroy)
//   OnDestroy   once, before release (also when it never woke)
// Routines end when the object is deactivated or the behaviour destroyed, not when it is disabled.
// Delayed calls by name (Invoke) end only with the behaviour's destruction or a CancelInvoke.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/scene/BehaviourCallbacks.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class RunningRoutine;

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  // Enabling an awake behaviour on an active object enables it inside the call; disabling
  // disables it. Callback exceptions are logged.
  void SetEnabled(bool value);
  // True between OnEnable and OnDisable.
  bool isActiveAndEnabled() const { return live_; }

  // Runs the routine's first step inside the call. On an object that is not active in hierarchy
  // the start is refused with an engine error and the handle is empty; a destroyed behaviour
  // raises NullReferenceError. An exception inside the routine is logged and ends it.
  RoutineHandle StartRoutine(Routine routine);
  // A routine of this behaviour; any other handle does nothing.
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Calls the method registered under methodName for this behaviour's type (InvokableMethods) once
  // `seconds` of game time have passed (negative or not finite: 0), in the routine phase of a later
  // frame. The call still comes while the behaviour is disabled or its object inactive. An unknown
  // name is logged as an engine error and schedules nothing (false).
  bool Invoke(std::string_view methodName, float seconds);
  // Drops every pending call, or those of one name.
  void CancelInvoke();
  void CancelInvoke(std::string_view methodName);
  bool IsInvoking() const { return !invokes_.empty(); }
  bool IsInvoking(std::string_view methodName) const;

 protected:
  Behaviour() { behaviour_ = this; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class BehaviourList;
  friend struct BehaviourCallbacks;
  friend class LifeCycle;
  friend class RunningRoutine;
  friend class SceneObject;

  void DestroyCallback() final { OnDestroy(); }
  void Forget(const RunningRoutine* routine);
  void RunInvoke(uint64_t serial);

  struct PendingInvoke {
    uint64_t serial = 0;
    std::string methodName;
  };

  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // between OnEnable and OnDisable
  bool started_ = false;
  bool startQueued_ = false;
  uint8_t callbacks_ = kAllFrameCallbacks;
  int32_t listSlots_[3] = {-1, -1, -1};
  std::vector<std::shared_ptr<RunningRoutine>> routines_;
  std::vector<PendingInvoke> invokes_;
};

}  // namespace engine
