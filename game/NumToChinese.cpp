/*
 * Spells a string of decimal digits in Chinese numerals. The digits are cut into groups of four
 * counted from the right; each group is written digit by digit with its place words and closed
 * with its group word. Empty input gives an empty text, while a non-digit or more than 16 digits
 * raises.
 */
#include <array>
#include <string>
#include <string_view>

#include "game/ResourcesTool.h"
#include "support/lang/Exceptions.h"

namespace Vostrelin {

namespace {

constexpr std::array<std::string_view, 10> kDigits = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr std::array<std::string_view, 4> kPlaces = {"", "十", "百", "千"};
constexpr std::array<std::string_view, 4> kGroups = {"", "万", "亿", "万亿"};
constexpr std::string_view kZero = "零";
constexpr std::size_t kGroupDigits = 4;

bool EndsWithZero(const std::string& text) { return std::string_view(text).ends_with(kZero); }

}  // namespace

std::string ResourcesTool::NumToChinese(std::string_view x) {
  for (char c : x) {
    if (c < '0' || c > '9') throw support::lang::FormatError("Input string was not in a correct format.");
  }
  // Rounds up: 5 digits make 2 groups, 17 make 5 and raise.
  const std::size_t groups = (x.size() + kGroupDigits - 1) / kGroupDigits;
  if (groups > kGroups.size()) {
    throw support::lang::ArgumentOutOfRangeError("Index was outside the bounds of the array.");
  }
  std::string out;
  std::size_t start = 0;
  for (std::size_t g = 0; g < groups; ++g) {
    // The first group takes the odd digits: 123456 splits into 12 and 3456.
    const std::size_t length = g == 0 && x.size() % kGroupDigits != 0 ? x.size() % kGroupDigits : kGroupDigits;
    const std::string_view group = x.substr(start, length);
    start += length;
    bool nonZero = false;
    for (std::size_t i = 0; i < group.size(); ++i) {
      const int digit = group[i] - '0';
      const std::size_t place = group.size() - 1 - i;
      // Testing place first also keeps group[i + 1] inside the group. 100005 gives "十万零五".
      if (digit == 0) {
        // One "零" stands for a run of zeros, and only before a further digit of the group.
        if (place != 0 && group[i + 1] >= '1' && !EndsWithZero(out)) out += kZero;
        continue;
      }
      nonZero = true;
      // A leading ten drops its "一": 12 gives "十二", but 110 gives "一百一十".
      if (digit == 1 && place == 1 && (out.empty() || EndsWithZero(out))) {
        out += kPlaces[1];
      } else {
        out += kDigits[static_cast<std::size_t>(digit)];
        out += kPlaces[place];
      }
    }
    // A later group of zeros gets no group word: 100000000 gives "一亿", without "万".
    if (g == 0 || nonZero) out += kGroups[groups - 1 - g];
  }
  return out;
}

}  // namespace Vostrelin
