/*
 * Collects a class's constructors and methods, refusing duplicates as they are added, and creates
 * objects through the first constructor that fits. Both lists are vectors, so pointers from the
 * lookups hold only until the next addition to the same list.
 */
#include "runtime/hotrt/HotType.h"

#include "support/lang/Exceptions.h"

namespace runtime::hotrt {

void HotType::AddConstructor(HotConstructor constructor) {
  for (const auto& existing : constructors_) {
    // Only identical kind lists clash. Constructors taking (text) and (bytes) can coexist although
    // a null argument fits both; the one registered first then wins.
    if (existing.Parameters() == constructor.Parameters()) {
      throw support::lang::DuplicateKeyError(fullName_ + " has two constructors " + KindList(constructor.Parameters()));
    }
  }
  constructors_.push_back(std::move(constructor));
}

void HotType::AddMethod(HotMethod method) {
  if (GetMethod(method.Name())) throw support::lang::DuplicateKeyError(fullName_ + " has two methods named " + method.Name());
  methods_.push_back(std::move(method));
}

const HotMethod* HotType::GetMethod(std::string_view name) const {
  for (const auto& method : methods_) {
    if (method.Name() == name) return &method;
  }
  return nullptr;
}

const HotConstructor* HotType::FindConstructor(std::span<const HotValue> arguments) const {
  for (const auto& constructor : constructors_) {
    if (constructor.Fits(arguments)) return &constructor;
  }
  return nullptr;
}

HotObjectPtr HotType::CreateInstance(std::span<const HotValue> arguments) const {
  const HotConstructor* constructor = FindConstructor(arguments);
  if (!constructor) throw support::lang::ArgumentError("no constructor of " + fullName_ + " takes " + KindList(arguments));
  // FindConstructor has already matched the arguments, which meets Create's precondition.
  return constructor->Create(arguments);
}

}  // namespace runtime::hotrt
