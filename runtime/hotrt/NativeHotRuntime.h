#pragma once
// The runtime of the app: a verified payload is checked as ELF, written to a sealed memory file,
// compared back against the verified bytes and opened with the dynamic loader from that file, so
// what runs is exactly what was verified. Where memory files are unavailable and a fallback
// folder is set (under the persistent data), a PrivateModuleFile takes their place. Modules are
// never closed.

#include <string>

#include "runtime/hotrt/HotRuntime.h"

namespace runtime::hotrt {

class NativeHotRuntime final : public HotRuntime {
 public:
  using HotRuntime::HotRuntime;

  void SetFallbackFolder(std::string folder) { fallbackFolder_ = std::move(folder); }

 protected:
  Registration Open(const Envelope& envelope) override;

 private:
  std::string fallbackFolder_;
};

}  // namespace runtime::hotrt
