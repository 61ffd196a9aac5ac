#include "support/lang/DecimalNumber.h"

#include <algorithm>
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

constexpr int kGuardDigits = 4;
// A double's exact decimal expansion has at most 767 significant digits, so this many are printed
// without any rounding.
constexpr int kExactDigits = 770;
using PrintBuffer = char[kExactDigits + 16];

// The first `count` significant digits of a positive finite value, rounded to nearest at the last,
// left in text[0, count); returns the decimal exponent of the first. With a precision, to_chars
// writes what printf's "%.*e" does in the C locale: the exact value's digits, rounded only at the last.
int PrintDigits(PrintBuffer& text, double magnitude, int count) {
  const char* end = std::to_chars(text, text + sizeof(text), magnitude, std::chars_format::scientific, count - 1).ptr;
  const char* exponentMark = std::find(static_cast<const char*>(text), end, 'e');
  int written = 0;
  for (const char* p = text; p < exponentMark; ++p) {
    if (*p != '.') text[written++] = *p;
  }
  int exponent = 0;
  std::from_chars(exponentMark + 2, end, exponent);  // past "e" and its sign, which is always written
  return exponentMark[1] == '-' ? -exponent : exponent;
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
  precision = std::clamp(precision, 1, 17);
  // The runtime rounds the exact binary value once. The printed digits are rounded to nearest at
  // their last place; a few guard digits past the rounding digit keep that rounding away from it.
  // Only a rounding digit of 5 followed by zero guards can stand for an exact ...4999 tail (rounded
  // up when printed), so that case is printed in full, which needs no rounding.
  const double magnitude = std::fabs(value);
  PrintBuffer text;
  const int printed = precision + 1 + kGuardDigits;
  int exponent = PrintDigits(text, magnitude, printed);
  if (text[precision] == '5' && std::all_of(text + precision + 1, text + printed, [](char c) { return c == '0'; })) {
    exponent = PrintDigits(text, magnitude, kExactDigits);
  }
  std::copy(text, text + precision + 1, number.digits.begin());
  number.count = precision + 1;
  number.scale = exponent + 1;
  number.negative = value < 0;
  number.RoundAt(precision);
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
