#pragma once
// Hexadecimal forms of a text for request addresses: every UTF-8 byte is encoded, whatever character
// it stands for.

#include <string>
#include <string_view>

class UrlUtility {
 public:
  // "%" and two lower-case hexadecimal digits per byte.
  static std::string UrlEncode(std::string_view text);
  // Two lower-case hexadecimal digits per byte.
  static std::string UrlEncode2(std::string_view text);
  // The inverse of UrlEncode2: pairs of hexadecimal digits of either case, one byte each, read as
  // UTF-8 (each ill-formed sequence becomes U+FFFD). A final odd character is ignored; a pair that is
  // not hexadecimal raises FormatError, so a "%"-encoded text is refused.
  static std::string UrlDecode(std::string_view text);
};
