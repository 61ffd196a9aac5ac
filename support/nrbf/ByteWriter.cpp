/*
 * Appends texts, chars and primitive values to the buffer in the encoding that ByteReader reads
 * back. Chars carry no length or count, so a reader must learn the count elsewhere.
 */
#include "support/nrbf/ByteWriter.h"

#include <limits>
#include <string>

#include "support/lang/Utf8.h"
#include "support/nrbf/NrbfError.h"

namespace support::nrbf {

void ByteWriter::String(std::string_view text) {
  if (text.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
    throw NrbfError("text too long to write");
  }
  auto length = static_cast<uint32_t>(text.size());
  // The body runs at least once, so an empty text still gets its zero length byte. A length of 300
  // is written as AC 02, low seven bits first.
  do {
    uint8_t low = length & 0x7F;
    length >>= 7;
    Byte(length != 0 ? static_cast<uint8_t>(low | 0x80) : low);
  } while (length != 0);
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

// A single unit has no partner to join, so half of a surrogate pair is written as U+FFFD; pairs
// survive only through Chars.
void ByteWriter::Char(char16_t value) {
  std::string encoded;
  lang::AppendUtf8(encoded, value);
  bytes_.insert(bytes_.end(), encoded.begin(), encoded.end());
}

void ByteWriter::Chars(std::span<const char16_t> chars) {
  std::string encoded;
  lang::AppendUtf16AsUtf8(encoded, chars);
  bytes_.insert(bytes_.end(), encoded.begin(), encoded.end());
}

void ByteWriter::WritePrimitive(const Primitive& value) {
  std::visit(
      [this](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) {
          Byte(v ? 1 : 0);
        } else if constexpr (std::is_same_v<T, char16_t>) {
          Char(v);
        } else if constexpr (std::is_same_v<T, Decimal>) {
          String(v.text);
        } else if constexpr (std::is_same_v<T, TimeSpan>) {
          Fixed(v.ticks);
        } else if constexpr (std::is_same_v<T, DateTime>) {
          Fixed(v.raw);
        } else {
          Fixed(v);
        }
      },
      value);
}

}  // namespace support::nrbf
