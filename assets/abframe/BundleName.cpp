/*
 * Checks a name segment by segment and, in a separate pass over the bytes, writes one as URL text;
 * UrlEncoded does not call IsSafe.
 */
#include "assets/abframe/BundleName.h"

#include "engine/core/ControlCharacters.h"

namespace BrimelFrame::ABFrame {

bool BundleName::IsSafe(std::string_view name) {
  if (name.empty() || name.front() == '/' || engine::HasControlCharacter(name)) return false;
  size_t start = 0;
  // The bound includes size() so that a trailing slash is refused: for "a/" the second pass starts
  // at 2 and finds an empty segment.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view segment = name.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == ".." || segment.size() > kMaxSegmentBytes) return false;
    for (char c : segment) {
      if (c == '\\' || c == ':' || c == '\0') return false;
    }
    start = end + 1;
  }
  return true;
}

std::string BundleName::UrlEncoded(std::string_view name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(name.size());
  for (char c : name) {
    // Where char is signed, a byte such as 0xE5 would be negative and index outside kHex;
    // unsigned, it becomes "%E5".
    auto byte = static_cast<unsigned char>(c);
    bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
                 byte == '-' || byte == '_' || byte == '.' || byte == '~' || byte == '/';
    if (plain) {
      encoded += c;
    } else {
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0x0F];
    }
  }
  return encoded;
}

}  // namespace BrimelFrame::ABFrame
