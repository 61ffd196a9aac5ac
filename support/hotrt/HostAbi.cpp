/*
 * Returns the host ABI id constant taken from the included header.
 */
#include "support/hotrt/HostAbi.h"

#include "support/hotrt/HostAbiId.h"

namespace support::hotrt {

std::string_view HostAbi::Id() { return kHostAbiId; }

}  // namespace support::hotrt
