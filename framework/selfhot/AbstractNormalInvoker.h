#pragma once
// Base of the bridges whose event carries no data. The hot-update code cannot make components the
// engine calls by itself; it attaches callbacks to a bridge instead, which calls them, in the order
// attached, when the engine delivers the bridge's event. A callback may stand in the list more than
// once. A destroyed bridge drops its callbacks.

#include "framework/selfhot/CallbackInvoker.h"

namespace BrimelFrame::SelfHotRuntime {

class AbstractNormalInvoker : public CallbackInvoker<> {
 public:
  bool m_ShowLog = false;  // set in the scene

 protected:
  AbstractNormalInvoker() = default;
};

}  // namespace BrimelFrame::SelfHotRuntime
