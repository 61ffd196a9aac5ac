#pragma once
// The runtime of the app: a module's payload is written to a sealed memory file on a worker thread
// while the signature is checked; once every check passed (the ELF check last), the loader opens
// that file, so what runs is exactly what was verified. Where memory files are unavailable and a
// fallback folder is set (under the persistent data), a PrivateModuleFile written after the checks
// takes their place. Modules are never closed.

#include <string>

#include "runtime/hotrt/HotRuntime.h"

namespace runtime::hotrt {

class NativeHotRuntime final : public HotRuntime {
 public:
  using HotRuntime::HotRuntime;

  void SetFallbackFolder(std::string folder) { fallbackFolder_ = std::move(folder); }

 protected:
  std::unique_ptr<Staging> Stage(const Envelope& envelope) override;
  Registration Open(const Envelope& envelope, std::unique_ptr<Staging> staged) override;

 private:
  bool UsesFallback() const;

  std::string fallbackFolder_;
};

}  // namespace runtime::hotrt
