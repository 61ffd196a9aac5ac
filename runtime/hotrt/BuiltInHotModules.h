#pragma once
// Modules compiled into the executable itself (a development convenience): they register here
// from a static initialiser and every runtime lists them before the modules it loaded. They are
// host code, not downloaded, so they pass no envelope check.
//
//   const bool registered = runtime::hotrt::BuiltInHotModules::Add("HotFix_Vostre", &Register);

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/hotrt/HotRegistrar.h"

namespace runtime::hotrt {

class BuiltInHotModules {
 public:
  using Registration = std::function<bool(HotRegistrar& registrar, const char* hostAbi)>;

  BuiltInHotModules() = delete;

  static bool Add(std::string name, Registration registration);
  static std::vector<std::pair<std::string, Registration>> All();
};

}  // namespace runtime::hotrt
