/*
 * Loads a native module from an envelope and returns a function that calls its entry point. Stage
 * picks the route: a null result tells Open to write a file in the fallback folder, while a staged
 * object is waited for and opened through its memory file.
 */
#include "runtime/hotrt/NativeHotRuntime.h"

#include <dlfcn.h>

#include "runtime/hotrt/ElfCheck.h"
#include "runtime/hotrt/HotModuleEntry.h"
#include "runtime/hotrt/HotModuleError.h"
#include "runtime/hotrt/PrivateModuleFile.h"
#include "runtime/hotrt/StagedMemoryFile.h"

namespace runtime::hotrt {

// The folder is tested first, so without one no probe file is made. Then Stage takes the memory
// file route even where such files are refused, and the failure surfaces from Wait in Open.
bool NativeHotRuntime::UsesFallback() const { return !fallbackFolder_.empty() && !SealedMemoryFile::Available(); }

std::unique_ptr<HotRuntime::Staging> NativeHotRuntime::Stage(const Envelope& envelope) {
  if (UsesFallback()) return nullptr;
  return std::make_unique<StagedMemoryFile>(envelope.header.name, envelope.payload);
}

HotRuntime::Registration NativeHotRuntime::Open(const Envelope& envelope, std::unique_ptr<Staging> staged) {
  ElfCheck::Check(envelope.payload);
  const std::string& name = envelope.header.name;
  void* handle = nullptr;
  if (auto* memoryFile = dynamic_cast<StagedMemoryFile*>(staged.get())) {
    SealedMemoryFile& file = memoryFile->Wait();
    handle = ::dlopen(file.Path().c_str(), RTLD_NOW | RTLD_LOCAL);
    // Only a loaded module keeps its descriptor; after a failed load the staged object closes it.
    if (handle) file.KeepOpen();
  } else {
    // Unlinked once mapped: the loader keeps the mapping, and the next module gets a fresh name.
    const PrivateModuleFile file(fallbackFolder_, name, envelope.payload);
    handle = ::dlopen(file.Path().c_str(), RTLD_NOW | RTLD_LOCAL);
  }
  if (!handle) {
    // Stored in a local because dlerror clears the pending error, so a second call would return
    // null.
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

}  // namespace runtime::hotrt
