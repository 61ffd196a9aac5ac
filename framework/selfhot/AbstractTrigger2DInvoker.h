#pragma once
// Base of the bridges of 2D trigger volumes: the callbacks get the other 2D collider.

#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "framework/selfhot/CallbackInvoker.h"

namespace BrimelFrame::SelfHotRuntime {

class AbstractTrigger2DInvoker : public CallbackInvoker<const engine::Ref<engine::Collider2D>&> {
 protected:
  AbstractTrigger2DInvoker() = default;
};

}  // namespace BrimelFrame::SelfHotRuntime
