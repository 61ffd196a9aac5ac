#pragma once
// Checks a loaded hot-update module against what the host calls in it by name: the loading panel
// (created without arguments, InitLoadingPanel(bytes), GetConfigLoaderProgress() -> float), the
// battle manager (created with a scene object), the static time stamp (NowTimeStamp() -> int64)
// and the views the host shows by name (created without arguments). Classes that are only created
// are matched without case, as creation matches them; classes whose methods are looked up must
// match exactly. That a view class derives from the view base shows only when it is made: the
// window manager's show then fails.

#include <string>
#include <vector>

#include "runtime/hotrt/HotModule.h"

class HotContractCheck {
 public:
  HotContractCheck() = delete;

  // One line per missing class or member, in the order above; empty when the module offers all.
  static std::vector<std::string> Missing(const runtime::hotrt::HotModule& module);
  // Writes each missing one to the error log; true when nothing is missing.
  static bool Report(const runtime::hotrt::HotModule& module);
};
