/*
 * Maps a primitive value to its type code and compares two values, both by way of the variant's
 * index.
 */
#include "support/nrbf/Primitive.h"

#include <array>
#include <bit>

namespace support::nrbf {

PrimitiveType TypeOf(const Primitive& value) {
  // Entries follow the order of the variant's alternatives: index 0 is bool, so Boolean, and index
  // 3 is Decimal. Reordering one without the other gives wrong types.
  static constexpr std::array<PrimitiveType, std::variant_size_v<Primitive>> kTypes = {
      PrimitiveType::Boolean, PrimitiveType::Byte,   PrimitiveType::Char,     PrimitiveType::Decimal,
      PrimitiveType::Double,  PrimitiveType::Int16,  PrimitiveType::Int32,    PrimitiveType::Int64,
      PrimitiveType::SByte,   PrimitiveType::Single, PrimitiveType::TimeSpan, PrimitiveType::DateTime,
      PrimitiveType::UInt16,  PrimitiveType::UInt32, PrimitiveType::UInt64};
  return kTypes[value.index()];
}

bool SamePrimitive(const Primitive& a, const Primitive& b) {
  // Equal indexes make the std::get calls below valid.
  if (a.index() != b.index()) return false;
  // By bits, a NaN equals its copy, while 0.0 and -0.0 differ.
  if (const auto* x = std::get_if<float>(&a))
    return std::bit_cast<uint32_t>(*x) == std::bit_cast<uint32_t>(std::get<float>(b));
  if (const auto* x = std::get_if<double>(&a))
    return std::bit_cast<uint64_t>(*x) == std::bit_cast<uint64_t>(std::get<double>(b));
  return a == b;
}

}  // namespace support::nrbf
