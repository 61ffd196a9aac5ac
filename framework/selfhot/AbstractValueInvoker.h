#pragma once
// Base of the bridges whose event carries a text, a float and an int; the text may be null.

#include <cstdint>
#include <optional>
#include <string_view>

#include "framework/selfhot/CallbackInvoker.h"

namespace BrimelFrame::SelfHotRuntime {

using ValueText = std::optional<std::string_view>;

class AbstractValueInvoker : public CallbackInvoker<ValueText, float, int32_t> {
 public:
  using Text = ValueText;

 protected:
  AbstractValueInvoker() = default;
};

}  // namespace BrimelFrame::SelfHotRuntime
