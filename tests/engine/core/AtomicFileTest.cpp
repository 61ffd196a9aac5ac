/*
 * Exercises whole-file replacement, both synced and unsynced, and the clean-up of temporaries that
 * ended processes left behind. Each write test works in its own temporary folder and compares the
 * directory listing as well as the content or the exception, because a forgotten temporary would
 * show only in the listing. The clean-up test builds its file names in the form that the name test
 * pins down, so a change to that form has to be made in both.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "engine/core/AtomicFile.h"
#include "engine/core/IOError.h"
#include "tests/fixtures/TempFolder.h"

namespace {

using engine::AtomicFile;
using engine::IOError;
using vostre::test::TempFolder;

TEST(AtomicFile, ReplacesContentAndKeepsPermissionBits) {
  TempFolder folder;
  const std::string file = folder.Write("config.bytes", "old content, longer than the new");
  // Under the common umask of 022 a new file gets 0644, so finding 0640 afterwards shows that the
  // bits were taken over from the replaced file.
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  AtomicFile::Write(file, std::string_view("new"));
  EXPECT_EQ(TempFolder::ReadBytes(file), (std::vector<uint8_t>{'n', 'e', 'w'}));
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"config.bytes"});
}

TEST(AtomicFile, UnsyncedWriteReplacesTheSameWay) {
  TempFolder folder;
  const std::string file = folder.Write("bundle.ab", "old");
  const std::vector<uint8_t> bytes{'n', 'e', 'w'};
  AtomicFile::WriteUnsynced(file, bytes);
  EXPECT_EQ(TempFolder::ReadBytes(file), bytes);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"bundle.ab"});
  EXPECT_THROW(AtomicFile::WriteUnsynced(folder.File("missing/bundle.ab"), bytes), IOError);
}

TEST(AtomicFile, FailureRaisesAndLeavesNothingBehind) {
  TempFolder folder;
  EXPECT_THROW(AtomicFile::Write(folder.File("missing/file"), std::string_view("x")), IOError);
  // A regular file cannot replace a directory, yet the folder around it is writable, so a
  // temporary left by the failed write would appear in the listing below.
  std::filesystem::create_directory(folder.File("taken"));
  EXPECT_THROW(AtomicFile::Write(folder.File("taken"), std::string_view("x")), IOError);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"taken"});
}

TEST(AtomicFile, TemporaryNamesAreRecognised) {
  // An empty owner means the name is not a temporary. The last ".tmp-" counts, so
  // ".x.tmp-b.tmp-12-3" gives 12, and exactly two numbers must follow it, with a leading dot and a
  // non-empty name before it.
  const struct {
    const char* name;
    std::optional<int64_t> owner;
  } cases[] = {
      {".bundle.ab.tmp-4242-7", 4242}, {".a.tmp-1-0", 1},        {".x.tmp-b.tmp-12-3", 12},
      {"bundle.ab.tmp-4242-7", {}},    {".bundle.ab", {}},       {".bundle.tmp-42", {}},
      {".bundle.tmp--7", {}},          {".bundle.tmp-42-", {}},  {".bundle.tmp-4x-7", {}},
      {".tmp-42-7", {}},               {".b.tmp-42-7-9", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(AtomicFile::TemporaryOwner(c.name), c.owner) << c.name;
}

TEST(AtomicFile, StaleTemporariesOfEndedProcessesAreRemoved) {
  // Produces a process id that no longer runs. The child leaves through _exit so that it does not
  // run the test program's exit handlers, and waitpid reaps it, since an unreaped child still
  // occupies its id.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  const std::string dead = std::to_string(child);

  TempFolder folder;
  std::filesystem::create_directories(folder.File("StreamingAssets/ui"));
  folder.Write("StreamingAssets/.a.ab.tmp-" + dead + "-0", "half");
  folder.Write("StreamingAssets/ui/.b.ab.tmp-" + dead + "-3", "half");
  // This process and its parent are both running, so their files must survive; only the two files
  // with the dead id make up the count of 2.
  folder.Write("StreamingAssets/.c.ab.tmp-" + std::to_string(::getpid()) + "-1", "mine");
  folder.Write("StreamingAssets/.d.ab.tmp-" + std::to_string(::getppid()) + "-1", "live writer");
  folder.Write("StreamingAssets/a.ab", "whole");

  EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(folder.File("StreamingAssets")), 2u);
  EXPECT_FALSE(std::filesystem::exists(folder.File("StreamingAssets/.a.ab.tmp-" + dead + "-0")));
  EXPECT_FALSE(std::filesystem::exists(folder.File("StreamingAssets/ui/.b.ab.tmp-" + dead + "-3")));
  EXPECT_TRUE(std::filesystem::exists(folder.File("StreamingAssets/a.ab")));
  // A second pass finds nothing more to remove, and a folder that does not exist counts as 0
  // instead of raising.
  EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(folder.File("StreamingAssets")), 0u);
  EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(folder.File("missing")), 0u);
}

}  // namespace
