#pragma once
// The primitive types of the object-stream format, by their code.

#include <cstdint>
#include <string_view>

namespace support::nrbf {

enum class PrimitiveType : uint8_t {
  None = 0,  // not a primitive; never in a stream
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,    // only in remoting messages
  String = 18,  // only in remoting messages
};

// True for the codes a member, an array element or a typed member value may carry.
bool IsValuePrimitive(uint8_t code);

// The runtime's name of the type ("Int32"), for messages.
std::string_view PrimitiveTypeName(PrimitiveType type);

// The fewest bytes one value of the type takes in a stream.
int MinimumSize(PrimitiveType type);

}  // namespace support::nrbf
