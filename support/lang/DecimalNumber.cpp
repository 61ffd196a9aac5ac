#include "support/lang/DecimalNumber.h"

#include <charconv>
#include <cmath>

namespace support::lang {

namespace {

void TrimTrailingZeros(DecimalNumber& number) {
  while (number.count > 0 && number.digits[static_cast<std::size_t>(number.count - 1)] == '0') --number.count;
  if (number.count == 0) {
    number.scale = 0;
    number.negative = false;
  }
}

}  // namespace

DecimalNumber DecimalNumber::FromInteger(std::uint64_t magnitude, bool negative) {
  DecimalNumber number;
  if (magnitude == 0) return number;
  char* end = std::to_chars(number.digits.data(), number.digits.data() + kCapacity, magnitude).ptr;
  number.count = static_cast<int>(end - number.digits.data());
  number.scale = number.count;
  number.negative = negative;
  TrimTrailingZeros(number);
  return number;
}

DecimalNumber DecimalNumber::FromDouble(double value, int precision) {
  DecimalNumber number;
  if (value == 0 || !std::isfinite(value)) return number;
  // 17 significant digits, correctly rounded, then the runtime's own precision on top of them.
  char text[40];
  const std::to_chars_result result =
      std::to_chars(text, text + sizeof(text), std::fabs(value), std::chars_format::scientific, 16);
  const char* p = text;
  number.digits[0] = *p++;
  int count = 1;
  if (*p == '.') ++p;
  while (p < result.ptr && *p >= '0' && *p <= '9') number.digits[static_cast<std::size_t>(count++)] = *p++;
  int exponent = 0;
  if (p < result.ptr && *p == 'e') {
    ++p;
    const bool negativeExponent = *p == '-';
    ++p;  // to_chars always writes the exponent's sign
    std::from_chars(p, result.ptr, exponent);
    if (negativeExponent) exponent = -exponent;
  }
  number.count = count;
  number.scale = exponent + 1;
  number.negative = value < 0;
  number.RoundAt(precision < 17 ? precision : 17);
  TrimTrailingZeros(number);
  return number;
}

void DecimalNumber::RoundAt(int position) {
  if (position >= count) return;
  if (position < 0) {
    count = 0;
    TrimTrailingZeros(*this);
    return;
  }
  const bool roundUp = digits[static_cast<std::size_t>(position)] >= '5';
  count = position;
  if (roundUp) {
    int i = position - 1;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') --i;
    if (i < 0) {
      digits[0] = '1';
      count = 1;
      ++scale;
    } else {
      ++digits[static_cast<std::size_t>(i)];
      count = i + 1;
    }
  }
  TrimTrailingZeros(*this);
}

}  // namespace support::lang
