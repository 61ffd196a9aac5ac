#pragma once
// A loaded hot-update module (the "assembly"): its simple name and its classes in registration
// order. Types are found by exact full name; instances are created by a name matched without
// regard to case, the first registered class winning a tie. Never unloaded.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/hotrt/HotType.h"

namespace runtime::hotrt {

class HotModule {
 public:
  explicit HotModule(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  const std::vector<std::unique_ptr<HotType>>& Types() const { return types_; }

  // Raises support::lang::DuplicateKeyError when the exact full name is taken.
  HotType& AddType(std::string fullName);

  const HotType* GetType(std::string_view fullName) const;
  const HotType* FindTypeIgnoringCase(std::string_view fullName) const;
  // Null when no class has the name; ArgumentError when no constructor fits.
  HotObjectPtr CreateInstance(std::string_view fullName, std::span<const HotValue> arguments) const;

 private:
  std::string name_;
  std::vector<std::unique_ptr<HotType>> types_;
};

}  // namespace runtime::hotrt
