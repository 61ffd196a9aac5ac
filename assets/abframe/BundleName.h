#pragma once
// Bundle names come from tables on the content network, so they are checked before they form a
// local path or an address: relative, "/"-separated, no empty, "." or ".." segment, no segment
// longer than a file name may be (255 bytes), no "\\", ":", NUL or other control character.

#include <cstddef>
#include <string>
#include <string_view>

namespace BrimelFrame::ABFrame {

class BundleName {
 public:
  BundleName() = delete;
  static constexpr size_t kMaxSegmentBytes = 255;
  static bool IsSafe(std::string_view name);
  // Percent-encodes every byte outside the unreserved set and "/"; ordinary names stay as they are.
  static std::string UrlEncoded(std::string_view name);
};

}  // namespace BrimelFrame::ABFrame
