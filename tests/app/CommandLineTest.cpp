/*
 * Checks the command-line parser by feeding it argument lists directly, without a program name.
 * One test reads the values of accepted lines, first with the defaults and then with options
 * given; the other walks a table of refused lines and compares the exact message. The parser's
 * result tests false for a refused line, and the reason comes back through the error string.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vostre::app::Command;
using vostre::app::ParseCommandLine;

TEST(CommandLine, ReadsTheCommandsAndOptions) {
  std::string error;
  auto help = ParseCommandLine({"--help"}, error);
  ASSERT_TRUE(help);
  EXPECT_EQ(help->kind, Command::Kind::Help);
  EXPECT_EQ(ParseCommandLine({"--version"}, error)->kind, Command::Kind::Version);

  auto defaults = ParseCommandLine({"demo"}, error);
  ASSERT_TRUE(defaults);
  EXPECT_EQ(defaults->kind, Command::Kind::Demo);
  EXPECT_EQ(defaults->demo.frames, 120);
  EXPECT_FALSE(defaults->demo.seconds);

  auto demo = ParseCommandLine({"demo", "--frames", "30", "--seconds", "1.5", "--data", "/tmp/d"}, error);
  ASSERT_TRUE(demo);
  EXPECT_EQ(demo->demo.frames, 30);
  // 1.5 has an exact binary form, so plain equality holds for the parsed number.
  EXPECT_EQ(demo->demo.seconds, 1.5);
  EXPECT_EQ(demo->demo.dataDir, "/tmp/d");

  auto road = ParseCommandLine({"run"}, error);
  ASSERT_TRUE(road);
  EXPECT_EQ(road->kind, Command::Kind::Run);
  EXPECT_EQ(road->run.timeoutSeconds, 60);
  EXPECT_FALSE(road->run.mode);
  EXPECT_FALSE(road->run.android);
  EXPECT_FALSE(road->run.acceptUpdate);

  auto cdn = ParseCommandLine({"run", "--content", "/c", "--data", "/d", "--cdn", "http://127.0.0.1:9/", "--mode", "2",
                               "--timeout", "5", "--android", "--accept-update"},
                              error);
  // Stops here with the parser's message on failure, since the lines below read through the
  // result.
  ASSERT_TRUE(cdn) << error;
  EXPECT_EQ(cdn->run.contentDir, "/c");
  EXPECT_EQ(cdn->run.dataDir, "/d");
  EXPECT_EQ(cdn->run.cdnUrl, "http://127.0.0.1:9/");
  EXPECT_EQ(cdn->run.mode, 2);
  EXPECT_EQ(cdn->run.timeoutSeconds, 5);
  EXPECT_TRUE(cdn->run.android);
  EXPECT_TRUE(cdn->run.acceptUpdate);
}

TEST(CommandLine, UsageErrorsSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // The number cases sit on the edges: 0 frames is under the minimum, 12x must not pass as 12, and
  // nan is not a positive number. --frames is valid for demo but unknown to run, and mode 3 is in
  // range yet refused without --cdn.
  const Case cases[] = {
      {{}, "missing command"},
      {{"fly"}, "unknown command 'fly'"},
      {{"demo", "--frames"}, "option --frames needs a value"},
      {{"demo", "--frames", "0"}, "--frames takes a whole number of at least 1, not '0'"},
      {{"demo", "--frames", "12x"}, "--frames takes a whole number of at least 1, not '12x'"},
      {{"demo", "--seconds", "-1"}, "--seconds takes a positive number, not '-1'"},
      {{"demo", "--seconds", "nan"}, "--seconds takes a positive number, not 'nan'"},
      {{"demo", "--data", ""}, "--data takes a folder"},
      {{"demo", "--fast"}, "unknown option '--fast'"},
      {{"run", "--frames", "3"}, "unknown option '--frames'"},
      {{"run", "--cdn", "ftp://x"}, "--cdn takes an http:// or https:// address, not 'ftp://x'"},
      {{"run", "--mode", "0"}, "--mode takes 1, 2 or 3, not '0'"},
      {{"run", "--mode", "3"}, "--mode 3 needs --cdn"},
      {{"run", "--timeout", "0"}, "--timeout takes a positive number, not '0'"},
      {{"run", "--content", ""}, "--content takes a folder"},
  };
  for (const auto& c : cases) {
    // A fresh string per case keeps an earlier message from satisfying a later one.
    std::string error;
    EXPECT_FALSE(ParseCommandLine(c.args, error));
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
