#include "support/lang/Utf8.h"

#include <cstdint>
#include <cstring>

#include "support/lang/Exceptions.h"

namespace support::lang {

namespace {

bool InRange(std::uint8_t byte, std::uint8_t low, std::uint8_t high) { return byte >= low && byte <= high; }

bool IsSurrogate(char32_t value) { return value >= 0xD800 && value <= 0xDFFF; }
bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Where the first ill-formed sequence starts; text.size() when there is none.
std::size_t FirstInvalid(std::string_view text) {
  std::size_t position = 0;
  while (position < text.size()) {
    // Most texts are ASCII: eight bytes at a time while no byte has its top bit set.
    std::uint64_t word = 0;
    if (text.size() - position >= sizeof word) {
      std::memcpy(&word, text.data() + position, sizeof word);
      if ((word & 0x8080808080808080u) == 0) {
        position += sizeof word;
        continue;
      }
    }
    if (static_cast<std::uint8_t>(text[position]) < 0x80) {
      ++position;
      continue;
    }
    const Utf8Decoded decoded = DecodeUtf8(text, position);
    if (!decoded.valid) break;
    position += decoded.length;
  }
  return position;
}

}  // namespace

Utf8Decoded DecodeUtf8(std::string_view text, std::size_t position) {
  if (position >= text.size()) {
    throw ArgumentOutOfRangeError("UTF-8 position " + std::to_string(position) + " is outside a text of " +
                                  std::to_string(text.size()) + " bytes");
  }
  const auto lead = static_cast<std::uint8_t>(text[position]);
  if (lead < 0x80) return {lead, 1, true};
  // The well-formed sequences of the Unicode standard: the lead byte fixes the length and the range
  // of the second byte (which rules out overlong forms, surrogates and values past U+10FFFF); every
  // later byte is 80..BF.
  int trailing = 0;
  char32_t codePoint = 0;
  std::uint8_t secondLow = 0x80;
  std::uint8_t secondHigh = 0xBF;
  if (InRange(lead, 0xC2, 0xDF)) {
    trailing = 1;
    codePoint = lead & 0x1F;
  } else if (InRange(lead, 0xE0, 0xEF)) {
    trailing = 2;
    codePoint = lead & 0x0F;
    if (lead == 0xE0) secondLow = 0xA0;
    if (lead == 0xED) secondHigh = 0x9F;
  } else if (InRange(lead, 0xF0, 0xF4)) {
    trailing = 3;
    codePoint = lead & 0x07;
    if (lead == 0xF0) secondLow = 0x90;
    if (lead == 0xF4) secondHigh = 0x8F;
  } else {
    return {kReplacementCharacter, 1, false};
  }
  // A broken sequence costs one replacement; decoding goes on at the byte that broke it.
  std::size_t length = 1;
  for (int i = 0; i < trailing; ++i) {
    if (position + length >= text.size()) return {kReplacementCharacter, length, false};
    const auto byte = static_cast<std::uint8_t>(text[position + length]);
    const bool fits = i == 0 ? InRange(byte, secondLow, secondHigh) : InRange(byte, 0x80, 0xBF);
    if (!fits) return {kReplacementCharacter, length, false};
    codePoint = (codePoint << 6) | (byte & 0x3F);
    ++length;
  }
  return {codePoint, length, true};
}

std::string RepairUtf8(std::string_view bytes) {
  // Most texts are valid: check first, copy once.
  std::size_t position = FirstInvalid(bytes);
  if (position == bytes.size()) return std::string(bytes);

  std::string out;
  out.reserve(bytes.size() + 8);
  out.append(bytes.substr(0, position));
  while (position < bytes.size()) {
    const Utf8Decoded decoded = DecodeUtf8(bytes, position);
    if (decoded.valid) {
      out.append(bytes.substr(position, decoded.length));
    } else {
      AppendUtf8(out, kReplacementCharacter);
    }
    position += decoded.length;
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint > 0x10FFFF || IsSurrogate(codePoint)) codePoint = kReplacementCharacter;
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

void AppendUtf16AsUtf8(std::string& out, std::span<const char16_t> units) {
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t unit = units[i];
    if (IsHighSurrogate(unit) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
      AppendUtf8(out, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{units[i + 1]} - 0xDC00));
      ++i;
    } else {
      AppendUtf8(out, unit);  // a lone half becomes U+FFFD there
    }
  }
}

}  // namespace support::lang
