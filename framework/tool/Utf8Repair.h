#pragma once
// Decoding bytes as UTF-8 the way the platform's decoder does: each maximal ill-formed subsequence
// becomes U+FFFD, so the result is always valid UTF-8.

#include <string>
#include <string_view>

namespace BrimelFrame::Tool {

std::string RepairUtf8(std::string_view bytes);

}  // namespace BrimelFrame::Tool
