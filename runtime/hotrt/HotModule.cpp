/*
 * Keeps a module's classes in a list and searches it linearly, by exact name for registration and
 * ignoring case for creating instances.
 */
#include "runtime/hotrt/HotModule.h"

#include "support/lang/Exceptions.h"

namespace runtime::hotrt {
namespace {

// Folds only ASCII letters, whatever the locale: 'C' is 2 past 'A' and becomes 'c', while other
// bytes stay as they are.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

}  // namespace

HotType& HotModule::AddType(std::string fullName) {
  // The test is exact, so "A.Panel" and "a.panel" can both be registered.
  if (GetType(fullName)) throw support::lang::DuplicateKeyError("module " + name_ + " registers " + fullName + " twice");
  // Each type has its own allocation, so returned references survive growth of the list.
  types_.push_back(std::make_unique<HotType>(std::move(fullName)));
  return *types_.back();
}

const HotType* HotModule::GetType(std::string_view fullName) const {
  for (const auto& type : types_) {
    if (type->FullName() == fullName) return type.get();
  }
  return nullptr;
}

const HotType* HotModule::FindTypeIgnoringCase(std::string_view fullName) const {
  for (const auto& type : types_) {
    if (EqualIgnoringCase(type->FullName(), fullName)) return type.get();
  }
  return nullptr;
}

HotObjectPtr HotModule::CreateInstance(std::string_view fullName, std::span<const HotValue> arguments) const {
  const HotType* type = FindTypeIgnoringCase(fullName);
  return type ? type->CreateInstance(arguments) : nullptr;
}

}  // namespace runtime::hotrt
