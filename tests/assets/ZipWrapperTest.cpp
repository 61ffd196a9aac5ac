// The zip utility's unpacking: one end report per unpack, whichever overload, and the names it
// refuses.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assets/ZipWrapper.h"
#include "tests/assets/RawZip.h"
#include "tests/fixtures/CapturedLog.h"
#include "tests/fixtures/TempFolder.h"

namespace {

using vostre::test::TempFolder;

// Records what the unpacking reports. Returning false from OnPreUnzip for skip.ab turns that entry
// down, and results gains one value per OnFinished call, so its length shows how often the end was
// reported.
struct CountingCallback : ZipWrapper::UnzipCallback {
  bool OnPreUnzip(const std::string& entry) override { return entry != "skip.ab"; }
  void OnPostUnzip(const std::string& entry) override { unpacked.push_back(entry); }
  void OnFinished(bool result) override { results.push_back(result); }
  std::vector<std::string> unpacked;
  std::vector<bool> results;
};

// The archive is built in scratch and unpacked into out, so listing out shows only what the
// unpacking wrote.
class ZipWrapperTest : public ::testing::Test {
 protected:
  TempFolder out;
  TempFolder scratch;
  vostre::test::CapturedLog log;
  CountingCallback callback;
};

// Of the three entries only d/x.ab is reported as unpacked: d/ is a folder, and the callback turns
// skip.ab down. Neither keeps the unpack from succeeding, and skip.ab must not appear in the
// output.
TEST_F(ZipWrapperTest, SuccessReportsOnceAfterEveryEntry) {
  const auto archive = vostre::test::RawZip(scratch.File("a.zip"), {{"d/", ""}, {"d/x.ab", "x"}, {"skip.ab", "s"}});
  EXPECT_TRUE(ZipWrapper::UnzipFile(archive, out.Path(), "", &callback));
  EXPECT_EQ(callback.unpacked, std::vector<std::string>{"d/x.ab"});
  EXPECT_EQ(callback.results, std::vector<bool>{true});
  EXPECT_EQ(out.Read("d/x.ab"), "x");
  EXPECT_EQ(out.Entries(), std::vector<std::string>{"d"});
}

// Three kinds of bad input, in order: empty archive bytes, an empty output path and a missing
// archive file. Each must return false and call OnFinished(false) once, which gives the three
// results below.
TEST_F(ZipWrapperTest, FailuresReportOnce) {
  EXPECT_FALSE(ZipWrapper::UnzipFile(std::span<const uint8_t>(), out.Path(), "", &callback));
  const auto archive = vostre::test::RawZip(scratch.File("a.zip"), {{"x.ab", "x"}});
  EXPECT_FALSE(ZipWrapper::UnzipFile(archive, "", "", &callback));
  EXPECT_FALSE(ZipWrapper::UnzipFile(scratch.File("missing.zip"), out.Path(), "", &callback));
  EXPECT_EQ(callback.results, (std::vector<bool>{false, false, false}));
  const auto errors = log->Texts(engine::LogChannel::Error);
  // Only one of the three failures writes to the error log. The size is asserted first because
  // errors[0] needs an element.
  ASSERT_EQ(errors.size(), 1u);
  // A match at position 0 means the message starts with this prefix; what follows it is left open.
  EXPECT_EQ(errors[0].rfind("[ZipUtility.UnzipFile]: ", 0), 0u);
}

TEST_F(ZipWrapperTest, FileOverloadUnpacksLikeBytes) {
  // The returned bytes are not needed here, because RawZip also leaves the finished archive on
  // disk under this name.
  vostre::test::RawZip(scratch.File("a.zip"), {{"x.ab", "x"}});
  EXPECT_TRUE(ZipWrapper::UnzipFile(scratch.File("a.zip"), out.Path(), "", &callback));
  EXPECT_EQ(out.Read("x.ab"), "x");
  EXPECT_EQ(callback.results, std::vector<bool>{true});
}

// SafeTarget gives the relative path to write to, or an empty text for a refused name. A leading
// slash is dropped, so "/abs/x" becomes "abs/x", but dot segments are refused rather than
// resolved: "a/./b" gives an empty text. The name with a zero byte is built with its length, 3,
// since it would otherwise end after "a".
TEST(ZipWrapperNames, SafeTargets) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"StreamingAssets/a.ab", "StreamingAssets/a.ab"},
      {"/abs/x", "abs/x"},
      {"../evil", ""},
      {"StreamingAssets/../../e", ""},
      {"a/./b", ""},
      {"a\\b", ""},
      {std::string("a\0b", 3), ""},
      {"/", ""},
  };
  for (const auto& [name, target] : cases) EXPECT_EQ(ZipWrapper::SafeTarget(name), target) << name;
}

}  // namespace

namespace {

// The packing counterpart of CountingCallback: entry names in the order they were packed, and one
// result per end report.
struct ZipRecorder : ZipWrapper::ZipCallback {
  void OnPostZip(const std::string& entry) override { entries.push_back(entry); }
  void OnFinished(bool result) override { results.push_back(result); }
  std::vector<std::string> entries;
  std::vector<bool> results;
};

class ZipWrapperZipTest : public ::testing::Test {
 protected:
  // The folders come first, because writing a file does not create its parent folder. The .meta
  // file is there to be left out of the archive.
  void SetUp() override {
    std::filesystem::create_directories(source.File("F/sub"));
    source.Write("F/x.ab", "xx");
    source.Write("F/x.ab.meta", "meta");
    source.Write("F/sub/y.ab", "yyy");
    source.Write("single.txt", "one");
  }
  TempFolder source;
  TempFolder out;
  vostre::test::CapturedLog log;
  ZipRecorder recorder;
};

// Entries are named from the given folder's own name, not its full path, and a folder's entry
// comes before its contents. A file given directly gets a leading slash. Each skipped .meta file
// leaves a warning with its full path.
TEST_F(ZipWrapperZipTest, PacksAFolderTreeWithoutMetaFiles) {
  const std::string archive = out.File("a.zip");
  ASSERT_TRUE(ZipWrapper::Zip({source.File("F"), source.File("single.txt")}, archive, "", &recorder));
  EXPECT_EQ(recorder.entries, (std::vector<std::string>{"F/", "F/x.ab", "F/sub/", "F/sub/y.ab", "/single.txt"}));
  EXPECT_EQ(recorder.results, std::vector<bool>{true});
  EXPECT_EQ(log->Texts(engine::LogChannel::Warning), std::vector<std::string>{source.File("F/x.ab.meta") + " not to zip"});

  TempFolder unpacked;
  ASSERT_TRUE(ZipWrapper::UnzipFile(archive, unpacked.Path()));
  EXPECT_EQ(unpacked.Read("F/sub/y.ab"), "yyy");
  EXPECT_EQ(unpacked.Read("single.txt"), "one");  // the leading "/" stays inside
  EXPECT_FALSE(std::filesystem::exists(unpacked.File("F/x.ab.meta")));
}

// Unpacking without a password must fail and with the right one must succeed. Each attempt has its
// own folder, so nothing left by the first can pass for output of the second.
TEST_F(ZipWrapperZipTest, PasswordEncryptsTheEntries) {
  const std::string archive = out.File("p.zip");
  ASSERT_TRUE(ZipWrapper::Zip({source.File("F")}, archive, "secret"));
  TempFolder wrong;
  EXPECT_FALSE(ZipWrapper::UnzipFile(archive, wrong.Path()));
  TempFolder right;
  ASSERT_TRUE(ZipWrapper::UnzipFile(archive, right.Path(), "secret"));
  EXPECT_EQ(right.Read("F/x.ab"), "xx");
}

// A path that doesn't exist fails the whole call: one false report, and no archive file at the
// target afterwards.
TEST_F(ZipWrapperZipTest, MissingPathFailsOnceAndLeavesNoArchive) {
  EXPECT_FALSE(ZipWrapper::Zip({source.File("absent")}, out.File("m.zip"), "", &recorder));
  EXPECT_EQ(recorder.results, std::vector<bool>{false});
  EXPECT_FALSE(std::filesystem::exists(out.File("m.zip")));
}

}  // namespace
