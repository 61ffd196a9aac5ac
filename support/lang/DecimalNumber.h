#pragma once
// A number as a string of significant decimal digits with a decimal exponent, the form every numeric
// format works on. Floating values keep the runtime's precision (7 digits for float, 15 for double),
// rounded once from their exact binary value; a format's own rounding is then half away from zero on
// those digits, so 1.005 with two decimals gives 1.01.

#include <array>
#include <cstdint>
#include <string>

namespace support::lang {

struct DecimalNumber {
  static constexpr int kFloatPrecision = 7;
  static constexpr int kDoublePrecision = 15;
  static constexpr int kCapacity = 24;

  // Exact digits of an integer.
  static DecimalNumber FromInteger(std::uint64_t magnitude, bool negative);
  // The exact value rounded half away from zero to `precision` significant digits (1 to 17), for
  // finite values only.
  static DecimalNumber FromDouble(double value, int precision);

  bool IsZero() const { return count == 0; }

  // Keeps the first `position` digits, rounding half away from zero; position may be zero or negative.
  // A result of zero loses its sign, as the runtime prints no "-0".
  void RoundAt(int position);

  // Digit at index i, '0' beyond the stored digits.
  char DigitAt(int i) const { return i >= 0 && i < count ? digits[static_cast<std::size_t>(i)] : '0'; }

  std::array<char, kCapacity> digits{};  // significant digits, no trailing zeros
  int count = 0;                         // 0 means zero
  int scale = 0;                         // value = 0.d1d2... x 10^scale
  bool negative = false;
};

}  // namespace support::lang
