#include "framework/tool/Utf8Repair.h"

#include <cstddef>
#include <cstdint>

namespace BrimelFrame::Tool {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

struct LeadRule {
  std::size_t length = 0;  // 0: never a lead byte
  std::uint8_t secondMin = 0x80;
  std::uint8_t secondMax = 0xBF;
};

// The well-formed sequences of the Unicode standard: the lead byte fixes the length and the range of
// the second byte; every later byte is 80..BF.
LeadRule RuleFor(std::uint8_t lead) {
  if (lead < 0x80) return {1};
  if (lead >= 0xC2 && lead <= 0xDF) return {2};
  if (lead == 0xE0) return {3, 0xA0, 0xBF};
  if (lead == 0xED) return {3, 0x80, 0x9F};
  if (lead >= 0xE1 && lead <= 0xEF) return {3};
  if (lead == 0xF0) return {4, 0x90, 0xBF};
  if (lead >= 0xF1 && lead <= 0xF3) return {4};
  if (lead == 0xF4) return {4, 0x80, 0x8F};
  return {};
}

}  // namespace

std::string RepairUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const LeadRule rule = RuleFor(static_cast<std::uint8_t>(bytes[i]));
    if (rule.length == 1) {
      out += bytes[i++];
      continue;
    }
    if (rule.length == 0) {
      out += kReplacement;
      ++i;
      continue;
    }
    // Take the longest well-formed prefix; a broken sequence costs one replacement and decoding goes
    // on at the byte that broke it.
    std::size_t taken = 1;
    while (taken < rule.length && i + taken < bytes.size()) {
      const auto b = static_cast<std::uint8_t>(bytes[i + taken]);
      const std::uint8_t min = taken == 1 ? rule.secondMin : 0x80;
      const std::uint8_t max = taken == 1 ? rule.secondMax : 0xBF;
      if (b < min || b > max) break;
      ++taken;
    }
    if (taken == rule.length) {
      out.append(bytes.substr(i, taken));
    } else {
      out += kReplacement;
    }
    i += taken;
  }
  return out;
}

}  // namespace BrimelFrame::Tool
