#pragma once
// Standard Base64 ("=" padded, no line breaks) for keys in settings and tool output.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace runtime::hotrt {

class Base64Text {
 public:
  Base64Text() = delete;

  static std::string Encode(std::span<const uint8_t> bytes);
  // None for text that is not canonical padded Base64.
  static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace runtime::hotrt
