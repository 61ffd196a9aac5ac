#pragma once
// The runtime's numeric formats, culture-invariant: the standard ones (C, D, E, F, G, N, P, R, X, each
// with an optional precision of up to two digits) and custom patterns ("00", "0.00", "#,##0"). An empty
// format is the default text. A format that does not apply to the value raises FormatError.

#include <cstdint>
#include <string>
#include <string_view>

namespace support::lang {

class NumberFormatter {
 public:
  // `bits` is the width of the integer type, for the hexadecimal form of negative values.
  static void AppendSigned(std::string& out, std::int64_t value, int bits, std::string_view format);
  static void AppendUnsigned(std::string& out, std::uint64_t value, int bits, std::string_view format);
  static void AppendSingle(std::string& out, float value, std::string_view format);
  static void AppendDouble(std::string& out, double value, std::string_view format);
};

}  // namespace support::lang
