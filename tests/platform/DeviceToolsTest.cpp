/*
 * Checks that keeping the screen on and sharing do nothing until the platform is Android, and that
 * copying works without it. Platform and sleep timeout are shared by the whole process, so
 * TearDown resets both and each test switches to Android itself.
 */
#include "platform/DeviceTools.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "tests/fixtures/CapturedLog.h"

namespace platform {
namespace {

class RecordingShareClass final : public ShareTarget {
 public:
  // Content comes first here, while ShareMgr::Share takes the path first; the recorded text would
  // show the two swapped.
  void Share(std::string_view content, std::string_view path) override {
    calls.push_back("Share(" + std::string(content) + ", " + std::string(path) + ")");
  }
  void InitAppLog() override { calls.push_back("InitAppLog"); }
  std::vector<std::string> calls;
};

class DeviceToolsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    engine::Application::Reset();
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::SystemSetting);
  }
};

TEST_F(DeviceToolsTest, KeepScreenOnActsOnAndroidOnly) {
  vostre::test::CapturedLog log;
  // Set by hand so that the check after the first call compares with a known value.
  engine::Screen::SetSleepTimeout(engine::SleepTimeout::SystemSetting);
  ScreenOnTool::KeepScreenOn();
  EXPECT_TRUE(log->Texts().empty());
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);

  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  ScreenOnTool::KeepScreenOn();
  EXPECT_EQ(log->Texts(), std::vector<std::string>{"Click KeepscreenOn"});
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
}

TEST_F(DeviceToolsTest, ShareGoesToTheShareClassOnAndroid) {
  auto shareClass = std::make_shared<RecordingShareClass>();
  {
    // A manager of its own for the off-device half, so that the second is built after the platform
    // has changed.
    ShareMgr offDevice(shareClass);
    offDevice.Share("/p/123.png", "分享 link");
    offDevice.InitAppLog();
    EXPECT_TRUE(shareClass->calls.empty());
  }
  vostre::test::CapturedLog log;
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  ShareMgr onDevice(shareClass);
  onDevice.Share("/p/123.png", "分享 link");
  onDevice.InitAppLog();
  EXPECT_EQ(shareClass->calls, (std::vector<std::string>{"Share(分享 link, /p/123.png)", "InitAppLog"}));
  // Only InitAppLog writes a line; sharing leaves none.
  EXPECT_EQ(log->Texts(), std::vector<std::string>{"InitAppLog"});
}

TEST_F(DeviceToolsTest, CopyDataFillsTheCopyBuffer) {
  ClipBoardTool::CopyData("邀请码 42");
  EXPECT_EQ(ClipBoardTool::Text(), "邀请码 42");
}

}  // namespace
}  // namespace platform
