// The start-up road on the in-memory load mode and the in-process hot-update runtime: a task of the
// road that fails, awaited or not, stops the road with the failure's text instead of leaving it
// waiting for ever with nothing logged; the bar follows the hot progress to the end of the road and
// holds while the device is offline.

#include <gtest/gtest.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/MyDebuger.h"
#include "assets/abframe/ABManager.h"
#include "platform/MyChannelAdapter.h"
#include "runtime/sdk/AnalyticsSdk.h"
#include "startup/StartupAnalytics.h"
#include "startup/StartupRoad.h"
#include "tests/fixtures/ContractModule.h"
#include "tests/fixtures/HotStoreFixture.h"

namespace {

using vostre::app::StartupRoad;

// A loading panel whose progress the test sets.
float steppedProgress = 0;
// The panel answers its progress as a double, which the road does not take.
bool steppedAsDouble = false;

class SteppedPanel : public runtime::hotrt::HotObject {
 public:
  void InitLoadingPanel(runtime::hotrt::HotBytes bytes) { received = bytes ? static_cast<int64_t>(bytes->size()) : -1; }
  float GetConfigLoaderProgress() const { return steppedProgress; }
  double GetConfigLoaderProgressWide() const { return steppedProgress; }
  int64_t received = 0;
};

class StartupRoadTest : public vostre::test::HotStoreFixture {
 protected:
  void SetUp() override {
    HotStoreFixture::SetUp();
    // The road fetches the purchase-report rules once a run, on the adapter of this world.
    BrimelFrame::Platform::MyChannelAdapter::ResetRunState();
    runtime->RegisterModule("HotFix_Vostre", [](runtime::hotrt::HotRegistrar& registrar, const char*) {
      return vostre::test::RegisterContractModule(registrar);
    });
    File("hotfix", kModulePath, ModuleEnvelope());
  }

  // Runs the road with the bundles written; the first load of a bundle raises.
  void RunWithAFailingLoad() {
    WriteBundles();
    task = road.Run();
    ASSERT_FALSE(modes.empty());
    Mode().raiseCount = 1;  // the loads asked for so far wait a frame first
    ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return task.IsCompleted(); }));
  }

  void ExpectStoppedWith(const std::string& failure) {
    EXPECT_FALSE(task.IsFaulted());
    ASSERT_TRUE(road.Stopped());
    EXPECT_EQ(road.Error(), "a start-up task failed: " + failure);
    EXPECT_EQ(Count(engine::LogChannel::Error, "[MyLog]start-up stopped before the hand-off: a start-up task failed: " + failure), 1);
  }

  StartupRoad road{nullptr};
  engine::tasks::Task<void> task;
};

TEST_F(StartupRoadTest, AFailingLoadOfTheRoadStopsItWithTheReason) {
  RunWithAFailingLoad();
  ExpectStoppedWith("bundle read failed: hotfix");
}

TEST_F(StartupRoadTest, AFailingImageRegistrationStopsTheRoadWithTheReason) {
  // The images are registered last first, so the last one's bundle is the first load asked for.
  File("images", road.Images().MDllPaths.back(), ImageEnvelope("libc"));
  RunWithAFailingLoad();
  EXPECT_EQ(Mode().calls.front(), "images");
  ExpectStoppedWith("bundle read failed: images");
}

class StartupRoadProgressTest : public vostre::test::HotStoreFixture {
 protected:
  void SetUp() override {
    HotStoreFixture::SetUp();
    // The road fetches the purchase-report rules once a run, on the adapter of this world.
    BrimelFrame::Platform::MyChannelAdapter::ResetRunState();
    steppedProgress = 0;
    runtime->RegisterModule("HotFix_Vostre", [](runtime::hotrt::HotRegistrar& registrar, const char*) {
      auto panel = registrar.Class<SteppedPanel>("HotFix_Vostre.UI_Hot.LoadingPanel")
                       .Constructor<>()
                       .Method("InitLoadingPanel", &SteppedPanel::InitLoadingPanel);
      if (steppedAsDouble) {
        panel.Method("GetConfigLoaderProgress", &SteppedPanel::GetConfigLoaderProgressWide);
      } else {
        panel.Method("GetConfigLoaderProgress", &SteppedPanel::GetConfigLoaderProgress);
      }
      return true;
    });
    File("hotfix", kModulePath, ModuleEnvelope());
    File("config", "Assets/Configs/ProtoBytes/ConfigDatabase.bytes", "database");
  }

  void TearDown() override {
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    steppedAsDouble = false;
    HotStoreFixture::TearDown();
  }

  void RunToHandOff() {
    WriteBundles();
    task = road.Run();
    vostre::test::StepUntil(world, [&] { return road.CurrentStage() == StartupRoad::Stage::HandOff || road.Ended(); });
    ASSERT_EQ(road.CurrentStage(), StartupRoad::Stage::HandOff) << static_cast<int>(road.CurrentStage()) << " " << road.Error();
  }

  StartupRoad road{nullptr};
  engine::tasks::Task<void> task;
};

TEST_F(StartupRoadProgressTest, TheBarFollowsTheHotProgressAndTheRoadEndsWhenItIsFull) {
  RunToHandOff();
  steppedProgress = 0.5f;
  world.Step();
  EXPECT_EQ(road.Bar().Text(), "50%");
  EXPECT_FALSE(road.Ended());
  // Offline frames hold the bar where it was.
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  steppedProgress = 0.75f;
  for (int frame = 0; frame < 5; ++frame) world.Step();
  EXPECT_EQ(road.Bar().Text(), "50%");
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  world.Step();
  EXPECT_EQ(road.Bar().Text(), "75%");
  steppedProgress = 1.0f;
  ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return road.Ended(); }));
  EXPECT_TRUE(road.Done()) << road.Error();
  EXPECT_EQ(road.Bar().Text(), "100%");
  EXPECT_FLOAT_EQ(road.Bar().Value(), 1.0f);
  EXPECT_EQ(road.MVersionTxt(), " code 0 v ");
  EXPECT_EQ(road.MResTxt(), " M Singleton T Produce v " + BrimelFrame::ABFrame::ABManager::ABMD5Version());
}

TEST_F(StartupRoadProgressTest, AProgressOfAnotherTypeCountsAsZeroAndIsLoggedOnce) {
  steppedAsDouble = true;
  RunToHandOff();
  steppedProgress = 1.0f;
  for (int frame = 0; frame < 10; ++frame) world.Step();
  EXPECT_FALSE(road.Ended());
  // The fill stopped at the hand-off; the bar keeps it.
  EXPECT_FLOAT_EQ(road.Bar().Value(), road.Bar().SimulatedFill());
  EXPECT_LT(road.Bar().Value(), 1.0f);
  EXPECT_EQ(Count(engine::LogChannel::Error, "[MyLog]GetConfigLoaderProgress gave no float: counted as 0"), 1);
}

TEST_F(StartupRoadProgressTest, UpdateInformationLogsItsFlagsAndStartsAnalyticsWhenAsked) {
  runtime::sdk::AnalyticsSdk::ResetCalls();
  vostre::app::StartupAnalytics::Reset();
  road.OnGetCDNUpdateInfo(std::nullopt);
  EXPECT_FALSE(vostre::app::StartupAnalytics::MHasInitUpdateData());
  BrimelFrame::ABFrame::CDNABUpdateInfo info;
  road.OnGetCDNUpdateInfo(info);
  EXPECT_EQ(Count(engine::LogChannel::Info, " OpenUpdateData False UseMainUpdate False"), 1);
  EXPECT_FALSE(vostre::app::StartupAnalytics::MHasInitUpdateData());
  info.OpenUpdateData = true;
  info.UseMainUpdate = true;  // no forced update asked for: no panel
  road.OnGetCDNUpdateInfo(info);
  EXPECT_EQ(Count(engine::LogChannel::Info, " OpenUpdateData True UseMainUpdate True"), 1);
  EXPECT_TRUE(vostre::app::StartupAnalytics::MHasInitUpdateData());
  EXPECT_EQ(road.UpdatePanel(), nullptr);
  vostre::app::StartupAnalytics::Reset();
}

TEST_F(StartupRoadProgressTest, AForcedUpdateBeforeTheCatalogueShowsThePanelUnderTheCanvasAndEndsTheRoad) {
  resources.Write("AppUpdatePanel.prefab", R"({"name": "AppUpdatePanel"})");
  const auto canvas = engine::SceneObject::CreateUI("Canvas")->AddComponent<engine::Canvas>();
  BrimelFrame::ABFrame::CDNABUpdateInfo info;
  info.UseMainUpdate = true;
  info.ForceUpdate = true;
  info.UpdateBundleCode = 1000;
  road.OnGetCDNUpdateInfo(info);
  ASSERT_NE(road.UpdatePanel(), nullptr);
  const auto panels = canvas->transform()->childCount();
  EXPECT_EQ(panels, 1);
  WriteBundles();
  task = road.Run();
  ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return road.Ended(); }));
  EXPECT_TRUE(road.ForcedUpdate());
  EXPECT_EQ(road.Error(), "installed bundle code 0");
  // The panel works on: the bar still steps while the frames run.
  const float before = road.Bar().SimulatedFill();
  world.Step();
  EXPECT_GT(road.Bar().SimulatedFill(), before);
  EXPECT_EQ(Count(engine::LogChannel::Info, "[MyLog]LoadAssembly Success"), 0);
}

TEST_F(StartupRoadProgressTest, WithoutAPlatformRecordTheRulesAreSkippedWithAnErrorAndTheScreenRuns) {
  resources.Write("VersionInfoAssets.asset", R"({"type": "BrimelFrame.VersionInfo", "value": {"PlatformInfos": []}})");
  WriteBundles();
  task = road.Run();
  for (int frame = 0; frame < 30; ++frame) world.Step();
  EXPECT_EQ(Count(engine::LogChannel::Error, "[MyLog]the version settings have no record for this platform: no purchase-report rules"), 1);
  EXPECT_EQ(road.MResTxt(), "");
  EXPECT_EQ(road.MVersionTxt(), " code 0 v ");
  EXPECT_GT(road.Bar().Value(), 0.0f);
}

TEST_F(StartupRoadProgressTest, TheHiddenSwitchesTurnLoggingOnAndTheButtonWhite) {
  const auto image = engine::SceneObject::CreateUI("LoginPanelBtn")->AddComponent<engine::Image>();
  image->SetColor(engine::Color{0, 0, 0, 1});
  for (int tap = 0; tap < 8; ++tap) {
    road.OnLogBtnClick(10.0f + 0.5f * static_cast<float>(tap));
    road.OnUseLoginPanelBtnClick(10.25f + 0.5f * static_cast<float>(tap), image);
    // The log button's first tap starts its chain; the login-panel button's first follows it
    // within the shared second, so that chain fires one tap earlier.
    EXPECT_EQ(Count(engine::LogChannel::Info, "OnLogBtnClick"), tap >= 7 ? 1 : 0) << tap;
    EXPECT_EQ(image->color() == engine::Color::White(), tap >= 6) << tap;
  }
  EXPECT_EQ(MyDebuger::Level(), LogLevel::All);
}

TEST_F(StartupRoadProgressTest, AForcedUpdateWithoutTheBuiltInPanelIsLoggedAndTheRoadGoesOn) {
  BrimelFrame::ABFrame::CDNABUpdateInfo info;
  info.UseMainUpdate = true;
  info.ForceUpdate = true;
  info.UpdateBundleCode = 1000;  // above the test settings' bundle code
  road.OnGetCDNUpdateInfo(info);
  EXPECT_EQ(road.UpdatePanel(), nullptr);
  EXPECT_EQ(Count(engine::LogChannel::Error, "[MyLog]the built-in AppUpdatePanel is missing: the forced update cannot be offered"), 1);
  RunToHandOff();
  steppedProgress = 1.0f;
  ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return road.Ended(); }));
  EXPECT_TRUE(road.Done()) << road.Error();
}

}  // namespace
