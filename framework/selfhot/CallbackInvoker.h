#pragma once
// What every bridge base shares: a list of callbacks the hot-update code attaches, invoked in
// order, cleared when the component is destroyed. `m_useMsg` is kept for the hot-update code
// (attaching a callback clears it, clearing the list sets it); nothing here reads it.

#include <utility>

#include "engine/scene/Behaviour.h"
#include "support/lang/Delegate.h"
#include "support/lang/Event.h"

namespace BrimelFrame::SelfHotRuntime {

template <class... Args>
class CallbackInvoker : public engine::Behaviour {
 public:
  using CallBack = support::lang::Delegate<void(Args...)>;

  void AddCallBack(CallBack callBack) {
    m_callBacks.Add(std::move(callBack));
    m_useMsg = false;
  }
  // Removes the last occurrence; one that is not attached changes nothing.
  void RemoveCallback(const CallBack& callBack) { m_callBacks.Remove(callBack); }
  void ClearCallBack() {
    m_callBacks.Clear();
    m_useMsg = true;
  }

 protected:
  CallbackInvoker() = default;

  void Invoke(Args... args) { m_callBacks.Invoke(std::forward<Args>(args)...); }
  void OnDestroy() override { ClearCallBack(); }

  support::lang::Event<void(Args...)> m_callBacks;
  bool m_useMsg = true;
};

}  // namespace BrimelFrame::SelfHotRuntime
