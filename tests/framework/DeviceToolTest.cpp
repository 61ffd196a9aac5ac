/*
 * Checks the device helpers: the low-end decision, the stored target frame rate, and the callback
 * chains run on application events. The chains and the registration flag are static, so what one
 * call adds is still there for the next.
 */
#include "framework/tool/DeviceTool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/PlayerPrefs.h"
#include "tests/fixtures/CapturedLog.h"

namespace {

TEST(DeviceToolTest, TheFixedLevelDecidesLowEnd) {
  vostre::test::CapturedLog log;
  EXPECT_EQ(DeviceTool::getBenchmarkLevel(), 50.0f);
  EXPECT_FALSE(DeviceTool::checkIsLowPhone());
  // The argument is the limit the level of 50 is held against: 49.5 gives false, 50 already gives
  // true.
  EXPECT_FALSE(DeviceTool::checkIsLowPhone(49.5f));
  EXPECT_TRUE(DeviceTool::checkIsLowPhone(50));
  EXPECT_TRUE(DeviceTool::checkIsLowPhone(80));
  EXPECT_EQ(log->Texts(engine::LogChannel::Info), std::vector<std::string>(4, "checkIsLowPhone level 50"));
}

TEST(DeviceToolTest, TargetFrameDefaultsTo60AndIsStored) {
  engine::PlayerPrefs::UseMemoryStore();
  EXPECT_EQ(DeviceTool::GetTargetFrame(), 60);
  // Reading the default also stored it.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("DeviceTargetFrameKey"), 60);
  DeviceTool::SetTargetFrame(30);
  EXPECT_EQ(DeviceTool::GetTargetFrame(), 30);
}

void OnPause(bool pause);
// A plain function pointer can't capture, so its results go into this static vector.
std::vector<bool>& Pauses() {
  static std::vector<bool> pauses;
  return pauses;
}
void OnPause(bool pause) { Pauses().push_back(pause); }

TEST(DeviceToolTest, ChainsRunInOrderAndRemoveOneOccurrence) {
  DeviceTool::ExcAppPause(true);  // an empty chain does nothing
  DeviceTool::AddAppPause(&OnPause);
  DeviceTool::AddAppPause(&OnPause);
  DeviceTool::ExcAppPause(true);
  DeviceTool::RemoveAppPause(&OnPause);
  DeviceTool::ExcAppPause(false);
  EXPECT_EQ(Pauses(), (std::vector<bool>{true, true, false}));

  // The pause callbacks added above do not set this flag; adding a show callback does.
  EXPECT_FALSE(DeviceTool::HasRegist());
  DeviceTool::WxShowCallback shown([] {});
  DeviceTool::AddWxShow(shown);
  DeviceTool::RemoveWxShow(shown);
  EXPECT_TRUE(DeviceTool::HasRegist());  // stays set once anything was added
}

}  // namespace
