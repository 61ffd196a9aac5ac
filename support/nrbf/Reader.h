#pragma once
// Reads an object stream into values. Data only: no type is looked up or created by the names in
// the stream; callers map the classes they accept (TypeMap). Raises NrbfError, saying what and at
// which offset, for anything it cannot read: truncation, unknown records, classes without member
// types (records 2 and 3), dangling or cyclic references, bad counts and lengths.

#include <cstdint>
#include <span>

#include "support/nrbf/ValuePtr.h"

namespace support::nrbf {

class Reader {
 public:
  // The root object. Bytes after the message end are ignored, as the platform's reader does.
  static ValuePtr Read(std::span<const uint8_t> stream);
};

}  // namespace support::nrbf
