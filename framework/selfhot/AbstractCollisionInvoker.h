#pragma once
// Base of the bridges of physical contacts: the callbacks get the collision data.

#include "engine/physics/Collision.h"
#include "framework/selfhot/CallbackInvoker.h"

namespace BrimelFrame::SelfHotRuntime {

class AbstractCollisionInvoker : public CallbackInvoker<const engine::Collision&> {
 protected:
  AbstractCollisionInvoker() = default;
};

}  // namespace BrimelFrame::SelfHotRuntime
