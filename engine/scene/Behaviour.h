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

#include <cstdint>
#include <memory>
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

  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // between OnEnable and OnDisable
  bool started_ = false;
  bool startQueued_ = false;
  uint8_t callbacks_ = kAllFrameCallbacks;
  int32_t listSlots_[3] = {-1, -1, -1};
  std::vector<std::shared_ptr<RunningRoutine>> routines_;
};

}  // namespace engine
