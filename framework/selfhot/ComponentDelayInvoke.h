#pragma once
// The delayed calls of the component base as a component of its own, for the hot-update code. It
// differs in one point: every disable (also deactivating the object) stops all its routines, so
// pending calls are dropped for good, also after it is enabled again.

#include "framework/DelayedCallHost.h"

namespace BrimelFrame::SelfHotRuntime {

class ComponentDelayInvoke : public DelayedCallHost {
 protected:
  void OnDisable() override { StopAllRoutines(); }
};

}  // namespace BrimelFrame::SelfHotRuntime
