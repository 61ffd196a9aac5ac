#pragma once
// Appends the format's atoms to a growing buffer: little-endian numbers, length-prefixed texts and
// primitive values.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "support/nrbf/Primitive.h"

namespace support::nrbf {

class ByteWriter {
 public:
  void Byte(uint8_t value) { bytes_.push_back(value); }
  void Int32(int32_t value) { Fixed(value); }
  template <typename T>
  void Fixed(T value) {
    using Bits = std::conditional_t<
        sizeof(T) == 1, uint8_t,
        std::conditional_t<sizeof(T) == 2, uint16_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
    auto bits = std::bit_cast<Bits>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) bytes_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
  }
  // Raises NrbfError for a text longer than the format allows.
  void String(std::string_view text);
  void WritePrimitive(const Primitive& value);
  // A char array: one UTF-8 run, surrogate pairs joined; a lone surrogate becomes U+FFFD.
  void Chars(std::span<const char16_t> chars);

  std::size_t Size() const { return bytes_.size(); }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  void Char(char16_t value);

  std::vector<uint8_t> bytes_;
};

}  // namespace support::nrbf
