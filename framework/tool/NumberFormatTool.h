#pragma once
// Short texts of large counts with unit suffixes, and durations and countdowns as clock texts.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tool/ShortNumberFormat.h"

namespace BrimelFrame::Tool {

class NumberFormatTool {
 public:
  static constexpr std::array<std::string_view, 56> NUM_FORMAT_END = ShortNumberFormat::kUnits;

  static std::string FormatDecimal(int64_t value) { return ShortNumberFormat::FormatDecimal(value); }
  static std::string Format6(int64_t value) { return ShortNumberFormat::Format6(value); }
  static std::string FormatTime(int32_t seconds) { return ShortNumberFormat::FormatTime(seconds); }
  static std::string FormatTime4(int32_t seconds) { return ShortNumberFormat::FormatTime4(seconds); }
  static std::string FormatTimeMin(int32_t seconds) { return ShortNumberFormat::FormatTimeMin(seconds); }

  // The time left until the next UTC midnight, one text per flag set (hours, minutes, seconds), each
  // with at least two digits.
  static std::vector<std::string> StringNowDateTimeSubtract(bool addhours = true, bool addminutes = true,
                                                            bool addsecond = true);
  // "{0:00}" of 23 - hour, 59 - minute and 59 - second of one reading of the local time.
  static std::vector<std::string> StringNowDateTimeSubtract2();
};

}  // namespace BrimelFrame::Tool
