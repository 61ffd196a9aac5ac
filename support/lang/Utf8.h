#pragma once
// UTF-8 as the managed runtime's encoding treats it, the one decoder and encoder of the host.
// Invalid input never fails and never passes through:
// - decoding replaces each maximal ill-formed subsequence (Unicode's "maximal subpart": the longest
//   prefix of a well-formed sequence, else one byte) by U+FFFD, so overlong forms, encoded
//   surrogates, values past U+10FFFF and cut sequences all read as U+FFFD;
// - encoding writes U+FFFD for a value that is no scalar value (a surrogate half, or past
//   U+10FFFF); UTF-16 input joins surrogate pairs and writes U+FFFD for a lone half.
// Either way the result is always valid UTF-8.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace support::lang {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

struct Utf8Decoded {
  char32_t codePoint = 0;  // U+FFFD when not valid
  std::size_t length = 0;  // bytes consumed, at least one
  bool valid = false;
};

// Decodes the sequence starting at text[position]; a position outside text raises
// ArgumentOutOfRangeError.
Utf8Decoded DecodeUtf8(std::string_view text, std::size_t position);

// The bytes with every ill-formed subsequence replaced by U+FFFD; valid text comes back unchanged.
std::string RepairUtf8(std::string_view bytes);

void AppendUtf8(std::string& out, char32_t codePoint);
void AppendUtf16AsUtf8(std::string& out, std::span<const char16_t> units);

}  // namespace support::lang
