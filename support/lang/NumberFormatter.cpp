/*
 * Turns integers and floating values into culture-invariant text appended to out. The public
 * methods hand value and format to AppendInteger or AppendFloating, where ParseStandard separates
 * a letter with its precision from a custom pattern. The F, N, P, C and E forms work on a
 * DecimalNumber, whose scale tells how many of its digits stand before the point. It is rounded
 * before anything is written, so the sign test sees the rounded value. An integer with an empty
 * format skips all of this.
 */
#include "support/lang/NumberFormatter.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "support/lang/CustomNumberFormat.h"
#include "support/lang/DecimalNumber.h"
#include "support/lang/Exceptions.h"

namespace support::lang {

namespace {

constexpr const char* kBadSpecifier = "Format specifier was invalid.";
constexpr int kDefaultDecimals = 2;   // invariant number, percent and currency decimals
constexpr int kExponentDecimals = 6;  // "E" without precision

struct StandardFormat {
  char letter = 'G';
  int precision = -1;  // -1: not given
};

// A standard format is one letter and at most two digits; anything else is a custom pattern.
bool ParseStandard(std::string_view format, StandardFormat& standard) {
  // The empty format becomes 'G' without a precision, from the member defaults.
  if (format.empty()) {
    standard = {};
    return true;
  }
  const char letter = format[0];
  // More than three characters cannot be a letter with two digits, so "D100" is a custom pattern.
  // So is "D2x", by the digit test below.
  if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) || format.size() > 3) return false;
  int precision = -1;
  for (std::size_t i = 1; i < format.size(); ++i) {
    if (format[i] < '0' || format[i] > '9') return false;
    // The first digit replaces the -1, so "F0" asks for 0 decimals while "F" stays at "not given".
    // "F12" goes from -1 to 1 to 12.
    precision = (precision < 0 ? 0 : precision * 10) + (format[i] - '0');
  }
  standard.letter = letter;
  standard.precision = precision;
  return true;
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The sign is written for positive exponents too, and zeros fill up to minDigits: exponent 5 gives
// "E+05" with 2 and "E+005" with 3.
void AppendExponent(std::string& out, int exponent, char letter, int minDigits) {
  out += letter;
  out += exponent < 0 ? '-' : '+';
  char text[12];
  const char* end = std::to_chars(text, text + sizeof(text), exponent < 0 ? -exponent : exponent).ptr;
  const int length = static_cast<int>(end - text);
  out.append(static_cast<std::size_t>(std::max(0, minDigits - length)), '0');
  out.append(text, static_cast<std::size_t>(end - text));
}

void AppendSign(std::string& out, const DecimalNumber& number) {
  if (number.negative && !number.IsZero()) out += '-';
}

// Whole part (or "0") with optional groups of three, then `decimals` digits.
void AppendFixedDigits(std::string& out, const DecimalNumber& number, int decimals, bool grouped) {
  if (number.scale > 0) {
    for (int i = 0; i < number.scale; ++i) {
      // A comma goes before a digit when the whole digits left, this one included, are a multiple
      // of three. With scale 7 that is at i = 1 and i = 4, as in 1,234,567.
      if (grouped && i > 0 && (number.scale - i) % 3 == 0) out += ',';
      out += number.DigitAt(i);
    }
  } else {
    out += '0';
  }
  if (decimals > 0) {
    out += '.';
    // The index can lie outside the stored digits on either side. For 0.05 the scale is -1, so two
    // decimals ask for positions -1 and 0, and the code counts on a '0' for the first.
    for (int k = 0; k < decimals; ++k) out += number.DigitAt(number.scale + k);
  }
}

// The general form: fixed notation unless the exponent is at least the precision or below -4.
void AppendGeneral(std::string& out, const DecimalNumber& number, int precision, char exponentLetter) {
  AppendSign(out, number);
  if (number.IsZero()) {
    out += '0';
    return;
  }
  // The scale counts digits before the point and the exponent counts from the first digit, hence
  // one less: 1234 has scale 4 and exponent 3.
  const int exponent = number.scale - 1;
  if (exponent >= precision || exponent < -4) {
    out += number.DigitAt(0);
    if (number.count > 1) {
      out += '.';
      out.append(number.digits.data() + 1, static_cast<std::size_t>(number.count - 1));
    }
    AppendExponent(out, exponent, exponentLetter, 2);
    return;
  }
  // The digits not used by the whole part are decimals: 12.5 has 3 digits and scale 2, so one
  // decimal. Digits "12" at scale 4 would give -2, which is raised to 0.
  AppendFixedDigits(out, number, std::max(0, number.count - number.scale), false);
}

void AppendScientific(std::string& out, DecimalNumber number, int decimals, char exponentLetter) {
  // One digit stands before the point, so it is added to the decimals: 12345 with two decimals
  // keeps 3 digits and gives "1.23E+004".
  number.RoundAt(decimals + 1);
  AppendSign(out, number);
  out += number.DigitAt(0);
  if (decimals > 0) {
    out += '.';
    for (int k = 1; k <= decimals; ++k) out += number.DigitAt(k);
  }
  // Zero has no first significant digit to take an exponent from, so it is fixed at 0.
  AppendExponent(out, number.IsZero() ? 0 : number.scale - 1, exponentLetter, 3);
}

// F, N, P, C and E: the letters that every number accepts. False for any other letter.
bool AppendCommon(std::string& out, DecimalNumber number, const StandardFormat& standard) {
  const int decimals = standard.precision >= 0 ? standard.precision : kDefaultDecimals;
  switch (Upper(standard.letter)) {
    case 'F':
      // RoundAt counts positions from the first digit, not from the point. 12.345 with one decimal
      // has scale 2 and is cut at position 3, giving 12.3.
      number.RoundAt(number.scale + decimals);
      AppendSign(out, number);
      AppendFixedDigits(out, number, decimals, false);
      return true;
    case 'N':
      number.RoundAt(number.scale + decimals);
      AppendSign(out, number);
      AppendFixedDigits(out, number, decimals, true);
      return true;
    case 'P':
      // Multiplying by 100 is a shift of the scale, with no arithmetic on the digits: 0.125 goes
      // from scale 0 to 2 and prints as "12.50 %". Zero is not shifted, as a larger scale could
      // add whole digits to it.
      if (!number.IsZero()) number.scale += 2;
      number.RoundAt(number.scale + decimals);
      AppendSign(out, number);
      AppendFixedDigits(out, number, decimals, true);
      out += " %";
      return true;
    case 'C': {
      number.RoundAt(number.scale + decimals);
      // Negative amounts stand in parentheses instead of taking a minus. The flag is read after
      // rounding and kept for the closing one.
      const bool negative = number.negative && !number.IsZero();
      out += negative ? "(\xC2\xA4" : "\xC2\xA4";  // the invariant currency sign
      AppendFixedDigits(out, number, decimals, true);
      if (negative) out += ')';
      return true;
    }
    case 'E':
      AppendScientific(out, number, standard.precision >= 0 ? standard.precision : kExponentDecimals,
                       standard.letter == 'e' ? 'e' : 'E');
      return true;
    default:
      return false;
  }
}

// The decimal forms use the magnitude and the sign, while 'X' uses bitsValue, the two's complement
// bits already cut to the type's width.
void AppendInteger(std::string& out, bool negative, std::uint64_t magnitude, std::uint64_t bitsValue,
                   std::string_view format) {
  StandardFormat standard;
  if (!ParseStandard(format, standard)) {
    CustomNumberFormat::Append(out, DecimalNumber::FromInteger(magnitude, negative), format);
    return;
  }
  char text[24];
  switch (Upper(standard.letter)) {
    case 'G':
      // Only a positive precision limits the significant digits: "G2" of 1234 rounds to 12 at
      // scale 4 and prints "1.2E+03". "G" and "G0" fall through and print the integer in full.
      if (standard.precision > 0) {
        DecimalNumber number = DecimalNumber::FromInteger(magnitude, negative);
        number.RoundAt(standard.precision);
        AppendGeneral(out, number, standard.precision, standard.letter == 'g' ? 'e' : 'E');
        return;
      }
      [[fallthrough]];
    case 'D':
    case 'R': {
      const char* end = std::to_chars(text, text + sizeof(text), magnitude).ptr;
      if (negative && magnitude != 0) out += '-';
      // The precision counts digits without the sign, so "D5" of -42 gives "-00042". A missing
      // precision is -1 and pads nothing.
      out.append(static_cast<std::size_t>(std::max(0, standard.precision - static_cast<int>(end - text))), '0');
      out.append(text, static_cast<std::size_t>(end - text));
      return;
    }
    case 'X': {
      char* end = std::to_chars(text, text + sizeof(text), bitsValue, 16).ptr;
      // to_chars writes hexadecimal letters in lower case, so only 'X' needs the conversion and
      // 'x' keeps the text as it is.
      if (standard.letter == 'X') std::transform(text, end, text, Upper);
      out.append(static_cast<std::size_t>(std::max(0, standard.precision - static_cast<int>(end - text))), '0');
      out.append(text, static_cast<std::size_t>(end - text));
      return;
    }
    default:
      if (!AppendCommon(out, DecimalNumber::FromInteger(magnitude, negative), standard)) throw FormatError(kBadSpecifier);
  }
}

std::uint64_t MaskToWidth(std::uint64_t value, int bits) {
  // Shifting a 64-bit value by 64 is undefined, so full width returns early. For 16 bits the mask
  // is FFFF, which turns a sign-extended -1 into FFFF.
  return bits >= 64 ? value : value & ((std::uint64_t{1} << bits) - 1);
}

// Floating values: `precision` is the type's own (7 or 15); up to two more digits when a format asks.
template <class T>
void AppendFloating(std::string& out, T value, int precision, std::string_view format) {
  // Not-a-number and the infinities are answered before the format is looked at, so a bad format
  // raises nothing for them and DecimalNumber gets finite values only.
  if (std::isnan(value)) {
    out += "NaN";
    return;
  }
  if (std::isinf(value)) {
    out += value < 0 ? "-Infinity" : "Infinity";
    return;
  }
  StandardFormat standard;
  if (!ParseStandard(format, standard)) {
    CustomNumberFormat::Append(out, DecimalNumber::FromDouble(value, precision), format);
    return;
  }
  const char exponentLetter = standard.letter >= 'a' ? 'e' : 'E';
  switch (Upper(standard.letter)) {
    case 'G': {
      const int requested = standard.precision > 0 ? standard.precision : precision;
      // Extra digits are fetched only on request and at most two of them: for a double, "G17" and
      // "G20" both take 17. A smaller request such as "G3" still takes the type's 15 and is then
      // rounded to 3.
      DecimalNumber number = DecimalNumber::FromDouble(value, requested > precision ? std::min(requested, precision + 2) : precision);
      number.RoundAt(requested);
      AppendGeneral(out, number, requested, exponentLetter);
      return;
    }
    case 'R': {
      // Round trip: the type's precision when it reads back equal, else two more digits.
      const DecimalNumber shortForm = DecimalNumber::FromDouble(value, precision);
      // The short form goes to its own string, since it may be rejected. It is parsed as T, so a
      // float is compared at float precision. For the double 0.1 + 0.2 the 15 digits give "0.3",
      // which reads back as another value, so 17 digits are written.
      std::string text;
      AppendGeneral(text, shortForm, precision, exponentLetter);
      T back{};
      const auto parsed = std::from_chars(text.data(), text.data() + text.size(), back);
      if (parsed.ec == std::errc() && back == value) {
        out += text;
      } else {
        AppendGeneral(out, DecimalNumber::FromDouble(value, precision + 2), precision + 2, exponentLetter);
      }
      return;
    }
    case 'E': {
      // 'E' is handled here rather than in AppendCommon because it may need more digits than the
      // type's precision: "E16" of a double takes 17, one before the point and 16 after.
      const int digits = (standard.precision >= 0 ? standard.precision : kExponentDecimals) + 1;
      const DecimalNumber number =
          DecimalNumber::FromDouble(value, digits > precision ? std::min(digits, precision + 2) : precision);
      AppendScientific(out, number, digits - 1, exponentLetter);
      return;
    }
    default:
      // 'D' and 'X' have no case for floating values, so they end here and raise.
      if (!AppendCommon(out, DecimalNumber::FromDouble(value, precision), standard)) throw FormatError(kBadSpecifier);
  }
}

}  // namespace

void NumberFormatter::AppendSigned(std::string& out, std::int64_t value, int bits, std::string_view format) {
  // The default text needs no DecimalNumber. The buffer has room for the longest case, 19 digits
  // and a minus.
  if (format.empty()) {
    char text[24];
    out.append(text, std::to_chars(text, text + sizeof(text), value).ptr);
    return;
  }
  const bool negative = value < 0;
  // The negation is done in unsigned arithmetic because negating the smallest int64 would
  // overflow. This way it yields 2^63, its true magnitude.
  const std::uint64_t magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  AppendInteger(out, negative, magnitude, MaskToWidth(static_cast<std::uint64_t>(value), bits), format);
}

void NumberFormatter::AppendUnsigned(std::string& out, std::uint64_t value, int bits, std::string_view format) {
  if (format.empty()) {
    char text[24];
    out.append(text, std::to_chars(text, text + sizeof(text), value).ptr);
    return;
  }
  AppendInteger(out, false, value, MaskToWidth(value, bits), format);
}

void NumberFormatter::AppendSingle(std::string& out, float value, std::string_view format) {
  AppendFloating(out, value, DecimalNumber::kFloatPrecision, format);
}

void NumberFormatter::AppendDouble(std::string& out, double value, std::string_view format) {
  AppendFloating(out, value, DecimalNumber::kDoublePrecision, format);
}

}  // namespace support::lang
