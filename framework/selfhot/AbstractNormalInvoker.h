#pragma once
// Base of the bridges whose event carries no data. The hot-update code cannot make components the
// engine calls by itself; it attaches callbacks to a bridge instead, which calls them, in the order
// attached, when the engine delivers the bridge's event. A callback may stand in the list more than
// once. A destroyed bridge drops its callbacks.

#include <utility>

#include "engine/scene/Behaviour.h"
#include "support/lang/Delegate.h"
#include "support/lang/Event.h"

namespace BrimelFrame::SelfHotRuntime {

class AbstractNormalInvoker : public engine::Behaviour {
 public:
  using CallBack = support::lang::Delegate<void()>;

  bool m_ShowLog = false;  // set in the scene

  void AddCallBack(CallBack callBack) {
    m_updateCallBack.Add(std::move(callBack));
    m_useMsg = false;
  }
  // Removes the last occurrence; one that is not attached changes nothing.
  void RemoveCallback(const CallBack& callBack) { m_updateCallBack.Remove(callBack); }
  void ClearCallBack() {
    m_updateCallBack.Clear();
    m_useMsg = true;
  }

 protected:
  AbstractNormalInvoker() = default;

  void Invoke() { m_updateCallBack.Invoke(); }
  void OnDestroy() override { ClearCallBack(); }

  support::lang::Event<void()> m_updateCallBack;
  bool m_useMsg = true;  // kept for the hot-update code; nothing here reads it
};

}  // namespace BrimelFrame::SelfHotRuntime
