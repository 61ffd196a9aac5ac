#pragma once
// Base64 text of bytes (standard alphabet, "=" padding, no line breaks) as the runtime writes it.
// Reading skips blanks and line breaks and refuses everything else that is not Base64.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace BrimelFrame::ABFrame {

class Base64 {
 public:
  Base64() = delete;

  static std::string Encode(std::span<const uint8_t> bytes);
  // Raises support::lang::FormatError for text that is not Base64.
  static std::vector<uint8_t> Decode(std::string_view text);
};

}  // namespace BrimelFrame::ABFrame
