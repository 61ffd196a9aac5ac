#pragma once
// Custom numeric patterns: digit placeholders "0" and "#", the decimal point, group separators and
// thousands scaling ",", "%" and per-mille, exponents "E+0", quoted literals, "\" escapes and up to
// three ";" sections (positive, negative, zero).

#include <string>
#include <string_view>

#include "support/lang/DecimalNumber.h"

namespace support::lang {

class CustomNumberFormat {
 public:
  static void Append(std::string& out, const DecimalNumber& number, std::string_view pattern);
};

}  // namespace support::lang
