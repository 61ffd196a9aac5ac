#pragma once
// Culture-invariant parsing as the runtime does it. Integers: blanks around, one leading sign, ASCII
// digits only, in range. Floating values: blanks around, a leading sign, digits with "," group
// separators in the whole part ("1,5" reads 15), a "." fraction, an exponent, or exactly "NaN",
// "Infinity", "-Infinity". The Try forms answer nullopt; the others raise FormatError, or OverflowError
// for a number out of range.

#include <cstdint>
#include <optional>
#include <string_view>

#include "support/lang/Exceptions.h"

namespace support::lang {

std::optional<std::int32_t> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

std::int32_t ParseInt(std::string_view text);
std::int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

}  // namespace support::lang
