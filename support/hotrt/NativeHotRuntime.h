#pragma once
// The runtime of the app: a verified payload is checked as ELF, written to a sealed memory file,
// compared back against the verified bytes and opened with the dynamic loader from that file, so
// what runs is exactly what was verified. Modules are never closed.

#include "support/hotrt/HotRuntime.h"

namespace support::hotrt {

class NativeHotRuntime final : public HotRuntime {
 public:
  using HotRuntime::HotRuntime;

 protected:
  Registration Open(const Envelope& envelope) override;
};

}  // namespace support::hotrt
