// The built-in archive unpacker: once per bundle code, the code recorded only after a whole unpack,
// retries of a missing or broken archive on the frame clock, and entries that would leave the folder.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "assets/ABUnZipHandler.h"
#include "engine/app/Application.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/tasks/Task.h"
#include "tests/assets/RawZip.h"
#include "tests/assets/WorkerWait.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/fixtures/WebPump.h"

namespace {

using BrimelFrame::ABFrame::ABUnZipHandler;
using engine::LogChannel;
using engine::PlayerPrefs;
using engine::tasks::Task;
using vostre::test::RawZip;
using vostre::test::StepUntil;
using vostre::test::StepUntilWithin;
using vostre::test::TempFolder;
using vostre::test::TestWorld;

// The bundle code in the version settings. A stored code of 99, or the 0 read when nothing is
// stored, differs from it and causes an unpack.
constexpr int kCode = 100;

// Gives each test its own resources, persistent and streaming folders and points the engine at
// them. The engine paths and preferences are process-wide, so SetUp must set them before a handler
// is used. The handler's task moves on only while the test steps `world`.
class ABUnZipHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::SetRoot(resources.Path());
    resources.Write("VersionInfoAssets.asset",
                    R"({"type": "BrimelFrame.VersionInfo", "value": {"BundleVersionCode": )" + std::to_string(kCode) +
                        R"(, "PlatformInfos": [{"CDNUrl": "http://h/", "MRuntimePlatform": 13, "MAssetLoadModel": 1}]}})");
    engine::Application::SetPersistentDataPath(persistent.Path());
    engine::Application::SetStreamingAssetsPath(streaming.Path());
    PlayerPrefs::UseFileStore();
  }

  // Puts the archive where the handler looks for it, replacing an earlier one. The retry tests
  // rely on this to mend a missing or broken archive while the task is still waiting.
  void WriteArchive(const std::vector<std::pair<std::string, std::string>>& entries) {
    auto bytes = RawZip(scratch.File("a.zip"), entries);
    streaming.Write("StreamingAssets.zip", std::span<const uint8_t>(bytes));
  }
  std::string Unpacked(const std::string& name) const { return persistent.Read("StreamingAssets/" + name); }

  // Runs the unpack to its end.
  void Unpack(ABUnZipHandler& handler) {
    // The task needs frames to finish, so the world is stepped until it reports completion. A
    // failed ASSERT leaves only this helper, not the calling test, whose later checks still run.
    Task<void> task = handler.UnPackToPersistent();
    ASSERT_TRUE(StepUntilWithin(world, [&] { return task.IsCompleted(); }));
    task.Result();
  }

  TempFolder resources;
  TempFolder persistent;
  TempFolder streaming;
  TempFolder scratch;
  TestWorld world;
};

// Nothing is stored at first, so the code reads as 0, differs from 100 and the archive is
// unpacked. The exact log comparison also proves that a good unpack writes one line and no error.
TEST_F(ABUnZipHandlerTest, FirstRunUnpacksAndRecordsTheCode) {
  // No folder entry for "sub/": its folder is made all the same.
  WriteArchive({{"StreamingAssets/", ""}, {"StreamingAssets/a.ab", "AAA"}, {"StreamingAssets/sub/b.ab", "BB"}});
  ABUnZipHandler handler;
  Unpack(handler);
  EXPECT_EQ(Unpacked("a.ab"), "AAA");
  EXPECT_EQ(Unpacked("sub/b.ab"), "BB");
  EXPECT_EQ(PlayerPrefs::GetInt("LocalPatchVersionKey"), kCode);
  EXPECT_TRUE(handler.MUnzipOver());
  EXPECT_EQ(handler.GetProgress(), 1.0f);
  EXPECT_EQ(world.log->Texts(), std::vector<std::string>{"OnUnLoadFinish True"});
  // The code survives into the next run's preferences.
  PlayerPrefs::UseFileStore();
  EXPECT_EQ(PlayerPrefs::GetInt("LocalPatchVersionKey"), kCode);
}

// With the folder present and the stored code equal to 100, the task is complete as soon as the
// call returns, before any frame is stepped. A read of the absent archive would log an error, so
// the later steps and the empty log show that none was started.
TEST_F(ABUnZipHandlerTest, SameCodeDoesNotReadTheArchive) {
  std::filesystem::create_directories(persistent.File("StreamingAssets"));
  PlayerPrefs::SetInt("LocalPatchVersionKey", kCode);
  ABUnZipHandler handler;
  Task<void> task = handler.UnPackToPersistent();  // no archive at all
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_TRUE(handler.MUnzipOver());
  EXPECT_EQ(handler.GetProgress(), 1.0f);
  world.Step(200);
  EXPECT_TRUE(world.log->Texts().empty());
}

// The stored 99 differs from 100, so the archive is unpacked over the existing folder. Files are
// merged in, not swapped for a fresh folder: a.ab is replaced while extra.ab, which the archive
// lacks, survives. No temporary file may remain beside the result.
TEST_F(ABUnZipHandlerTest, ChangedCodeOverwritesAndKeepsExtraFiles) {
  std::filesystem::create_directories(persistent.File("StreamingAssets"));
  persistent.Write("StreamingAssets/a.ab", "old");
  persistent.Write("StreamingAssets/extra.ab", "kept");
  PlayerPrefs::SetInt("LocalPatchVersionKey", 99);
  WriteArchive({{"StreamingAssets/a.ab", "new"}});
  ABUnZipHandler handler;
  Unpack(handler);
  EXPECT_EQ(Unpacked("a.ab"), "new");
  EXPECT_EQ(Unpacked("extra.ab"), "kept");
  EXPECT_EQ(PlayerPrefs::GetInt("LocalPatchVersionKey"), kCode);
  EXPECT_FALSE(std::filesystem::exists(persistent.File("StreamingAssets/a.ab.unzip-tmp")));
}

// One call to UnPackToPersistent covers all the attempts. Each failed read logs one error, the
// code stays unrecorded, and the same task completes once an archive appears.
TEST_F(ABUnZipHandlerTest, MissingArchiveIsRetriedEveryOneAndAHalfSeconds) {
  ABUnZipHandler handler;
  Task<void> task = handler.UnPackToPersistent();
  const std::string address = "file://" + streaming.File("StreamingAssets.zip");
  auto errors = [&] { return world.log->Texts(LogChannel::Error); };
  ASSERT_TRUE(StepUntil(world, [&] { return errors().size() == 1; }));
  const float first = engine::Time::time();
  // A result of 0 from rfind with start position 0 means that the text begins with this prefix.
  EXPECT_EQ(errors()[0].rfind("OnUnLoadFinish ", 0), 0u);
  EXPECT_NE(errors()[0].find(" url " + address), std::string::npos);
  ASSERT_TRUE(StepUntil(world, [&] { return errors().size() == 2; }));
  // The wait is measured on engine time, which advances frame by frame. The retry may therefore
  // come slightly after 1.5 seconds, and the upper bound of 1.6 leaves room for that.
  EXPECT_GE(engine::Time::time() - first, 1.5f);
  EXPECT_LT(engine::Time::time() - first, 1.6f);
  EXPECT_FALSE(handler.MUnzipOver());
  EXPECT_EQ(PlayerPrefs::GetInt("LocalPatchVersionKey"), 0);

  WriteArchive({{"StreamingAssets/a.ab", "AAA"}});
  ASSERT_TRUE(StepUntilWithin(world, [&] { return task.IsCompleted(); }));
  EXPECT_EQ(Unpacked("a.ab"), "AAA");
  EXPECT_EQ(PlayerPrefs::GetInt("LocalPatchVersionKey"), kCode);
}

// Here the archive can be read but not unpacked, which is reported differently from a missing one:
// an error from the unzip step, then "OnUnLoadFinish False". The task stays open and the code
// stays 0, so a later good archive is still picked up.
TEST_F(ABUnZipHandlerTest, FailedUnpackKeepsTheOldCodeAndIsRetried) {
  streaming.Write("StreamingAssets.zip", "not a zip archive");
  ABUnZipHandler handler;
  Task<void> task = handler.UnPackToPersistent();
  ASSERT_TRUE(StepUntilWithin(world, [&] { return world.log->Contains(LogChannel::Info, "OnUnLoadFinish False"); }));
  EXPECT_EQ(world.log->Texts(LogChannel::Error).at(0).rfind("[ZipUtility.UnzipFile]: ", 0), 0u);
  EXPECT_EQ(PlayerPrefs::GetInt("LocalPatchVersionKey"), 0);
  EXPECT_FALSE(handler.MUnzipOver());
  EXPECT_FALSE(task.IsCompleted());

  WriteArchive({{"StreamingAssets/a.ab", "AAA"}});
  ASSERT_TRUE(StepUntilWithin(world, [&] { return task.IsCompleted(); }));
  EXPECT_EQ(PlayerPrefs::GetInt("LocalPatchVersionKey"), kCode);
  EXPECT_TRUE(world.log->Contains(LogChannel::Info, "OnUnLoadFinish True"));
}

// A bad entry is skipped with an error and does not stop the others, so the unpack still
// completes. From the persistent folder, "StreamingAssets/../../e" climbs to its parent, which is
// why the checks look there.
TEST_F(ABUnZipHandlerTest, EntriesThatLeaveTheFolderAreRefused) {
  WriteArchive({{"../evil", "x"},
                {"StreamingAssets/../../e", "x"},
                {"StreamingAssets/./dot", "x"},
                {"/abs/x", "inside"},
                {"StreamingAssets/a.ab", "AAA"}});
  ABUnZipHandler handler;
  Unpack(handler);
  const auto parent = std::filesystem::path(persistent.Path()).parent_path();
  EXPECT_FALSE(std::filesystem::exists(parent / "evil"));
  EXPECT_FALSE(std::filesystem::exists(parent / "e"));
  EXPECT_FALSE(std::filesystem::exists("/abs/x"));
  EXPECT_EQ(persistent.Read("abs/x"), "inside");  // a leading "/" is dropped
  EXPECT_EQ(Unpacked("a.ab"), "AAA");
  const auto errors = world.log->Texts(LogChannel::Error);
  // Three of the five entries are refused: the two with ".." and the one with ".", although
  // "./dot" would have stayed inside the folder. "/abs/x" is not among them because it is unpacked
  // as "abs/x".
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0], "[ZipUtility.UnzipFile]: entry \"../evil\" would leave \"" + persistent.Path() + "\"; skipped");
}

// Uses no fixture, since SetUp would write the settings that must be absent here. The error comes
// out of the call itself, not later through the task.
TEST(ABUnZipHandlerNoSettingsTest, RaisesWithoutVersionSettings) {
  TempFolder empty;
  engine::Resources::SetRoot(empty.Path());
  vostre::test::CapturedLog log;
  ABUnZipHandler handler;
  EXPECT_THROW(handler.UnPackToPersistent(), support::lang::NullReferenceError);
}

}  // namespace

namespace {

// A process killed in the middle of an unpack leaves only whole files under their names and no
// record of the code, and the next run unpacks everything.
TEST_F(ABUnZipHandlerTest, KilledUnpackIsCompletedByTheNextRun) {
  // 400 files of 64 KiB make about 25 MiB, enough work for the kill to land before the unpack
  // ends. The letter changes with the index, so neighbouring files differ in content.
  std::vector<std::pair<std::string, std::string>> entries;
  for (int i = 0; i < 400; ++i)
    entries.emplace_back("StreamingAssets/b" + std::to_string(i) + ".ab", std::string(64 * 1024, static_cast<char>('a' + i % 26)));
  WriteArchive(entries);

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child works on its own copy of the world and the handler, sharing only the files on disk.
  // It must leave through _exit, which skips the destructors and exit handlers that belong to the
  // parent's test.
  if (child == 0) {
    ABUnZipHandler handler;
    Task<void> task = handler.UnPackToPersistent();
    while (!task.IsCompleted()) world.Step();
    ::_exit(0);
  }
  const std::string folder = persistent.File("StreamingAssets");
  // The parent only watches the disk. b3.ab is the fourth entry, so its appearance shows that the
  // unpack is under way. The error_code form of exists keeps a passing file system error from
  // throwing.
  auto someUnpacked = [&] {
    std::error_code ignored;
    return std::filesystem::exists(folder + "/b3.ab", ignored);
  };
  ASSERT_TRUE(StepUntilWithin(world, someUnpacked));
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child that finished first would make the checks below meaningless, so the test stops here
  // unless a signal ended it.
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child finished before it was killed";

  // A missing file is acceptable after the kill, but one that exists under its final name must be
  // complete.
  for (const auto& [name, bytes] : entries) {
    const std::string path = persistent.File(name);
    if (std::filesystem::exists(path)) {
      EXPECT_EQ(persistent.Read(name), bytes) << name;
    }
  }
  // Opens the store again so that the code is read from what the child left on disk, not from this
  // process's memory.
  PlayerPrefs::UseFileStore();
  EXPECT_EQ(PlayerPrefs::GetInt("LocalPatchVersionKey"), 0);

  ABUnZipHandler handler;
  Unpack(handler);
  for (const auto& [name, bytes] : entries) EXPECT_EQ(persistent.Read(name), bytes) << name;
  PlayerPrefs::UseFileStore();
  EXPECT_EQ(PlayerPrefs::GetInt("LocalPatchVersionKey"), kCode);
}

}  // namespace

namespace {

// No frame is stepped here: the error and the unpacked file are both there when the call returns.
// A missing archive is logged, not thrown, and the same handler can be used again afterwards.
TEST_F(ABUnZipHandlerTest, StartThreadReadFileUnpacksInTheCallingThread) {
  ABUnZipHandler handler;
  handler.StartThreadReadFile(streaming.File("absent.zip"));
  const auto errors = world.log->Texts(LogChannel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("Error reading the file: ", 0), 0u);

  WriteArchive({{"StreamingAssets/a.ab", "AAA"}});
  handler.StartThreadReadFile(streaming.File("StreamingAssets.zip"));
  EXPECT_EQ(Unpacked("a.ab"), "AAA");
}

}  // namespace
