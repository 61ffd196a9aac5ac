/*
 * Turns an envelope's payload bytes into a name and returns the registration function stored under
 * it.
 */
#include "runtime/hotrt/InProcessHotRuntime.h"

#include "runtime/hotrt/HotModuleError.h"

namespace runtime::hotrt {

HotRuntime::Registration InProcessHotRuntime::Open(const Envelope& envelope, std::unique_ptr<Staging>) {
  const std::string name(envelope.payload.begin(), envelope.payload.end());
  auto it = modules_.find(name);
  // The name must match exactly; an empty payload looks up the empty name.
  if (it == modules_.end()) throw HotModuleError(HotRefusal::UnknownModule, "no in-process module \"" + name + "\"");
  return it->second;
}

}  // namespace runtime::hotrt
