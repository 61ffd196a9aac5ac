#pragma once
// How a member or array element is typed in the stream.

#include <cstdint>

namespace support::nrbf {

enum class BinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,  // a class of the runtime's core library, named
  Class = 4,        // a class of another library, named, with its library
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

}  // namespace support::nrbf
