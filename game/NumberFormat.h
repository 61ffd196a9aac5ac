#pragma once
// Short texts of large game counts (coins, souls, damage, power) and clock texts of durations for the
// hot-update code. The framework's number tool shows the same counts in other places, so both write
// through one formatter and can never disagree on a shown amount.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/tool/ShortNumberFormat.h"

namespace Vostrelin {

class NumberFormat {
 public:
  using Formatter = BrimelFrame::Tool::ShortNumberFormat;

  // Unit i stands for 10^(4(i+1)): "万", "亿", "万亿", "T", "aa" … "zz", "Aa" … "Zz".
  static constexpr std::array<std::string_view, 56> NUM_FORMAT_END = Formatter::kUnits;

  // Below 10^5 the plain digits, else the count in its largest unit (123456 gives "12万").
  static std::string FormatDecimal(int64_t value) { return Formatter::FormatDecimal(value); }
  // Below 10^7 the plain digits, else at most six digits in the smallest unit that allows it, so the
  // shown amount is the true one (12345678 gives "1234万").
  static std::string Format6(int64_t value) { return Formatter::Format6(value); }

  // Hours (not wrapped at 24), minutes and seconds, two digits at least each.
  static std::string FormatTime(int32_t seconds) { return Formatter::FormatTime(seconds); }
  // Whole minutes (not wrapped) and seconds.
  static std::string FormatTime4(int32_t seconds) { return Formatter::FormatTime4(seconds); }
  // Hours and the minutes within the hour.
  static std::string FormatTimeMin(int32_t seconds) { return Formatter::FormatTimeMin(seconds); }

  NumberFormat() = delete;
};

}  // namespace Vostrelin
