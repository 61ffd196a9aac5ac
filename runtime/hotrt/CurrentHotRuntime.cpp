/*
 * Holds the process's one hot runtime in a shared slot, filled by Install() or, failing that, by
 * the first Get().
 */
#include "runtime/hotrt/CurrentHotRuntime.h"

#include "runtime/hotrt/BuiltInTrust.h"
#include "runtime/hotrt/HostAbi.h"
#include "runtime/hotrt/NativeHotRuntime.h"

namespace runtime::hotrt {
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

// Drops the slot's share of the previous runtime, so don't keep a reference from Get() across this
// call. Installing null makes the next Get() build a native one.
void CurrentHotRuntime::Install(std::shared_ptr<IHotRuntime> runtime) { Slot() = std::move(runtime); }

std::shared_ptr<IHotRuntime> CurrentHotRuntime::MakeNative(std::vector<std::string> aotImageNames) {
  return std::make_shared<NativeHotRuntime>(EnvelopeVerifier(BuiltInTrust::Load(), std::string(HostAbi::Id())),
                                            std::move(aotImageNames));
}

}  // namespace runtime::hotrt
