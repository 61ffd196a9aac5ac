/*
 * Exposes the generated ABI id as compiled into the host.
 */
#include "runtime/hotrt/HostAbi.h"

#include "runtime/hotrt/HostAbiId.h"

namespace runtime::hotrt {

std::string_view HostAbi::Id() { return kHostAbiId; }

}  // namespace runtime::hotrt
