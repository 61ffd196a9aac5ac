#pragma once
// The runtime the system loads hot-update code with, chosen by whoever starts the program: the
// app installs nothing and gets a NativeHotRuntime with the built-in trust on first use; unit
// tests install an InProcessHotRuntime first. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "runtime/hotrt/IHotRuntime.h"

namespace runtime::hotrt {

class CurrentHotRuntime {
 public:
  CurrentHotRuntime() = delete;

  static IHotRuntime& Get();
  static void Install(std::shared_ptr<IHotRuntime> runtime);

  // A native runtime trusting the built-in HotUpdateTrust settings, for this host's ABI id.
  static std::shared_ptr<IHotRuntime> MakeNative(std::vector<std::string> aotImageNames = DefaultAotImageNames());
};

}  // namespace runtime::hotrt
