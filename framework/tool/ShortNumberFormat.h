#pragma once
// The short forms of large counts and the clock texts of durations, shared by the framework's number
// tool and the game data's big-number formatter, which must agree. Counts are split into 7 rounded
// significant digits (ScientificSplit); a negative count is its magnitude with "-" in front.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace BrimelFrame::Tool {

class ShortNumberFormat {
 public:
  // Unit i stands for 10^(4(i+1)).
  static constexpr std::array<std::string_view, 56> kUnits = {
      "万", "亿", "万亿", "T", "aa", "bb", "cc", "dd", "ee", "ff", "gg", "hh", "ii",
      "jj", "kk", "ll", "mm", "nn", "oo", "pp", "qq", "rr", "ss", "tt", "uu", "vv",
      "ww", "xx", "yy", "zz", "Aa", "Bb", "Cc", "Dd", "Ee", "Ff", "Gg", "Hh", "Ii",
      "Jj", "Kk", "Ll", "Mm", "Nn", "Oo", "Pp", "Qq", "Rr", "Ss", "Tt", "Uu", "Vv",
      "Ww", "Xx", "Yy", "Zz",
  };

  // Below 10^5 the plain digits; otherwise the count in its largest unit with up to five digits
  // (123456 gives "12万", 99999999 gives "10000万").
  static std::string FormatDecimal(int64_t value);
  // Below 10^7 the plain digits; otherwise at most six digits in the smallest unit that allows it
  // (12345678 gives "1234万", 1234567890 gives "123456万").
  static std::string Format6(int64_t value);

  // "{0:D2}:{1:D2}:{2:D2}" of hours (not wrapped at 24), minutes and seconds.
  static std::string FormatTime(int32_t seconds);
  // "{0:D2}:{1:D2}" of whole minutes and seconds.
  static std::string FormatTime4(int32_t seconds);
  // "{0:D2}:{1:D2}" of hours and minutes.
  static std::string FormatTimeMin(int32_t seconds);
};

}  // namespace BrimelFrame::Tool
