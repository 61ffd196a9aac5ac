/*
 * Checks MD5Manager on text, on files and on the small side file that keeps a bundle's digest.
 * SaveMd5 hashes the bundle and stores the result beside it, and GetMd5 reads that stored text
 * back. Failures come back as empty text rather than exceptions, so the log is what separates a
 * missing file, which is silent, from one that exists but cannot be read.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "assets/MD5Manager.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/fixtures/CapturedLog.h"

namespace {

using BrimelFrame::ABFrame::MD5Manager;
using engine::LogChannel;
using vostre::test::CapturedLog;
using vostre::test::TempFolder;

// The odd spacing is part of the logged text and must match exactly.
constexpr std::string_view kErrorPrefix = " BuildFileMd5 not found file  error";

// Hashes all bytes in one OpenSSL call, as a check on the file reader. Only the first length bytes
// of the buffer hold the digest.
std::string ReferenceMd5(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
  return MD5Manager::FormatMD5(std::span(digest, length));
}

class MD5ManagerFiles : public testing::Test {
 protected:
  // The manager is one shared instance, so tests are kept apart by their own folder and log.
  MD5Manager& md5 = *MD5Manager::Instance();
  TempFolder folder;
  CapturedLog log;
};

TEST(MD5ManagerText, FormatsLowerCaseAndHashesUtf8) {
  EXPECT_EQ(MD5Manager::FormatMD5({}), "");
  const uint8_t bytes[] = {0x00, 0x0A, 0xAB, 0xFF};
  EXPECT_EQ(MD5Manager::FormatMD5(bytes), "000aabff");
  EXPECT_EQ(MD5Manager::Md5("hello"), "5d41402abc4b2a76b9719d911017c592");
  EXPECT_EQ(MD5Manager::Md5("中文"), "a7bac2239fcdcb3a067903d8077c4a07");
}

TEST_F(MD5ManagerFiles, HashesWholeFileWhateverItsSize) {
  // An empty file still has a digest; empty text is kept for failures.
  EXPECT_EQ(md5.BuildFileMd5(folder.Write("empty", "")), "d41d8cd98f00b204e9800998ecf8427e");
  // Longer than one read chunk and not a multiple of it.
  std::string big(3 * (1u << 20) + 7, '\0');
  // i * 31 alone repeats every 256 bytes. Adding i >> 12 changes the run every 4096 bytes, so
  // neighbouring blocks differ.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 31 + (i >> 12));
  EXPECT_EQ(md5.BuildFileMd5(folder.Write("big.bundle", big)), ReferenceMd5(big));
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(MD5ManagerFiles, MissingFileGivesEmptyTextWithoutLog) {
  EXPECT_EQ(md5.BuildFileMd5(folder.File("absent")), "");
  EXPECT_EQ(md5.BuildFileMd5(""), "");
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(MD5ManagerFiles, UnreadablePathsLogTheErrorLine) {
  const std::string inner = folder.File("inner");
  std::filesystem::create_directory(inner);
  const std::string pipe = folder.File("pipe");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

  // A pipe without a writer must not block the read.
  for (const std::string& path : {inner, pipe}) {
    // Cleared for each path so that exactly one error can be expected.
    log->Clear();
    EXPECT_EQ(md5.BuildFileMd5(path), "") << path;
    const auto errors = log->Texts(LogChannel::Error);
    ASSERT_EQ(errors.size(), 1u) << path;
    EXPECT_TRUE(errors[0].starts_with(kErrorPrefix)) << errors[0];
    EXPECT_GT(errors[0].size(), kErrorPrefix.size()) << "the reason follows the fixed text";
  }
}

TEST_F(MD5ManagerFiles, SideFileRoundTripsAndIsReplaced) {
  const std::string bundle = folder.Write("ui.bundle", "first");
  // The old text is longer than a digest, so a write that failed to cut the file would leave a
  // tail behind.
  folder.Write("ui.bundle_md5.dat", "stale text that is longer than a digest");
  md5.SaveMd5(bundle);
  EXPECT_EQ(md5.GetMd5(bundle), MD5Manager::Md5("first"));

  folder.Write("ui.bundle", "second");
  const std::string elsewhere = folder.File("elsewhere");
  // The second argument does not move the side file: nothing is created at that path.
  md5.SaveMd5(bundle, elsewhere);
  EXPECT_EQ(md5.GetMd5(bundle), MD5Manager::Md5("second"));
  EXPECT_FALSE(std::filesystem::exists(elsewhere));
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"ui.bundle", "ui.bundle_md5.dat"})) << "no temporary left";
}

TEST_F(MD5ManagerFiles, GetMd5FailsToEmptyText) {
  EXPECT_EQ(md5.GetMd5(folder.File("absent")), "");
  // A folder in the side file's place cannot be read as text.
  std::filesystem::create_directory(folder.File("dir_md5.dat"));
  EXPECT_EQ(md5.GetMd5(folder.File("dir")), "");
  // A leading UTF-8 byte order mark is dropped. The literal is split because "abc" would otherwise
  // be read as more hex digits of the last escape.
  folder.Write("bom_md5.dat",
               "\xEF\xBB\xBF"
               "abc");
  EXPECT_EQ(md5.GetMd5(folder.File("bom")), "abc");
}

}  // namespace
