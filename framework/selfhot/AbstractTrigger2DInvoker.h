#pragma once
// Base of the bridges of 2D trigger volumes: the callbacks get the other 2D collider.

#include <utility>

#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Behaviour.h"
#include "support/lang/Delegate.h"
#include "support/lang/Event.h"

namespace BrimelFrame::SelfHotRuntime {

class AbstractTrigger2DInvoker : public engine::Behaviour {
 public:
  using CallBack = support::lang::Delegate<void(const engine::Ref<engine::Collider2D>&)>;

  void AddCallBack(CallBack callBack) {
    m_triggerCallBack.Add(std::move(callBack));
    m_useMsg = false;
  }
  void RemoveCallback(const CallBack& callBack) { m_triggerCallBack.Remove(callBack); }
  void ClearCallBack() {
    m_triggerCallBack.Clear();
    m_useMsg = true;
  }

 protected:
  AbstractTrigger2DInvoker() = default;

  void Invoke(const engine::Ref<engine::Collider2D>& other) { m_triggerCallBack.Invoke(other); }
  void OnDestroy() override { ClearCallBack(); }

  support::lang::Event<void(const engine::Ref<engine::Collider2D>&)> m_triggerCallBack;
  bool m_useMsg = true;
};

}  // namespace BrimelFrame::SelfHotRuntime
