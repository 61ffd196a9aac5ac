#pragma once
// Bridges of the object's physical contacts.

#include "engine/events/ObjectMessages.h"
#include "framework/selfhot/AbstractCollisionInvoker.h"

namespace BrimelFrame::SelfHotRuntime {

class CollisionEnterInvoker : public AbstractCollisionInvoker, public engine::CollisionMessages {
 public:
  void OnCollisionEnter(const engine::Collision& collision) override { Invoke(collision); }
};

// At each physics step while the contact lasts.
class CollisionStayInvoker : public AbstractCollisionInvoker, public engine::CollisionMessages {
 public:
  void OnCollisionStay(const engine::Collision& collision) override { Invoke(collision); }
};

class CollisionExitInvoker : public AbstractCollisionInvoker, public engine::CollisionMessages {
 public:
  void OnCollisionExit(const engine::Collision& collision) override { Invoke(collision); }
};

}  // namespace BrimelFrame::SelfHotRuntime
