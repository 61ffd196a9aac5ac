/*
 * Each class joins an invoker base to an engine message interface, overrides a single trigger
 * message and passes the other collider on to the base's Invoke unchanged. The classes keep no
 * state of their own, so what happens on a trigger is up to the base.
 */
#pragma once
// Bridges of the object's trigger volumes.

#include "engine/events/ObjectMessages.h"
#include "framework/selfhot/AbstractTrigger2DInvoker.h"
#include "framework/selfhot/AbstractTriggerInvoker.h"

namespace BrimelFrame::SelfHotRuntime {

class TriggerEnterInvoker : public AbstractTriggerInvoker, public engine::TriggerMessages {
 public:
  void OnTriggerEnter(const engine::Ref<engine::Collider>& other) override { Invoke(other); }
};

// At each physics step while the other collider stays inside.
class TriggerStayInvoker : public AbstractTriggerInvoker, public engine::TriggerMessages {
 public:
  void OnTriggerStay(const engine::Ref<engine::Collider>& other) override { Invoke(other); }
};

class TriggerExitInvoker : public AbstractTriggerInvoker, public engine::TriggerMessages {
 public:
  void OnTriggerExit(const engine::Ref<engine::Collider>& other) override { Invoke(other); }
};

// Needs its own base and message interface because 2D physics reports a Collider2D, not a
// Collider.
class TriggerEnter2DInvoker : public AbstractTrigger2DInvoker, public engine::Trigger2DMessages {
 public:
  void OnTriggerEnter2D(const engine::Ref<engine::Collider2D>& other) override { Invoke(other); }
};

}  // namespace BrimelFrame::SelfHotRuntime
