#pragma once
// The one function a hot-update module exports. The host calls it once, after every check, with
// its ABI id; the module compares that with the kHostAbiId it was compiled with (HostAbiId.h),
// registers its classes and returns true, or returns false to refuse the host.

#include "runtime/hotrt/HotRegistrar.h"

extern "C" bool vostre_hot_register(runtime::hotrt::HotRegistrar& registrar, const char* host_abi);

namespace runtime::hotrt {

using HotRegisterFunction = bool (*)(HotRegistrar& registrar, const char* hostAbi);
inline constexpr const char* kHotRegisterSymbol = "vostre_hot_register";

}  // namespace runtime::hotrt
