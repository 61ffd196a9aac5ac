#pragma once
// A public method of a hot-update class, static or instance, with fixed parameter kinds.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "runtime/hotrt/HotValue.h"

namespace runtime::hotrt {

class HotMethod {
 public:
  // Receives the target (null for a static method) and arguments that fit the parameters.
  using Invoker = std::function<HotValue(HotObject* target, std::span<const HotValue> arguments)>;

  HotMethod(std::string typeName, std::string name, bool isStatic, std::vector<HotValueKind> parameters,
            HotValueKind result, Invoker invoker);

  const std::string& TypeName() const { return typeName_; }
  const std::string& Name() const { return name_; }
  bool IsStatic() const { return isStatic_; }
  const std::vector<HotValueKind>& Parameters() const { return parameters_; }
  HotValueKind Result() const { return result_; }

  // Raises support::lang::ArgumentError when the arguments do not fit or the target is not of the
  // method's class, NullReferenceError when an instance method has no target. A static method
  // ignores the target. What the method raises passes through.
  HotValue Invoke(const HotObjectPtr& target, std::span<const HotValue> arguments) const;

 private:
  std::string typeName_;
  std::string name_;
  bool isStatic_ = false;
  std::vector<HotValueKind> parameters_;
  HotValueKind result_ = HotValueKind::Null;
  Invoker invoker_;
};

}  // namespace runtime::hotrt
