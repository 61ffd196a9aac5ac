#pragma once
// Base of the bridges whose event carries a text, a float and an int; the text may be null.

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/scene/Behaviour.h"
#include "support/lang/Delegate.h"
#include "support/lang/Event.h"

namespace BrimelFrame::SelfHotRuntime {

class AbstractValueInvoker : public engine::Behaviour {
 public:
  using Text = std::optional<std::string_view>;
  using CallBack = support::lang::Delegate<void(Text, float, int32_t)>;

  void AddCallBack(CallBack callBack) {
    m_strCallBack.Add(std::move(callBack));
    m_useMsg = false;
  }
  void RemoveCallback(const CallBack& callBack) { m_strCallBack.Remove(callBack); }
  void ClearCallBack() {
    m_strCallBack.Clear();
    m_useMsg = true;
  }

 protected:
  AbstractValueInvoker() = default;

  void Invoke(Text text, float value, int32_t number) { m_strCallBack.Invoke(text, value, number); }
  void OnDestroy() override { ClearCallBack(); }

  support::lang::Event<void(Text, float, int32_t)> m_strCallBack;
  bool m_useMsg = true;
};

}  // namespace BrimelFrame::SelfHotRuntime
