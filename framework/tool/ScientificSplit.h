#pragma once
// A count written as the runtime's "E" form with six decimals (123456 as "1.234560E+005"), kept as
// integers: the 7 significant digits, rounded half up on the 8th (a carry raises the exponent), and
// the exponent. Integer arithmetic on it shows no float truncation error.

#include <cstdint>

namespace BrimelFrame::Tool {

struct ScientificSplit {
  static constexpr uint64_t kMantissaScale = 1'000'000;  // the mantissa is digits × 10^-6

  uint64_t mantissa = 0;  // 1,000,000 to 9,999,999; 0 for zero
  int32_t exponent = 0;

  static ScientificSplit Of(uint64_t magnitude);

  // The rounded value times 10^power, truncated; power is negative or small enough for 64 bits.
  uint64_t ScaledValue(int32_t power) const;
};

}  // namespace BrimelFrame::Tool
