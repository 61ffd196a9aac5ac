/*
 * Scans UTF-8 text byte by byte with the same two tests in both public functions, so text without
 * a control character comes out of EscapedText unchanged. Bytes are compared as unsigned, because
 * a signed char would make 0xC2 negative.
 */
#include "engine/core/ControlCharacters.h"

#include <cstdint>

namespace engine {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

uint8_t At(std::string_view text, size_t i) { return static_cast<uint8_t>(text[i]); }

bool IsC0OrDel(uint8_t byte) { return byte < 0x20 || byte == 0x7F; }

// U+0080 to U+009F take two bytes in UTF-8: C2 80 to C2 9F.
bool IsC1At(std::string_view text, size_t i) {
  return At(text, i) == 0xC2 && i + 1 < text.size() && At(text, i + 1) >= 0x80 && At(text, i + 1) <= 0x9F;
}

void AppendHex(std::string& out, uint8_t byte) {
  out += kHex[byte >> 4];
  out += kHex[byte & 0x0F];
}

}  // namespace

bool HasControlCharacter(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsC0OrDel(At(text, i)) || IsC1At(text, i)) return true;
  }
  return false;
}

std::string EscapedText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsC0OrDel(At(text, i))) {
      out += "\\x";
      AppendHex(out, At(text, i));
    } else if (IsC1At(text, i)) {
      out += "\\u00";
      AppendHex(out, At(text, ++i));
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace engine
