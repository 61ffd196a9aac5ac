#pragma once
// Bridges of the component life cycle, one per callback.

#include "framework/selfhot/AbstractNormalInvoker.h"

namespace BrimelFrame::SelfHotRuntime {

// On the wake, when the object first becomes active. Callbacks attached while the object is still
// inactive are called then; on an active object the wake is over before anything can attach.
class CreateInvoker : public AbstractNormalInvoker {
 protected:
  void Awake() override { Invoke(); }
};

// Once, before the component's first frame.
class FirstFrameInvoker : public AbstractNormalInvoker {
 protected:
  void Start() override { Invoke(); }
};

class PerFrameInvoker : public AbstractNormalInvoker {
 protected:
  void Update() override { Invoke(); }
};

// After all per-frame updates.
class LateFrameInvoker : public AbstractNormalInvoker {
 protected:
  void LateUpdate() override { Invoke(); }
};

class FixedStepInvoker : public AbstractNormalInvoker {
 protected:
  void FixedUpdate() override { Invoke(); }
};

class EnableInvoker : public AbstractNormalInvoker {
 protected:
  void OnEnable() override { Invoke(); }
};

class DisableInvoker : public AbstractNormalInvoker {
 protected:
  void OnDisable() override { Invoke(); }
};

// Calls its callbacks when destroyed instead of dropping them.
class DestroyInvoker : public AbstractNormalInvoker {
 protected:
  void OnDestroy() override { Invoke(); }
};

// The engine draws debug shapes only in its editor, so on a device this never calls.
class DebugDrawInvoker : public AbstractNormalInvoker {};

}  // namespace BrimelFrame::SelfHotRuntime
