#pragma once
// Base of the bridges of UI pointer events: the callbacks get the event's pointer data.

#include "engine/events/PointerEventData.h"
#include "framework/selfhot/CallbackInvoker.h"

namespace BrimelFrame::SelfHotRuntime {

class AbstractPointerInvoker : public CallbackInvoker<engine::PointerEventData&> {
 public:
  bool m_UseDebugLog = false;  // set in the scene

 protected:
  AbstractPointerInvoker() = default;
};

}  // namespace BrimelFrame::SelfHotRuntime
