/*
 * Guards a stored callable with checks of the argument kinds and the target, so the callable can
 * rely on both.
 */
#include "runtime/hotrt/HotMethod.h"

#include "support/lang/Exceptions.h"

namespace runtime::hotrt {

HotMethod::HotMethod(std::string typeName, std::string name, bool isStatic, std::vector<HotValueKind> parameters,
                     HotValueKind result, Invoker invoker)
    : typeName_(std::move(typeName)),
      name_(std::move(name)),
      isStatic_(isStatic),
      parameters_(std::move(parameters)),
      result_(result),
      invoker_(std::move(invoker)) {}

HotValue HotMethod::Invoke(const HotObjectPtr& target, std::span<const HotValue> arguments) const {
  // Arguments are tested before the target, so a call wrong in both ways raises ArgumentError.
  if (!FitAll(arguments, parameters_)) {
    throw support::lang::ArgumentError(typeName_ + "." + name_ + " takes " + KindList(parameters_) + ", not " +
                                       KindList(arguments));
  }
  if (!isStatic_ && !target) throw support::lang::NullReferenceError(typeName_ + "." + name_ + " needs a target object");
  // The callable gets a raw pointer; the caller's shared pointer keeps the target alive during the
  // call.
  return invoker_(isStatic_ ? nullptr : target.get(), arguments);
}

}  // namespace runtime::hotrt
