#include "support/hotrt/NativeHotRuntime.h"

#include <dlfcn.h>

#include "support/hotrt/ElfCheck.h"
#include "support/hotrt/HotModuleEntry.h"
#include "support/hotrt/HotModuleError.h"
#include "support/hotrt/SealedMemoryFile.h"

namespace support::hotrt {

HotRuntime::Registration NativeHotRuntime::Open(const Envelope& envelope) {
  ElfCheck::Check(envelope.payload);
  const std::string& name = envelope.header.name;
  void* handle = nullptr;
  {
    const SealedMemoryFile file(name, envelope.payload);
    // The loader maps the file; it stays mapped after the descriptor closes.
    handle = ::dlopen(file.Path().c_str(), RTLD_NOW | RTLD_LOCAL);
  }
  if (!handle) {
    const char* why = ::dlerror();
    throw HotModuleError(HotRefusal::LoadFailed, "cannot load module \"" + name + "\": " + (why ? why : "unknown error"));
  }
  // Never closed: the module's classes and objects live as long as the process.
  auto entry = reinterpret_cast<HotRegisterFunction>(::dlsym(handle, kHotRegisterSymbol));
  if (!entry) {
    throw HotModuleError(HotRefusal::NoEntryPoint, "module \"" + name + "\" has no " + kHotRegisterSymbol);
  }
  return [entry](HotRegistrar& registrar, const char* hostAbi) { return entry(registrar, hostAbi); };
}

}  // namespace support::hotrt
