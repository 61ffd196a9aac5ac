/*
 * Checks that an atomic write replaces a file completely or, when it fails, raises an error and
 * leaves no stray files in the folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/core/AtomicFile.h"
#include "engine/core/IOError.h"
#include "tests/fixtures/TempFolder.h"

namespace {

using engine::AtomicFile;
using engine::IOError;
using vostre::test::TempFolder;

TEST(AtomicFile, ReplacesContentAndKeepsPermissionBits) {
  TempFolder folder;
  // Longer than the new content, so bytes left over from it would show.
  const std::string file = folder.Write("config.bytes", "old content, longer than the new");
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  AtomicFile::Write(file, std::string_view("new"));
  EXPECT_EQ(TempFolder::ReadBytes(file), (std::vector<uint8_t>{'n', 'e', 'w'}));
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  // No temporary file may remain beside the target.
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"config.bytes"});
}

TEST(AtomicFile, FailureRaisesAndLeavesNothingBehind) {
  TempFolder folder;
  EXPECT_THROW(AtomicFile::Write(folder.File("missing/file"), std::string_view("x")), IOError);
  // A folder in the target's place lets the parent exist, so this write fails for another reason
  // than the one above.
  std::filesystem::create_directory(folder.File("taken"));
  EXPECT_THROW(AtomicFile::Write(folder.File("taken"), std::string_view("x")), IOError);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"taken"});
}

}  // namespace
