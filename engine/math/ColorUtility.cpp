/*
 * Translates between colours and HTML hex text, with Color32 as the byte form in both directions.
 * Parsing collects the bytes locally and writes the caller's colour only after every digit has
 * passed, while the RGBA writer appends alpha to the RGB writer's text.
 */
#include "engine/math/ColorUtility.h"

#include <cstdint>

#include "engine/math/Color32.h"

namespace engine {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void AppendHexByte(std::string& out, uint8_t value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out += kDigits[value >> 4];
  out += kDigits[value & 0xF];
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view html, Color& color) {
  if (html.size() != 7 && html.size() != 9) return false;
  if (html[0] != '#') return false;
  // Alpha starts at 255 because the loop fills three bytes for 7 characters and four for 9.
  uint8_t bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i * 2 + 1 < html.size(); ++i) {
    int high = HexDigit(html[1 + i * 2]);
    int low = HexDigit(html[2 + i * 2]);
    if (high < 0 || low < 0) return false;
    // "8F" gives 8 * 16 + 15 = 143.
    bytes[i] = static_cast<uint8_t>(high * 16 + low);
  }
  color = Color32(bytes[0], bytes[1], bytes[2], bytes[3]).ToColor();
  return true;
}

std::string ColorUtility::ToHtmlStringRGB(Color color) {
  Color32 c = Color32::FromColor(color);
  std::string out;
  AppendHexByte(out, c.r);
  AppendHexByte(out, c.g);
  AppendHexByte(out, c.b);
  return out;
}

std::string ColorUtility::ToHtmlStringRGBA(Color color) {
  std::string out = ToHtmlStringRGB(color);
  AppendHexByte(out, Color32::FromColor(color).a);
  return out;
}

}  // namespace engine
