/*
 * Checks the process-wide facts held behind Application's static functions, the folder paths
 * derived from them, and the low-memory notice. The facts sit in one shared state, so a value set
 * by one test could be seen by the next; the second test opens by reading the defaults and fails
 * if anything leaked in. Setters change the state, getters read it back, and Reset restores the
 * defaults and drops the listeners. The folder tests point the paths into a temporary directory.
 */
#include "engine/app/Application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/fixtures/CapturedLog.h"
#include "tests/fixtures/TempFolder.h"

namespace {

using engine::Application;
using engine::RuntimePlatform;

TEST(Application, PlatformNumbersAndNames) {
  struct Case {
    RuntimePlatform platform;
    int number;
    const char* name;
  };
  const Case cases[] = {{RuntimePlatform::Android, 11, "Android"},
                        {RuntimePlatform::LinuxPlayer, 13, "LinuxPlayer"},
                        {RuntimePlatform::LinuxEditor, 16, "LinuxEditor"},
                        {RuntimePlatform::WebGLPlayer, 17, "WebGLPlayer"}};
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<int>(c.platform), c.number);
    EXPECT_EQ(engine::RuntimePlatformName(c.platform), c.name);
  }
  // 99 matches none of the platforms in the table, so the name falls back to the decimal number
  // instead of failing.
  EXPECT_EQ(engine::RuntimePlatformName(static_cast<RuntimePlatform>(99)), "99");
}

TEST(Application, FactsAreSettableAndResetRestoresTheDefaults) {
  EXPECT_EQ(Application::Platform(), RuntimePlatform::LinuxPlayer);
  EXPECT_TRUE(Application::IsPlaying());
  EXPECT_EQ(Application::Identifier(), "com.kelvora.sornelwicket.gp");
  EXPECT_EQ(Application::Version(), "1.1.2");
  EXPECT_EQ(Application::StreamingAssetsPath(), Application::DefaultDataRoot() + "/StreamingAssets");
  EXPECT_EQ(Application::DefaultDataRoot(), std::filesystem::current_path().generic_string() + "/vostre-data");

  Application::SetPlatform(RuntimePlatform::Android);
  Application::SetIsPlaying(false);
  // An empty identifier is kept as a real value and does not bring the default back.
  Application::SetIdentifier("");
  Application::SetVersion("7.7.7");
  Application::SetStreamingAssetsPath("/opt/app/StreamingAssets/");
  EXPECT_EQ(Application::Platform(), RuntimePlatform::Android);
  EXPECT_FALSE(Application::IsPlaying());
  EXPECT_EQ(Application::Identifier(), "");
  EXPECT_EQ(Application::Version(), "7.7.7");
  EXPECT_EQ(Application::StreamingAssetsPath(), "/opt/app/StreamingAssets");  // no trailing '/'

  Application::Reset();
  EXPECT_EQ(Application::Platform(), RuntimePlatform::LinuxPlayer);
  EXPECT_TRUE(Application::IsPlaying());
  EXPECT_EQ(Application::Version(), "1.1.2");
}

TEST(Application, PersistentFolderIsCreatedWhenFirstRead) {
  vostre::test::TempFolder temp;
  Application::SetDataRoot(temp.Path() + "/run/");
  const std::string expected = temp.Path() + "/run/PersistentData";
  // This check has to come before PersistentDataPath is called, since the getter itself creates
  // the folder.
  EXPECT_FALSE(std::filesystem::exists(expected));
  EXPECT_EQ(Application::PersistentDataPath(), expected);
  EXPECT_TRUE(std::filesystem::is_directory(expected));
  EXPECT_EQ(Application::StreamingAssetsPath(), temp.Path() + "/run/StreamingAssets");
  EXPECT_FALSE(std::filesystem::exists(Application::StreamingAssetsPath()));  // shipped content, never made
}

TEST(Application, PersistentFolderThatCannotBeMadeIsLogged) {
  vostre::test::CapturedLog log;
  vostre::test::TempFolder temp;
  // A regular file stands where the parent folder would be, so creating "data" beneath it must
  // fail.
  temp.Write("file", "x");
  Application::SetPersistentDataPath(temp.File("file") + "/data");
  EXPECT_EQ(Application::PersistentDataPath(), temp.File("file") + "/data");
  const auto errors = log->Texts(engine::LogChannel::Error);
  ASSERT_EQ(errors.size(), 1u);
  // A match at position 0 means the text starts with this prefix; the reason that follows the
  // colon is left open.
  EXPECT_EQ(errors[0].rfind("Cannot create the persistent data folder " + temp.File("file") + "/data: ", 0), 0u);
  Application::PersistentDataPath();
  EXPECT_EQ(log->Texts().size(), 1u);  // checked once per path
}

TEST(Application, LowMemoryNoticeReachesASnapshotOfSubscribersInOrder) {
  vostre::test::CapturedLog log;
  std::vector<std::string> calls;
  // Declared ahead of the first listener because that lambda captures it by reference; the real id
  // is stored once the second listener has been added, before a notice is raised.
  int32_t second = 0;
  const int32_t first = Application::AddLowMemoryListener([&] {
    calls.push_back("first");
    Application::RemoveLowMemoryListener(second);  // still runs in this notice
    Application::AddLowMemoryListener([&] { calls.push_back("late"); });
  });
  second = Application::AddLowMemoryListener([&] { calls.push_back("second"); });
  Application::AddLowMemoryListener([&] {
    calls.push_back("thrower");
    throw std::runtime_error("cache trim failed");
  });
  Application::AddLowMemoryListener([&] { calls.push_back("last"); });

  Application::RaiseLowMemory();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "thrower", "last"}));
  EXPECT_EQ(log->Texts(engine::LogChannel::Error), std::vector<std::string>{"cache trim failed"});

  EXPECT_TRUE(Application::RemoveLowMemoryListener(first));
  EXPECT_FALSE(Application::RemoveLowMemoryListener(first));
  EXPECT_FALSE(Application::RemoveLowMemoryListener(second));
  calls.clear();
  Application::RaiseLowMemory();
  // "late" appears once because the first listener added it during its single run; that listener
  // and the second are gone by now.
  EXPECT_EQ(calls, (std::vector<std::string>{"thrower", "last", "late"}));

  // The listeners capture locals of this test by reference, so they must not outlive it; Reset
  // removes them, as the empty list afterwards shows.
  Application::Reset();
  calls.clear();
  Application::RaiseLowMemory();
  EXPECT_TRUE(calls.empty());
}

}  // namespace
