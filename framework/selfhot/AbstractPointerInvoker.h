#pragma once
// Base of the bridges of UI pointer events: the callbacks get the event's pointer data.

#include <utility>

#include "engine/events/PointerEventData.h"
#include "engine/scene/Behaviour.h"
#include "support/lang/Delegate.h"
#include "support/lang/Event.h"

namespace BrimelFrame::SelfHotRuntime {

class AbstractPointerInvoker : public engine::Behaviour {
 public:
  using CallBack = support::lang::Delegate<void(engine::PointerEventData&)>;

  bool m_UseDebugLog = false;  // set in the scene

  void AddCallBack(CallBack callBack) {
    m_updateCallBack.Add(std::move(callBack));
    m_useMsg = false;
  }
  void RemoveCallback(const CallBack& callBack) { m_updateCallBack.Remove(callBack); }
  void ClearCallBack() {
    m_updateCallBack.Clear();
    m_useMsg = true;
  }

 protected:
  AbstractPointerInvoker() = default;

  void Invoke(engine::PointerEventData& eventData) { m_updateCallBack.Invoke(eventData); }
  void OnDestroy() override { ClearCallBack(); }

  support::lang::Event<void(engine::PointerEventData&)> m_updateCallBack;
  bool m_useMsg = true;
};

}  // namespace BrimelFrame::SelfHotRuntime
