#pragma once
// A bounds-checked cursor over a stream's bytes that reads the format's atoms: little-endian
// numbers, length-prefixed UTF-8 texts and primitive values. Every read past the end raises
// NrbfError with the offset.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "support/nrbf/Primitive.h"

namespace support::nrbf {

class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  std::size_t Offset() const { return offset_; }
  std::size_t Size() const { return bytes_.size(); }
  std::size_t Remaining() const { return bytes_.size() - offset_; }
  bool AtEnd() const { return offset_ == bytes_.size(); }

  uint8_t Byte() {
    Need(1);
    return bytes_[offset_++];
  }
  int32_t Int32() { return Fixed<int32_t>(); }
  template <typename T>
  T Fixed() {
    Need(sizeof(T));
    using Bits = std::conditional_t<
        sizeof(T) == 1, uint8_t,
        std::conditional_t<sizeof(T) == 2, uint16_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
    Bits bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
      bits |= static_cast<Bits>(static_cast<Bits>(bytes_[offset_ + i]) << (8 * i));
    offset_ += sizeof(T);
    return std::bit_cast<T>(bits);
  }
  // A length-prefixed text; invalid UTF-8 reads as U+FFFD.
  std::string String();
  // The same for the text whose length prefix is at `offset`, leaving the cursor where it is.
  std::string StringAt(std::size_t offset) const;
  Primitive ReadPrimitive(PrimitiveType type);
  // One char of the basic plane, UTF-8 encoded.
  char16_t Char();
  // `count` UTF-16 code units, UTF-8 encoded as one run (a char array).
  std::vector<char16_t> Chars(std::size_t count);

  // Raises unless `count` more bytes are there.
  void Need(std::size_t count) const {
    if (count > Remaining()) Truncated(count);
  }
  [[noreturn]] void Fail(const std::string& what, std::size_t offset) const;

 private:
  char32_t CodePoint(std::size_t start);
  [[noreturn]] void Truncated(std::size_t count) const;

  std::span<const uint8_t> bytes_;
  std::size_t offset_ = 0;
};

}  // namespace support::nrbf
