/*
 * Turns text into hexadecimal digits and back, byte by byte. Both encoders share one routine,
 * while decoding gathers all the bytes before repairing the UTF-8, since one character may span
 * several pairs.
 */
#include "framework/tool/UrlUtility.h"

#include <cstdint>

#include "support/lang/Exceptions.h"
#include "support/lang/Utf8.h"

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

std::string Encode(std::string_view text, bool withPercent) {
  std::string out;
  out.reserve(text.size() * (withPercent ? 3 : 2));
  for (const char c : text) {
    // Plain char may be signed, and a byte from 0x80 up would then give a negative index into the
    // digits.
    const auto byte = static_cast<std::uint8_t>(c);
    if (withPercent) out += '%';
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0x0F];
  }
  return out;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string UrlUtility::UrlEncode(std::string_view text) { return Encode(text, true); }

std::string UrlUtility::UrlEncode2(std::string_view text) { return Encode(text, false); }

std::string UrlUtility::UrlDecode(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size() / 2);
  // Adding to i instead of subtracting from size() keeps an empty text from wrapping around.
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    const int high = HexValue(text[i]);
    const int low = HexValue(text[i + 1]);
    if (high < 0 || low < 0) throw support::lang::FormatError("Could not find any recognizable digits.");
    bytes += static_cast<char>((high << 4) | low);
  }
  return support::lang::RepairUtf8(bytes);
}
