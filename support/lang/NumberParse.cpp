/*
 * Reads integers and floating numbers from text that may have blanks at both ends. The parsers
 * report a Status and set the result only on Ok. Try turns a failure into nullopt, while OrRaise
 * raises OverflowError or FormatError for it. Floating text is first checked and rewritten into a
 * plain form for from_chars, and a float is read as a double and then narrowed.
 */
#include "support/lang/NumberParse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

#include "support/lang/Exceptions.h"

namespace support::lang {

namespace {

enum class Status { Ok, Bad, Overflow };

constexpr const char* kBadFormat = "Input string was not in a correct format.";

// The range from tab to carriage return also takes in line feed, vertical tab and form feed.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

template <class T>
Status ParseInteger(std::string_view text, T& result) {
  using U = std::make_unsigned_t<T>;
  text = Trim(text);
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++i;
  if (i == text.size()) return Status::Bad;
  // The negative side reaches one further: for 32 bits the limit is 2147483648 with a minus and
  // 2147483647 without.
  const U limit = negative ? static_cast<U>(std::numeric_limits<T>::max()) + 1 : static_cast<U>(std::numeric_limits<T>::max());
  U value = 0;
  bool overflow = false;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return Status::Bad;  // a bad character outranks an overflow
    const U digit = static_cast<U>(text[i] - '0');
    // Tests value * 10 + digit > limit without computing it, as it could wrap. At limit 2147483647
    // and value 214748364, digit 7 gives 214748364 on the right and passes, while digit 8 gives
    // 214748363 and overflows.
    if (value > (limit - digit) / 10) {
      overflow = true;
    } else if (!overflow) {
      value = static_cast<U>(value * 10 + digit);
    }
  }
  if (overflow) return Status::Overflow;
  // Negating while still unsigned lets the smallest value through, whose magnitude does not fit T.
  result = negative ? static_cast<T>(U{0} - value) : static_cast<T>(value);
  return Status::Ok;
}

Status ParseFloating(std::string_view text, double& result) {
  text = Trim(text);
  if (text == "NaN") {
    result = std::numeric_limits<double>::quiet_NaN();
    return Status::Ok;
  }
  if (text == "Infinity" || text == "+Infinity" || text == "-Infinity") {
    result = text[0] == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    return Status::Ok;
  }
  // Holds the text without what from_chars does not accept, a leading plus and the group commas:
  // "+1,234.5" becomes "1234.5".
  std::string clean;
  clean.reserve(text.size());
  std::size_t i = 0;
  const std::size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') clean += '-';
    ++i;
  }
  int wholeDigits = 0;          // after leading zeros
  int leadingFractionZeros = 0;  // before the first significant fraction digit
  bool anyDigit = false;
  bool significant = false;
  // A comma is skipped anywhere after the first digit, with no check of group sizes, so "1,2,3"
  // reads as 123. Before a digit, or after the point, it makes the text bad.
  while (i < n && (IsDigit(text[i]) || (text[i] == ',' && anyDigit))) {
    if (text[i] != ',') {
      anyDigit = true;
      significant = significant || text[i] != '0';
      if (significant) ++wholeDigits;
      clean += text[i];
    }
    ++i;
  }
  if (i < n && text[i] == '.') {
    clean += '.';
    ++i;
    while (i < n && IsDigit(text[i])) {
      anyDigit = true;
      if (!significant && text[i] == '0') ++leadingFractionZeros;
      significant = significant || text[i] != '0';
      clean += text[i++];
    }
  }
  if (!anyDigit) return Status::Bad;
  long exponent = 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    const bool negativeExponent = j < n && text[j] == '-';
    if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
    // Without a digit after the 'e', i stays on the letter and the end check below rejects the
    // text, as for "1e" or "1e+".
    if (j < n && IsDigit(text[j])) {
      clean += 'e';
      if (negativeExponent) clean += '-';
      for (; j < n && IsDigit(text[j]); ++j) {
        clean += text[j];
        // This number only serves the range decision below, so it stops growing at six digits and
        // cannot overflow. from_chars still gets the full exponent from clean.
        if (exponent < 100000) exponent = exponent * 10 + (text[j] - '0');
      }
      if (negativeExponent) exponent = -exponent;
      i = j;
    }
  }
  if (i != n) return Status::Bad;
  double value = 0;
  const auto parsed = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  if (parsed.ec == std::errc::result_out_of_range) {
    // from_chars reports too large and too small with the same code, so the decimal position of
    // the first significant digit decides. "1e400" gives 400 + 1 = 401, an overflow; "0.001e-400"
    // gives -400 - 2 = -402, a zero that keeps its sign.
    const long magnitude = exponent + (wholeDigits > 0 ? wholeDigits : -leadingFractionZeros);
    if (magnitude > 0) return Status::Overflow;
    value = clean[0] == '-' ? -0.0 : 0.0;  // too small: reads as zero
  } else if (parsed.ec != std::errc() || parsed.ptr != clean.data() + clean.size()) {
    return Status::Bad;
  }
  result = value;
  return Status::Ok;
}

Status ParseSingle(std::string_view text, float& result) {
  double value = 0;
  const Status status = ParseFloating(text, value);
  if (status != Status::Ok) return status;
  // Beyond the largest float plus half its last unit the value rounds to infinity: an overflow.
  constexpr double kFloatLimit = 3.4028235677973366e38;
  // A parsed infinity skips this block and converts as it is. A finite value between the largest
  // float and the limit becomes the largest float here, because casting a double beyond the float
  // range is undefined.
  if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
    if (std::fabs(value) >= kFloatLimit) return Status::Overflow;
    result = value < 0 ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
    return Status::Ok;
  }
  result = static_cast<float>(value);
  return Status::Ok;
}

template <class T, class Parser>
std::optional<T> Try(std::string_view text, Parser parser) {
  T value{};
  if (parser(text, value) != Status::Ok) return std::nullopt;
  return value;
}

template <class T, class Parser>
T OrRaise(std::string_view text, Parser parser) {
  T value{};
  switch (parser(text, value)) {
    case Status::Ok: return value;
    case Status::Overflow: throw OverflowError("Value was either too large or too small.");
    // Leaves the switch for the FormatError below, so that bad text and overflow stay distinct to
    // the caller.
    case Status::Bad: break;
  }
  throw FormatError(kBadFormat);
}

}  // namespace

std::optional<std::int32_t> TryParseInt(std::string_view text) { return Try<std::int32_t>(text, ParseInteger<std::int32_t>); }
std::optional<std::int64_t> TryParseLong(std::string_view text) { return Try<std::int64_t>(text, ParseInteger<std::int64_t>); }
std::optional<float> TryParseFloat(std::string_view text) { return Try<float>(text, ParseSingle); }
std::optional<double> TryParseDouble(std::string_view text) { return Try<double>(text, ParseFloating); }

// These use the same parsers as the Try forms, so they raise for exactly the texts where those
// return nullopt.
std::int32_t ParseInt(std::string_view text) { return OrRaise<std::int32_t>(text, ParseInteger<std::int32_t>); }
std::int64_t ParseLong(std::string_view text) { return OrRaise<std::int64_t>(text, ParseInteger<std::int64_t>); }
float ParseFloat(std::string_view text) { return OrRaise<float>(text, ParseSingle); }
double ParseDouble(std::string_view text) { return OrRaise<double>(text, ParseFloating); }

}  // namespace support::lang
