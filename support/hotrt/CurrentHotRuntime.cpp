/*
 * Keeps the current hot runtime in one static slot, which Get fills with the native runtime when
 * it is empty.
 */
#include "support/hotrt/CurrentHotRuntime.h"

#include "support/hotrt/BuiltInTrust.h"
#include "support/hotrt/HostAbi.h"
#include "support/hotrt/NativeHotRuntime.h"

namespace support::hotrt {
namespace {

std::shared_ptr<IHotRuntime>& Slot() {
  static std::shared_ptr<IHotRuntime> runtime;
  return runtime;
}

}  // namespace

IHotRuntime& CurrentHotRuntime::Get() {
  if (!Slot()) Slot() = MakeNative();
  return *Slot();
}

// Drops the slot's share of the old runtime, so references from Get may dangle; after a null, Get
// builds anew.
void CurrentHotRuntime::Install(std::shared_ptr<IHotRuntime> runtime) { Slot() = std::move(runtime); }

std::shared_ptr<IHotRuntime> CurrentHotRuntime::MakeNative(std::vector<std::string> aotImageNames) {
  return std::make_shared<NativeHotRuntime>(EnvelopeVerifier(BuiltInTrust::Load(), std::string(HostAbi::Id())),
                                            std::move(aotImageNames));
}

}  // namespace support::hotrt
