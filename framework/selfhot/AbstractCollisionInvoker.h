#pragma once
// Base of the bridges of physical contacts: the callbacks get the collision data.

#include <utility>

#include "engine/physics/Collision.h"
#include "engine/scene/Behaviour.h"
#include "support/lang/Delegate.h"
#include "support/lang/Event.h"

namespace BrimelFrame::SelfHotRuntime {

class AbstractCollisionInvoker : public engine::Behaviour {
 public:
  using CallBack = support::lang::Delegate<void(const engine::Collision&)>;

  void AddCallBack(CallBack callBack) { m_collisionCallBack.Add(std::move(callBack)); }
  void RemoveCallback(const CallBack& callBack) { m_collisionCallBack.Remove(callBack); }
  void ClearCallBack() { m_collisionCallBack.Clear(); }

 protected:
  AbstractCollisionInvoker() = default;

  void Invoke(const engine::Collision& collision) { m_collisionCallBack.Invoke(collision); }
  void OnDestroy() override { ClearCallBack(); }

  support::lang::Event<void(const engine::Collision&)> m_collisionCallBack;
};

}  // namespace BrimelFrame::SelfHotRuntime
