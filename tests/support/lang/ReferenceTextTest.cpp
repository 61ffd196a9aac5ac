// Every row of the runtime's golden text forms (tests/fixtures/text/text.json, written by the managed
// runtime itself): float and double default text by bit pattern, booleans, composite formats, the
// formats that must raise, "E6" of big integers, and invariant integer and float parsing.

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/lang/Exceptions.h"
#include "support/lang/Format.h"
#include "support/lang/NumberParse.h"
#include "support/lang/ToText.h"

namespace support::lang {
namespace {

// One golden row without its kind: the input and the text expected for it.
struct Row {
  std::string input;
  std::string output;
};

// Groups the rows by kind and keeps the file's order within each. EXPECT_TRUE records a missing
// file but does not stop; the parse then throws on the unreadable stream, as at() does on a
// missing field.
std::map<std::string, std::vector<Row>> LoadRows() {
  std::ifstream file(VOSTRE_FIXTURES_DIR "/text/text.json");
  EXPECT_TRUE(file.good());
  const nlohmann::json rows = nlohmann::json::parse(file);
  std::map<std::string, std::vector<Row>> byKind;
  for (const auto& row : rows) {
    byKind[row.at("kind").get<std::string>()].push_back(
        {row.at("input").get<std::string>(), row.at("output").get<std::string>()});
  }
  return byKind;
}

// The rows are loaded on the first call and kept, and the returned references stay valid because
// both lists are static. An unknown kind gives the empty list, so the tests first assert that
// their kind has rows; without that, a misspelled kind would pass with nothing checked.
const std::vector<Row>& RowsOf(const std::string& kind) {
  static const std::map<std::string, std::vector<Row>> rows = LoadRows();
  static const std::vector<Row> none;
  auto it = rows.find(kind);
  return it == rows.end() ? none : it->second;
}

// Turns hexadecimal digits, written without a 0x prefix, into the float or double with those bits,
// so no decimal step can round the value. For example, 3f800000 becomes 1.0F. The size of T picks
// the integer type because bit_cast needs both sizes to be equal.
template <class T>
T FromHex(const std::string& hex) {
  using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
  Bits bits = 0;
  std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16);
  return std::bit_cast<T>(bits);
}

// A format row reads "\"<format>\" | Type:value | Type:value".
struct FormatCase {
  std::string format;
  std::vector<Box> args;
};

// Splits a row into its format and boxed arguments: "{0:F1}" | Double:2.5 gives the format {0:F1}
// and one double. Each value is boxed as the type the row names, because the same number can print
// differently as a Single and as a Double.
FormatCase ParseFormatCase(const std::string& input) {
  FormatCase result;
  // Starts past the opening quote. A quote closes the format just when the input ends there or " |
  // " follows, so other quotes inside the format are kept. The row must contain such a closing
  // quote, since the search has no other end.
  std::size_t close = 1;
  while (!(input[close] == '"' && (close + 1 == input.size() || input.compare(close + 1, 3, " | ") == 0))) ++close;
  result.format = input.substr(1, close - 1);
  std::size_t pos = close + 1;
  while (pos < input.size()) {
    pos += 3;  // " | "
    std::size_t next = input.find(" | ", pos);
    // The last argument has no separator after it, so it runs to the end of the input, which also
    // ends the loop.
    if (next == std::string::npos) next = input.size();
    const std::string arg = input.substr(pos, next - pos);
    // Both parts are cut at the first colon, so a value may itself contain colons.
    const std::string type = arg.substr(0, arg.find(':'));
    const std::string value = arg.substr(arg.find(':') + 1);
    if (type == "Int32") {
      result.args.emplace_back(std::stoi(value));
    } else if (type == "UInt32") {
      result.args.emplace_back(static_cast<std::uint32_t>(std::stoul(value)));
    } else if (type == "Single") {
      // Parsed straight to float; going through double would round twice.
      float f = 0;
      std::from_chars(value.data(), value.data() + value.size(), f);
      result.args.emplace_back(f);
    } else if (type == "Double") {
      double d = 0;
      std::from_chars(value.data(), value.data() + value.size(), d);
      result.args.emplace_back(d);
    } else if (type == "String") {
      result.args.emplace_back(value);
    } else {
      // This records a failure without returning, so the row goes on with one argument fewer.
      ADD_FAILURE() << "unknown argument type " << type;
    }
    pos = next;
  }
  return result;
}

TEST(ReferenceText, FloatsByBitPattern) {
  ASSERT_FALSE(RowsOf("float").empty());
  for (const Row& row : RowsOf("float")) {
    EXPECT_EQ(ToText(FromHex<float>(row.input)), row.output) << "float bits " << row.input;
  }
}

TEST(ReferenceText, DoublesByBitPattern) {
  ASSERT_FALSE(RowsOf("double").empty());
  for (const Row& row : RowsOf("double")) {
    EXPECT_EQ(ToText(FromHex<double>(row.input)), row.output) << "double bits " << row.input;
  }
}

TEST(ReferenceText, Booleans) {
  ASSERT_FALSE(RowsOf("bool").empty());
  for (const Row& row : RowsOf("bool")) EXPECT_EQ(ToText(row.input == "true"), row.output);
}

TEST(ReferenceText, CompositeFormats) {
  ASSERT_FALSE(RowsOf("format").empty());
  for (const Row& row : RowsOf("format")) {
    const FormatCase c = ParseFormatCase(row.input);
    EXPECT_EQ(Format(c.format, c.args), row.output) << row.input;
  }
}

TEST(ReferenceText, MalformedFormatsRaise) {
  ASSERT_FALSE(RowsOf("format-bad").empty());
  for (const Row& row : RowsOf("format-bad")) {
    ASSERT_EQ(row.output, "FormatException");
    const FormatCase c = ParseFormatCase(row.input);
    EXPECT_THROW(Format(c.format, c.args), FormatError) << row.input;
  }
}

TEST(ReferenceText, BigIntegersInE6) {
  ASSERT_FALSE(RowsOf("bigint-E6").empty());
  for (const Row& row : RowsOf("bigint-E6")) {
    // Read as an integer, since a double cannot hold every whole number beyond 2^53 and could
    // change the digits before they are rounded.
    EXPECT_EQ(ToText(std::stoll(row.input), "E6"), row.output) << row.input;
  }
}

TEST(ReferenceText, InvariantIntegerParsing) {
  ASSERT_FALSE(RowsOf("int-parse").empty());
  for (const Row& row : RowsOf("int-parse")) {
    const std::optional<std::int32_t> parsed = TryParseInt(row.input);
    // The rows write refused input as "fail"; an accepted number is compared by its text.
    EXPECT_EQ(parsed ? ToText(*parsed) : "fail", row.output) << '"' << row.input << '"';
  }
}

TEST(ReferenceText, InvariantFloatParsing) {
  ASSERT_FALSE(RowsOf("float-parse").empty());
  for (const Row& row : RowsOf("float-parse")) {
    // One expected text serves both types, so a row's input must print alike as float and as
    // double.
    const std::optional<float> single = TryParseFloat(row.input);
    const std::optional<double> dual = TryParseDouble(row.input);
    EXPECT_EQ(single ? ToText(*single) : "fail", row.output) << '"' << row.input << '"';
    EXPECT_EQ(dual ? ToText(*dual) : "fail", row.output) << '"' << row.input << '"';
  }
}

}  // namespace
}  // namespace support::lang
