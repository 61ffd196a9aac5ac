#pragma once
// Base of the bridges of 3D trigger volumes: the callbacks get the other collider.

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "framework/selfhot/CallbackInvoker.h"

namespace BrimelFrame::SelfHotRuntime {

class AbstractTriggerInvoker : public CallbackInvoker<const engine::Ref<engine::Collider>&> {
 protected:
  AbstractTriggerInvoker() = default;
};

}  // namespace BrimelFrame::SelfHotRuntime
