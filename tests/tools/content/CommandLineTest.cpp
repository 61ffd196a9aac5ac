/*
 * Checks the content tool from the outside, by its arguments, exit codes and messages. Exit code 0
 * means done, 1 that the work itself failed, and 2 that the command line was wrong, in which case
 * the usage text follows the error. The encryption test takes one file through encrypting, failed
 * decrypting and decrypting, so its steps depend on their order.
 */
#include <gtest/gtest.h>

#include "assets/AES.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/tools/content/ContentToolRun.h"

namespace {

using vostre::test::RunContentTool;
using vostre::test::TempFolder;

TEST(ContentToolCommandLine, HelpAndUsageErrors) {
  auto help = RunContentTool({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("vostre-content build DESCRIPTION.json --out DIR"), std::string::npos);

  // Covers no command, an unknown one, missing or surplus arguments, an option without its value,
  // one given twice, and one that encrypt does not know.
  const std::vector<std::vector<std::string>> wrong = {
      {},
      {"publish"},
      {"build"},
      {"build", "a.json"},
      {"build", "a.json", "--out"},
      {"build", "a.json", "--out", "x", "--out", "y"},
      {"inspect"},
      {"inspect", "a", "b"},
      {"encrypt", "f", "--key", "k"},
  };
  for (const auto& args : wrong) {
    auto run = RunContentTool(args);
    EXPECT_EQ(run.code, 2) << (args.empty() ? "" : args[0]);
    EXPECT_EQ(run.err.rfind("vostre-content: ", 0), 0u);
    EXPECT_NE(run.err.find("usage:"), std::string::npos);
  }
}

TEST(ContentToolCommandLine, EncryptAndDecryptInPlace) {
  TempFolder folder;
  const std::string file = folder.Write("bundle", "plain bundle bytes");
  const std::vector<std::string> key = {"--password", "other", "--salt", "AAAAAAAAAAAAAAAAAAAAAA==", "--iv",
                                        "AAAAAAAAAAAAAAAAAAAAAA=="};
  auto args = [&](const char* command) {
    std::vector<std::string> all = {command, file};
    all.insert(all.end(), key.begin(), key.end());
    return all;
  };
  ASSERT_EQ(RunContentTool(args("encrypt")).code, 0);
  const std::string once = folder.Read("bundle");
  EXPECT_EQ(once.rfind("CnnhlkUlbhxcx", 0), 0u);
  // A 13-byte marker, then the 18 plain bytes padded to two AES blocks of 16.
  EXPECT_EQ(once.size(), 13u + 32u);
  ASSERT_EQ(RunContentTool(args("encrypt")).code, 0);
  EXPECT_EQ(folder.Read("bundle"), once);  // already encrypted: unchanged

  // The file is named and the cause given, never the key tried.
  for (const std::vector<std::string>& wrong : {std::vector<std::string>{"decrypt", file},
                                                std::vector<std::string>{"decrypt", file, "--password", "guess-42"}}) {
    // One attempt uses the default key and the other a wrong password only; the full message is
    // compared, so the password cannot slip into it.
    auto wrongKey = RunContentTool(wrong);
    EXPECT_EQ(wrongKey.code, 1);
    EXPECT_EQ(wrongKey.err, "vostre-content: " + file +
                                " does not decrypt: the key (--password), salt (--salt) or IV (--iv) do not match the "
                                "ones it was encrypted with, or the file is damaged\n");
    // A failed decrypt must leave the file as it was.
    EXPECT_EQ(folder.Read("bundle"), once);
  }

  ASSERT_EQ(RunContentTool(args("decrypt")).code, 0);
  EXPECT_EQ(folder.Read("bundle"), "plain bundle bytes");

  EXPECT_EQ(RunContentTool({"encrypt", folder.File("missing")}).code, 1);
  EXPECT_EQ(RunContentTool({"encrypt", file, "--iv", "short"}).code, 1);
}

}  // namespace
