#pragma once
// UTF-8 as the runtime's decoder treats it: an invalid sequence becomes U+FFFD, one per maximal
// invalid subpart, so that every text read from a stream is valid UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

namespace support::nrbf::utf8 {

struct Decoded {
  char32_t codePoint = 0;
  std::size_t length = 0;  // bytes consumed, at least one
  bool valid = false;
};

// Decodes the scalar value starting at text[position]; position must be inside text.
Decoded DecodeOne(std::string_view text, std::size_t position);

// The text with each invalid sequence replaced by U+FFFD; valid text comes back unchanged.
std::string Sanitize(std::string_view text);

void Append(std::string& out, char32_t codePoint);

}  // namespace support::nrbf::utf8
