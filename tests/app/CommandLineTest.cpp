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

  auto defaults = ParseCommandLine({"run"}, error);
  ASSERT_TRUE(defaults);
  EXPECT_EQ(defaults->run.frames, 120);
  EXPECT_FALSE(defaults->run.seconds);

  auto run = ParseCommandLine({"run", "--frames", "30", "--seconds", "1.5", "--data", "/tmp/d"}, error);
  ASSERT_TRUE(run);
  EXPECT_EQ(run->run.frames, 30);
  EXPECT_EQ(run->run.seconds, 1.5);
  EXPECT_EQ(run->run.dataDir, "/tmp/d");
}

TEST(CommandLine, UsageErrorsSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const Case cases[] = {
      {{}, "missing command"},
      {{"fly"}, "unknown command 'fly'"},
      {{"run", "--frames"}, "option --frames needs a value"},
      {{"run", "--frames", "0"}, "--frames takes a whole number of at least 1, not '0'"},
      {{"run", "--frames", "12x"}, "--frames takes a whole number of at least 1, not '12x'"},
      {{"run", "--seconds", "-1"}, "--seconds takes a positive number, not '-1'"},
      {{"run", "--seconds", "nan"}, "--seconds takes a positive number, not 'nan'"},
      {{"run", "--data", ""}, "--data takes a folder"},
      {{"run", "--fast"}, "unknown option '--fast'"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseCommandLine(c.args, error));
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
