/*
 * Shortens counts by rounding them through ScientificSplit, choosing a unit from the result and
 * truncating to whole units. The sign is set aside first and put back last. The time formats are
 * plain divisions of a number of seconds.
 */
#include "framework/tool/ShortNumberFormat.h"

#include "framework/tool/ScientificSplit.h"
#include "support/lang/Format.h"

namespace BrimelFrame::Tool {

namespace {

uint64_t Magnitude(int64_t value) {
  // Negating in unsigned arithmetic also handles the lowest int64_t, whose magnitude does not fit
  // the signed type.
  return value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

std::string Signed(int64_t value, std::string text) { return value < 0 ? "-" + text : text; }

}  // namespace

std::string ShortNumberFormat::FormatDecimal(int64_t value) {
  const uint64_t magnitude = Magnitude(value);
  const ScientificSplit split = ScientificSplit::Of(magnitude);
  if (split.exponent < 5) return Signed(value, std::to_string(magnitude));
  // Exponents 5 to 8 give unit 0 and 9 to 12 give unit 1, so 10 to 99999 is shown. An int64_t
  // reaches at most exponent 18, which is unit 3.
  const int32_t unit = (split.exponent - 5) / 4;
  const uint64_t shown = split.ScaledValue(-4 * (unit + 1));
  return Signed(value, std::to_string(shown) + std::string(kUnits[static_cast<std::size_t>(unit)]));
}

std::string ShortNumberFormat::Format6(int64_t value) {
  constexpr uint64_t kSixDigits = 1'000'000;
  const uint64_t magnitude = Magnitude(value);
  const ScientificSplit split = ScientificSplit::Of(magnitude);
  // Up to seven digits the split is exact, so this test is not affected by rounding.
  if (split.exponent <= 6) return Signed(value, std::to_string(magnitude));
  int32_t unit = 0;
  while (split.ScaledValue(-4 * (unit + 1)) >= kSixDigits) ++unit;
  // 12345678901 is still 1234568 in unit 0, one digit too many, so unit 1 shows 123.
  const uint64_t shown = split.ScaledValue(-4 * (unit + 1));
  return Signed(value, std::to_string(shown) + std::string(kUnits[static_cast<std::size_t>(unit)]));
}

std::string ShortNumberFormat::FormatTime(int32_t seconds) {
  // 90061 seconds give 25:01:01.
  return support::lang::Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string ShortNumberFormat::FormatTime4(int32_t seconds) {
  return support::lang::Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60);
}

std::string ShortNumberFormat::FormatTimeMin(int32_t seconds) {
  return support::lang::Format("{0:D2}:{1:D2}", seconds / 3600, seconds % 3600 / 60);
}

}  // namespace BrimelFrame::Tool
