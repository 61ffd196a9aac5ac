/*
 * Feeds small texts to CSVReader and checks the rows, the cell types and the log line that come
 * out. The first line names the columns, and each later line with a key becomes a CSVRow that maps
 * those names to typed values. CSVObject keeps the rows in file order and finds one by the text in
 * its KEY column. The tests also fix what happens at the edges: short and long lines, repeated
 * headers, quotes and mixed line breaks.
 */
#include "framework/tool/CSVReader.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "framework/MyDebuger.h"
#include "support/lang/Exceptions.h"
#include "tests/fixtures/CapturedLog.h"

namespace {

class CSVReaderTest : public ::testing::Test {
 protected:
  // The captured log is a member and so exists before the logger is set up here.
  CSVReaderTest() { MyDebuger::InitLogger(); }
  vostre::test::CapturedLog log;
};

std::vector<std::string> Keys(const CSVObject& table) {
  std::vector<std::string> keys;
  // Goes through CSVValueText because a key may have been read as a number, such as the 10 below.
  for (const CSVRow& row : table.Rows()) keys.push_back(CSVValueText(row.at("KEY")));
  return keys;
}

std::vector<std::string> Columns(const CSVRow& row) {
  std::vector<std::string> names;
  for (const auto& [name, value] : row) names.push_back(name);
  return names;
}

TEST_F(CSVReaderTest, ReadsATypicalTable) {
  const std::string content =
      "KEY,VALUE\r\n"
      "a,\"x, y\"\r\n"
      "b,007\r\n"
      "c,1.5\r\n"
      "d,1e3\r\n"
      ",skipped\r\n"
      "\r\n"
      "10,ten\r\n"
      "e,\"say \"\"hi\"\"\"\r\n"
      "f,line\\nbreak\r\n"
      "g\r\n"
      "h,1,extra\r\n";
  const CSVObject table = CSVReader::Read(content);
  // The line with an empty key and the blank line are dropped, which leaves nine rows and puts 10
  // at index 4.
  EXPECT_EQ(Keys(table), (std::vector<std::string>{"a", "b", "c", "d", "10", "e", "f", "g", "h"}));
  EXPECT_EQ(log->Texts(), std::vector<std::string>{"[MyLog]CSVObject:9"});

  const auto& rows = table.Rows();
  EXPECT_EQ(rows[0].at("VALUE"), CSVValue(std::string("x, y")));
  EXPECT_EQ(rows[1].at("VALUE"), CSVValue(7));
  EXPECT_EQ(rows[2].at("VALUE"), CSVValue(1.5f));
  EXPECT_EQ(rows[3].at("VALUE"), CSVValue(1000.0f));
  EXPECT_EQ(rows[4].at("KEY"), CSVValue(10));
  // Quotes at the ends of a cell are all stripped, here one in front and three behind, while the
  // doubled pair inside stays doubled.
  EXPECT_EQ(rows[5].at("VALUE"), CSVValue(std::string("say \"\"hi")));
  // The cell holds a backslash and an n, two characters that become one real line break.
  EXPECT_EQ(rows[6].at("VALUE"), CSVValue(std::string("line\nbreak")));
  // A line that ends early leaves its missing columns out of the row, so at() raises. An extra
  // cell, as in the next row, has no column name and is dropped.
  EXPECT_FALSE(rows[7].Contains("VALUE"));
  EXPECT_EQ(Columns(rows[8]), (std::vector<std::string>{"KEY", "VALUE"}));
  EXPECT_EQ(rows[8].at("VALUE"), CSVValue(1));
  EXPECT_THROW(rows[7].at("VALUE"), support::lang::KeyNotFoundError);

  // Compares addresses: the result points at the table's own row, not at a copy.
  EXPECT_EQ(table.GetDataByKey("a"), &rows[0]);
  EXPECT_EQ(table.GetDataByKey("10"), nullptr);  // that key was read as the integer 10
  EXPECT_EQ(table.GetDataByKey("zz"), nullptr);
}

TEST_F(CSVReaderTest, TypesCellsCultureInvariant) {
  struct Case {
    const char* cell;
    CSVValue expected;
  };
  // Integers are tried before floats, and what fits neither stays text. 3000000000 is above the
  // int limit of 2147483647 and becomes a float, 1e39 is above the float range and stays text. A
  // thousands separator makes a float even of a whole number, and NaN and the infinities are not
  // taken as numbers.
  const Case cases[] = {
      {"007", 7},
      {" 5 ", 5},
      {"-12", -12},
      {"+4", 4},
      {"2147483647", 2147483647},
      {"3000000000", 3e9f},
      {"1.5", 1.5f},
      {".5", 0.5f},
      {"5.", 5.0f},
      {"-2.5e-1", -0.25f},
      {"\"1,000\"", 1000.0f},
      {"1.50", 1.5f},
      {"NaN", std::string("NaN")},
      {"Infinity", std::string("Infinity")},
      {"-Infinity", std::string("-Infinity")},
      {"1e39", std::string("1e39")},
      {"1.5.2", std::string("1.5.2")},
      {"0x10", std::string("0x10")},
      {"text", std::string("text")},
      {"\"\"", std::string()},
  };
  for (const Case& c : cases) {
    const CSVObject table = CSVReader::Read(std::string("KEY,VALUE\nk,") + c.cell);
    ASSERT_EQ(table.Rows().size(), 1u) << c.cell;
    EXPECT_EQ(table.Rows()[0].at("VALUE"), c.expected) << c.cell;
  }
}

TEST_F(CSVReaderTest, HeaderNamesStandAsWrittenAndTheLastRepeatWins) {
  // Header names keep their quotes and spaces, so the second column is a space and V, distinct
  // from the third. The row has five cells for four names, and the last empty one is dropped.
  const CSVObject table = CSVReader::Read("\"KEY\", V,V,W\nk,1,2,,\n");
  ASSERT_EQ(table.Rows().size(), 1u);
  const CSVRow& row = table.Rows()[0];
  EXPECT_EQ(Columns(row), (std::vector<std::string>{"\"KEY\"", " V", "V", "W"}));
  EXPECT_EQ(row.at("V"), CSVValue(2));
  EXPECT_EQ(row.at("W"), CSVValue(std::string()));  // empty cells are kept as empty texts
  EXPECT_EQ(table.GetDataByKey("k"), nullptr);      // no column is named KEY exactly

  const CSVObject repeated = CSVReader::Read("KEY,V,V\na,1\nb,1,2\n");
  // Two columns of the same name share one entry. Row a has just the first of them and keeps 1,
  // row b has both and the later 2 overwrites the 1.
  EXPECT_EQ(Columns(repeated.Rows()[0]), (std::vector<std::string>{"KEY", "V"}));
  EXPECT_EQ(repeated.Rows()[1].at("V"), CSVValue(2));
}

TEST_F(CSVReaderTest, LineBreaksOfEveryKind) {
  struct Case {
    const char* content;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"KEY\na\rb\r\nc\n\rd", {"a", "b", "c", "d"}},
      {"KEY\n\ra", {"a"}},             // LF CR is one break
      {"KEY\r\n\r\na\r\r\nb", {"a", "b"}},  // empty lines are skipped
      {"KEY\n\n\na", {"a"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Keys(CSVReader::Read(c.content)), c.keys) << c.content;
}

TEST_F(CSVReaderTest, FewerThanTwoLinesGiveNoRowsAndNoLog) {
  EXPECT_TRUE(CSVReader::Read("").Rows().empty());
  EXPECT_TRUE(CSVReader::Read("KEY,VALUE").Rows().empty());
  // Must stand before the next read: the line break after that header yields a second, empty line,
  // which is enough for the reader to log a count of 0.
  EXPECT_TRUE(log->Entries().empty());
  EXPECT_TRUE(CSVReader::Read("KEY,VALUE\n").Rows().empty());
  EXPECT_EQ(log->Texts(), std::vector<std::string>{"[MyLog]CSVObject:0"});
}

TEST_F(CSVReaderTest, ALongLineFullOfQuotesSplitsOnlyOutsideThem) {
  // 5,000 quoted cells with a comma inside each: 10,000 quotes on a line of about 200,000 characters.
  constexpr int kQuoted = 5000;
  std::string header = "KEY";
  std::string line = "k";
  for (int i = 0; i < kQuoted; ++i) {
    header += ",C" + std::to_string(i);
    line += ",\"" + std::to_string(i) + ",xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\"";
  }
  // Makes sure the line really is long, so that the test keeps its point if the cell text is
  // changed.
  ASSERT_GT(line.size(), 195000u);
  const CSVObject table = CSVReader::Read(header + "\n" + line + "\n");
  ASSERT_EQ(table.Rows().size(), 1u);
  const CSVRow& row = table.Rows()[0];
  // One more than the quoted cells, for KEY. A split at the inner commas would pair the names with
  // the wrong pieces.
  ASSERT_EQ(row.size(), static_cast<std::size_t>(kQuoted + 1));
  EXPECT_EQ(row.at("C0"), CSVValue(std::string("0,xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx")));
  EXPECT_EQ(row.at("C4999"), CSVValue(std::string("4999,xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx")));
}

TEST(CSVObjectTest, SetDictionaryReplacesTheRows) {
  CSVObject table = CSVReader::Read("KEY\na\nb");
  CSVRow row;
  row.Set("KEY", std::string("z"));
  row.Set("KEY", std::string("y"));  // overwrites in place
  EXPECT_EQ(row.size(), 1u);
  // The new rows take the place of the ones read, so key a is gone, and z was already overwritten
  // by y within the row.
  table.SetDictionary({row});
  ASSERT_EQ(table.Rows().size(), 1u);
  EXPECT_NE(table.GetDataByKey("y"), nullptr);
  EXPECT_EQ(table.GetDataByKey("a"), nullptr);
}

}  // namespace
