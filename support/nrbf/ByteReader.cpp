/*
 * Turns a span of bytes into texts, chars and primitive values while one cursor moves forward.
 * Need checks the remaining bytes before they are touched, and failures here end in Fail, which
 * throws with an offset. Malformed UTF-8 is repaired in a text but rejected in a char, which goes
 * through CodePoint. The reader only views the bytes, so they must outlive it.
 */
#include "support/nrbf/ByteReader.h"

#include <algorithm>
#include <string_view>

#include "support/lang/ByteView.h"
#include "support/lang/Utf8.h"
#include "support/nrbf/NrbfError.h"

namespace support::nrbf {

void ByteReader::Truncated(std::size_t count) const {
  Fail("stream truncated: " + std::to_string(count) + " bytes needed, " + std::to_string(Remaining()) + " left",
       offset_);
}

void ByteReader::Fail(const std::string& what, std::size_t offset) const { throw NrbfError(what, offset); }

std::string ByteReader::String() {
  std::size_t start = offset_;
  uint32_t length = 0;
  for (int shift = 0;; shift += 7) {
    uint8_t byte = Byte();
    // The fifth byte may add only three bits, which holds the length to 31 bits. The test also
    // refuses a set continuation bit there, so the loop ends within five bytes. For example, AC 02
    // gives 44 + (2 << 7) = 300.
    if (shift == 28 && byte > 0x07) Fail("bad text length", start);
    length |= static_cast<uint32_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) break;
  }
  Need(length);
  std::string_view raw = lang::AsText(bytes_.subspan(offset_, length));
  offset_ += length;
  return lang::RepairUtf8(raw);
}

std::string ByteReader::StringAt(std::size_t offset) const {
  if (offset > bytes_.size()) Fail("text outside the stream", offset);
  // A second reader over the same bytes leaves this cursor alone and still reports offsets of the
  // whole stream. An offset equal to the size gets this far and then fails as truncated.
  ByteReader at(bytes_);
  at.offset_ = offset;
  return at.String();
}

char32_t ByteReader::CodePoint(std::size_t start) {
  Need(1);
  uint8_t lead = bytes_[offset_];
  // Four bytes is the longest UTF-8 sequence, so the decoder needs no more than this window.
  std::size_t available = std::min<std::size_t>(Remaining(), 4);
  std::string_view window = lang::AsText(bytes_.subspan(offset_, available));
  lang::Utf8Decoded decoded = lang::DecodeUtf8(window, 0);
  if (!decoded.valid) {
    bool multiByteLead = lead >= 0xC2 && lead <= 0xF4;
    // A sequence that runs off the end is reported as truncated, not as invalid. With only E2 82
    // left, the decoder consumes both bytes and Need(3) raises.
    if (multiByteLead && decoded.length == available && available < 4) Need(available + 1);  // cut off
    Fail("invalid UTF-8 in a char", start);
  }
  offset_ += decoded.length;
  return decoded.codePoint;
}

char16_t ByteReader::Char() {
  std::size_t start = offset_;
  char32_t codePoint = CodePoint(start);
  if (codePoint > 0xFFFF) Fail("char outside the basic plane", start);
  return static_cast<char16_t>(codePoint);
}

std::vector<char16_t> ByteReader::Chars(std::size_t count) {
  std::vector<char16_t> chars;
  chars.reserve(count);
  while (chars.size() < count) {
    std::size_t start = offset_;
    char32_t codePoint = CodePoint(start);
    if (codePoint <= 0xFFFF) {
      chars.push_back(static_cast<char16_t>(codePoint));
    } else {
      // `count` is in UTF-16 units, and a code point past U+FFFF takes two of them. U+1F600 leaves
      // 0xF600 after the subtraction and becomes D83D DE00.
      if (count - chars.size() < 2) Fail("surrogate pair past the end of a char array", start);
      codePoint -= 0x10000;
      chars.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
      chars.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
    }
  }
  return chars;
}

// The type of each returned expression picks the alternative held in Primitive, and
// ByteWriter::WritePrimitive chooses its encoding by that alternative. Changing a type here
// changes what is written back.
Primitive ByteReader::ReadPrimitive(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean: return Byte() != 0;
    case PrimitiveType::Byte: return Byte();
    case PrimitiveType::Char: return Char();
    case PrimitiveType::Decimal: return Decimal{String()};
    case PrimitiveType::Double: return Fixed<double>();
    case PrimitiveType::Int16: return Fixed<int16_t>();
    case PrimitiveType::Int32: return Fixed<int32_t>();
    case PrimitiveType::Int64: return Fixed<int64_t>();
    case PrimitiveType::SByte: return Fixed<int8_t>();
    case PrimitiveType::Single: return Fixed<float>();
    case PrimitiveType::TimeSpan: return TimeSpan{Fixed<int64_t>()};
    case PrimitiveType::DateTime: return DateTime{Fixed<uint64_t>()};
    case PrimitiveType::UInt16: return Fixed<uint16_t>();
    case PrimitiveType::UInt32: return Fixed<uint32_t>();
    case PrimitiveType::UInt64: return Fixed<uint64_t>();
    default: break;
  }
  Fail("no value of primitive type " + std::to_string(static_cast<int>(type)), offset_);
}

}  // namespace support::nrbf
