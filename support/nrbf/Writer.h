#pragma once
// Writes values as an object stream, with the records and in the order the platform's formatter
// uses: header, libraries before the classes that need them, a class record with member names and
// types at a class's first instance and a class-with-id record after, strings in place and
// references to strings already written, other objects by reference and written in turn
// (breadth first), value-type instances in place, arrays in their short forms where the formatter
// uses them, runs of nulls, message end. Object ids follow the formatter's counter, so a value read
// from a platform stream writes back byte for byte.

#include <cstdint>
#include <vector>

#include "support/nrbf/Value.h"

namespace support::nrbf {

class Writer {
 public:
  // The root must be a class instance, an array or a string. Raises NrbfError when a value does
  // not fit its declared type.
  static std::vector<uint8_t> Write(const Value& root);
};

}  // namespace support::nrbf
