/*
 * Turns the engine's virtual message handlers into events, so that code can listen to an object's
 * contacts without deriving from a component. A listener subscribes to one of the four public
 * events, and the matching override raises it with the collider or collision received.
 */
#pragma once
// Hands the object's trigger and collision enter and exit messages to the rules' listeners.

#include "engine/core/Ref.h"
#include "engine/events/ObjectMessages.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "framework/ComponentSimplify.h"
#include "support/lang/Event.h"

class ColliderCallBackTool : public BrimelFrame::ComponentSimplify,
                             public engine::TriggerMessages,
                             public engine::CollisionMessages {
 public:
  static constexpr const char* kTypeName = "ColliderCallBackTool";

  using ColliderEvent = support::lang::Event<void(const engine::Ref<engine::Collider>&)>;
  using CollisionEvent = support::lang::Event<void(const engine::Collision&)>;

  ColliderEvent m_TriggerEnterCallBack;
  ColliderEvent m_TriggerExitCallBack;
  CollisionEvent m_CollisionEnterCallBack;
  CollisionEvent m_CollisionExitCallBack;

  void OnTriggerEnter(const engine::Ref<engine::Collider>& other) override;
  void OnTriggerExit(const engine::Ref<engine::Collider>& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

 protected:
  // Listeners are not detached here; the events are members and end with the component.
  void OnBeforeDestroy() override {}
};
