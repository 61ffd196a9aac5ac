/*
 * Reads a space-separated text into integers, keeping their order and any duplicates. Each part
 * goes through ParseInt32, and parts that are not whole 32-bit numbers are skipped without an
 * error.
 */
#include "framework/tool/TestCollectionBuff.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// A whole part as a 32-bit integer: optional blanks, an optional sign, digits, optional blanks.
std::optional<int32_t> ParseInt32(std::string_view part) {
  while (!part.empty() && IsBlank(part.front())) part.remove_prefix(1);
  while (!part.empty() && IsBlank(part.back())) part.remove_suffix(1);
  // from_chars takes a minus sign but no plus sign.
  if (!part.empty() && part.front() == '+') {
    part.remove_prefix(1);
    // Without this check "+-5" would lose its plus sign and parse as -5.
    if (!part.empty() && part.front() == '-') return std::nullopt;
  }
  if (part.empty()) return std::nullopt;
  int32_t value = 0;
  auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
  // Rejects overflow such as 3000000000 and trailing characters such as "5x".
  if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
  return value;
}

}  // namespace

std::vector<int32_t> TestCollectionBuff::GetTestCollectionIds() const {
  std::vector<int32_t> ids;
  if (TestCollectionArray.empty()) return ids;
  std::string_view rest = TestCollectionArray;
  while (true) {
    const size_t space = rest.find(' ');
    // Two spaces in a row produce an empty part, which is skipped. At the last part, space is npos
    // and substr takes all that remains.
    if (auto id = ParseInt32(rest.substr(0, space))) ids.push_back(*id);
    // Checked after parsing, so the final part is counted too.
    if (space == std::string_view::npos) break;
    rest.remove_prefix(space + 1);
  }
  return ids;
}
