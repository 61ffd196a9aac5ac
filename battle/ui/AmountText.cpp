#include "battle/ui/AmountText.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace Vostrelin {

namespace {

// An integral double in plain digits; "%.0f" prints every digit of a float's integer value.
std::string Digits(double integral) {
  if (integral == 0) integral = 0;  // no "-0"
  char digits[64];
  std::snprintf(digits, sizeof digits, "%.0f", integral);
  return digits;
}

double Finite(float amount) {
  const double value = amount;
  if (std::isinf(value)) return std::copysign(static_cast<double>(std::numeric_limits<float>::max()), value);
  return value;
}

}  // namespace

std::string IntegerPartText(float amount) {
  if (std::isnan(amount)) return "0";
  return Digits(std::trunc(std::fabs(Finite(amount))));
}

std::string CeilingText(float amount) {
  if (std::isnan(amount)) return "0";
  return Digits(std::ceil(Finite(amount)));
}

}  // namespace Vostrelin
