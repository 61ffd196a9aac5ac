#pragma once
// One primitive value. Each of the format's primitive types has its own C++ type, so the variant
// alone says which primitive a value is.

#include <compare>
#include <cstdint>
#include <string>
#include <variant>

#include "support/nrbf/PrimitiveType.h"

namespace support::nrbf {

// A decimal travels as its invariant text ("12.50").
struct Decimal {
  std::string text;
  bool operator==(const Decimal&) const = default;
};

struct TimeSpan {
  int64_t ticks = 0;
  bool operator==(const TimeSpan&) const = default;
};

// The runtime's raw form: ticks in the low 62 bits, the kind (unspecified, UTC, local) in the top two.
struct DateTime {
  uint64_t raw = 0;
  bool operator==(const DateTime&) const = default;
};

// Chars are UTF-16 code units, as in the runtime.
using Primitive = std::variant<bool, uint8_t, char16_t, Decimal, double, int16_t, int32_t, int64_t, int8_t, float,
                               TimeSpan, DateTime, uint16_t, uint32_t, uint64_t>;

PrimitiveType TypeOf(const Primitive& value);

// Equality that holds for a value and its copy even when it is a NaN: floats compare by bit pattern.
bool SamePrimitive(const Primitive& a, const Primitive& b);

}  // namespace support::nrbf
