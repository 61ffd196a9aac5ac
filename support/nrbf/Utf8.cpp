/*
 * Decodes UTF-8 one scalar value at a time and replaces what is not valid. DecodeOne checks the
 * lead byte, narrows the range allowed for the second byte and reports how many bytes to skip;
 * Sanitize steps through a text by that length and uses Append to encode the replacement.
 */
#include "support/nrbf/Utf8.h"

namespace support::nrbf::utf8 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool InRange(unsigned char byte, unsigned char low, unsigned char high) { return byte >= low && byte <= high; }

}  // namespace

Decoded DecodeOne(std::string_view text, std::size_t position) {
  auto lead = static_cast<unsigned char>(text[position]);
  if (lead < 0x80) return {lead, 1, true};
  int trailing = 0;
  char32_t codePoint = 0;
  unsigned char secondLow = 0x80;
  unsigned char secondHigh = 0xBF;
  // C0 and C1 could only start overlong forms of ASCII, so they fall through to the invalid case.
  if (InRange(lead, 0xC2, 0xDF)) {
    trailing = 1;
    codePoint = lead & 0x1F;
  } else if (InRange(lead, 0xE0, 0xEF)) {
    trailing = 2;
    codePoint = lead & 0x0F;
    // A lower second byte would encode a value below U+0800, which has a shorter form.
    if (lead == 0xE0) secondLow = 0xA0;
    if (lead == 0xED) secondHigh = 0x9F;  // no surrogates
  } else if (InRange(lead, 0xF0, 0xF4)) {
    trailing = 3;
    codePoint = lead & 0x07;
    if (lead == 0xF0) secondLow = 0x90;
    if (lead == 0xF4) secondHigh = 0x8F;  // nothing past U+10FFFF
  } else {
    return {kReplacement, 1, false};
  }
  std::size_t length = 1;
  for (int i = 0; i < trailing; ++i) {
    if (position + length >= text.size()) return {kReplacement, length, false};
    auto byte = static_cast<unsigned char>(text[position + length]);
    bool fits = i == 0 ? InRange(byte, secondLow, secondHigh) : InRange(byte, 0x80, 0xBF);
    // The byte that does not fit is left for the next call: E2 82 41 gives one replacement of
    // length 2, then A.
    if (!fits) return {kReplacement, length, false};
    // E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    codePoint = (codePoint << 6) | (byte & 0x3F);
    ++length;
  }
  return {codePoint, length, true};
}

std::string Sanitize(std::string_view text) {
  std::size_t position = 0;
  while (position < text.size()) {
    if (static_cast<unsigned char>(text[position]) < 0x80) {
      ++position;
      continue;
    }
    Decoded decoded = DecodeOne(text, position);
    if (!decoded.valid) break;
    position += decoded.length;
  }
  if (position == text.size()) return std::string(text);

  // Everything before position is known to be valid and is copied in one piece.
  std::string out(text.substr(0, position));
  while (position < text.size()) {
    Decoded decoded = DecodeOne(text, position);
    if (decoded.valid) {
      out.append(text.substr(position, decoded.length));
    } else {
      Append(out, kReplacement);
    }
    position += decoded.length;
  }
  return out;
}

// Each continuation byte holds six bits, so U+FFFD becomes EF BF BD.
void Append(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out.push_back(static_cast<char>(codePoint));
  } else if (codePoint < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else if (codePoint < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  }
}

}  // namespace support::nrbf::utf8
