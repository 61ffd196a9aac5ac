/*
 * Splits an integer into seven rounded digits and a power of ten, and scales that pair back by
 * further powers of ten.
 */
#include "framework/tool/ScientificSplit.h"

namespace BrimelFrame::Tool {

namespace {

// Tied to kMantissaScale, which must stay 10^(kDigits - 1).
constexpr int32_t kDigits = 7;

uint64_t PowerOfTen(int32_t power) {
  uint64_t result = 1;
  for (int32_t i = 0; i < power; ++i) result *= 10;
  return result;
}

int32_t DigitCount(uint64_t value) {
  int32_t count = 1;
  while (value >= 10) {
    value /= 10;
    ++count;
  }
  return count;
}

}  // namespace

ScientificSplit ScientificSplit::Of(uint64_t magnitude) {
  if (magnitude == 0) return {};
  const int32_t digits = DigitCount(magnitude);
  ScientificSplit split;
  split.exponent = digits - 1;
  if (digits <= kDigits) {
    // Short values are padded exactly: 123456 becomes 1234560 with exponent 5.
    split.mantissa = magnitude * PowerOfTen(kDigits - digits);
    return split;
  }
  const uint64_t divisor = PowerOfTen(digits - kDigits);
  split.mantissa = magnitude / divisor;
  if (magnitude % divisor >= divisor / 2) ++split.mantissa;  // half up on the 8th digit
  // Rounding can carry into an eighth digit: 99999999 gives 9999999, then 10000000, stored as
  // 1000000 with exponent 8.
  if (split.mantissa == PowerOfTen(kDigits)) {
    split.mantissa = kMantissaScale;
    ++split.exponent;
  }
  return split;
}

uint64_t ScientificSplit::ScaledValue(int32_t power) const {
  // value = mantissa × 10^(exponent - 6)
  const int32_t shift = exponent - (kDigits - 1) + power;
  if (shift >= 0) return mantissa * PowerOfTen(shift);
  // 10^20 overflows 64 bits, and a seven-digit mantissa divided by it would be 0 anyway.
  if (-shift >= 20) return 0;
  return mantissa / PowerOfTen(-shift);
}

}  // namespace BrimelFrame::Tool
