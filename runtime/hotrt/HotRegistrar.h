#pragma once
// What a module's registration function fills in: the module's classes. The runtime makes one per
// load and keeps the module only when registration succeeds.

#include <memory>
#include <string>

#include "runtime/hotrt/HotClass.h"
#include "runtime/hotrt/HotModule.h"

namespace runtime::hotrt {

class HotRegistrar {
 public:
  explicit HotRegistrar(std::string moduleName) : module_(std::make_shared<HotModule>(std::move(moduleName))) {}

  const std::string& ModuleName() const { return module_->Name(); }

  // Raise support::lang::DuplicateKeyError for a full name registered twice.
  HotType& AddType(std::string fullName) { return module_->AddType(std::move(fullName)); }
  template <class T>
  HotClass<T> Class(std::string fullName) {
    return HotClass<T>(AddType(std::move(fullName)));
  }

  std::shared_ptr<HotModule> Module() const { return module_; }

 private:
  std::shared_ptr<HotModule> module_;
};

}  // namespace runtime::hotrt
