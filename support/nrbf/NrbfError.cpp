/*
 * Builds the error, appending the offset to the message when one is given.
 */
#include "support/nrbf/NrbfError.h"

namespace support::nrbf {

NrbfError::NrbfError(const std::string& what) : Exception(what) {}

NrbfError::NrbfError(const std::string& what, std::size_t offset)
    : Exception(what + " at offset " + std::to_string(offset)), offset_(offset) {}

}  // namespace support::nrbf
