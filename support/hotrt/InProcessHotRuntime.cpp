/*
 * Resolves a module without loading code: the payload bytes are the name to find in modules_, and
 * an unknown name raises HotModuleError.
 */
#include "support/hotrt/InProcessHotRuntime.h"

#include "support/hotrt/HotModuleError.h"

namespace support::hotrt {

HotRuntime::Registration InProcessHotRuntime::Open(const Envelope& envelope) {
  const std::string name(envelope.payload.begin(), envelope.payload.end());
  auto it = modules_.find(name);
  if (it == modules_.end()) throw HotModuleError(HotRefusal::UnknownModule, "no in-process module \"" + name + "\"");
  return it->second;
}

}  // namespace support::hotrt
