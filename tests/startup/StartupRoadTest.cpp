// The start-up road as the first scene's loading screen drives it, on the in-memory load mode and
// the in-process hot-update runtime: the set-up of the first scene's wake; a task of the road that
// fails, awaited or not, stops the road with the failure's text instead of leaving it waiting for
// ever with nothing logged; the bar and its texts follow the hot progress until the main scene is
// active, hold while the device is offline, and the screen keeps running after that.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "assets/abframe/ABManager.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/assets/Resources.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/MyDebuger.h"
#include "runtime/sdk/AnalyticsSdk.h"
#include "runtime/sdk/DeveloperConsole.h"
#include "startup/StartupAnalytics.h"
#include "startup/StartupRoad.h"
#include "tests/fixtures/ContractModule.h"
#include "tests/startup/LoadingSceneFixture.h"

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

class StartupRoadTest : public vostre::test::LoadingSceneFixture {
 protected:
  void SetUp() override {
    LoadingSceneFixture::SetUp();
    runtime->RegisterModule("HotFix_Vostre", [](runtime::hotrt::HotRegistrar& registrar, const char*) {
      return vostre::test::RegisterContractModule(registrar);
    });
    File("hotfix", kModulePath, ModuleEnvelope());
  }

  // Runs the road with the bundles written; the first load of a bundle raises.
  void RunWithAFailingLoad() {
    LoadFirstScene();
    world.Step();  // the screen's start sets the road going; every load it asks for waits a frame first
    ASSERT_FALSE(modes.empty());
    Mode().raiseCount = 1;
    ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return road().Ended(); }));
  }

  void ExpectStoppedWith(const std::string& failure) {
    ASSERT_TRUE(road().Stopped());
    EXPECT_EQ(road().Error(), "a start-up task failed: " + failure);
    EXPECT_EQ(Count(engine::LogChannel::Error, "[MyLog]start-up stopped before the hand-off: a start-up task failed: " + failure), 1);
  }
};

TEST_F(StartupRoadTest, AFailingLoadOfTheRoadStopsItWithTheReason) {
  RunWithAFailingLoad();
  ExpectStoppedWith("bundle read failed: hotfix");
}

TEST_F(StartupRoadTest, AFailingImageRegistrationStopsTheRoadWithTheReason) {
  // The images are registered last first, so the last one's bundle is the first load asked for.
  File("images", BrimelFrame::ABFrame::MetaDllLoadInfo().MDllPaths.back(), ImageEnvelope("libc"));
  RunWithAFailingLoad();
  EXPECT_EQ(Mode().calls.front(), "images");
  ExpectStoppedWith("bundle read failed: images");
}

class StartupRoadProgressTest : public vostre::test::LoadingSceneFixture {
 protected:
  void SetUp() override {
    LoadingSceneFixture::SetUp();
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
    if (!panel) LoadFirstScene();
    vostre::test::StepUntil(world, [&] { return road().CurrentStage() == StartupRoad::Stage::HandOff || road().Ended(); });
    ASSERT_EQ(road().CurrentStage(), StartupRoad::Stage::HandOff) << static_cast<int>(road().CurrentStage()) << " " << road().Error();
  }

  // What the screen shows: the slider's value and the percentage text.
  float Slider() const { return panel->m_LoadingSlider->value(); }
  std::string Percent() const { return panel->m_progresstext->text(); }
  bool MainSceneActive() const { return engine::SceneManager::GetSceneByName("NewHotMain") != nullptr; }
  // A forced update to a build above the test settings' bundle code.
  static BrimelFrame::ABFrame::CDNABUpdateInfo ForcedUpdate() {
    BrimelFrame::ABFrame::CDNABUpdateInfo info;
    info.UseMainUpdate = true;
    info.ForceUpdate = true;
    info.UpdateBundleCode = 1000;
    return info;
  }
};

TEST_F(StartupRoadProgressTest, TheFirstScenesWakeSetsTheProcessUpAndActivatesTheScreenTheRoadStartsAtItsStart) {
  LoadFirstScene();
  EXPECT_TRUE(engine::Application::runInBackground());
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
  EXPECT_TRUE(panel->sceneObject()->activeInHierarchy());
  EXPECT_FALSE(panel->MStartBtn->sceneObject()->activeSelf());
  EXPECT_EQ(panel->MVersionTxt->text(), " code 0 v ");
  EXPECT_EQ(panel->MResTxt->text(), " M Singleton T Produce");
  // Off Android the quiet logger level still logs everything.
  EXPECT_EQ(MyDebuger::Level(), LogLevel::All);
  EXPECT_TRUE(modes.empty()) << "the catalogue is asked for at the screen's start, not at its wake";
  world.Step();
  EXPECT_EQ(modes.size(), 1u);
}

TEST_F(StartupRoadProgressTest, TheBarFollowsTheHotProgressTheMainSceneActivatesAtFullAndTheScreenRunsOn) {
  RunToHandOff();
  EXPECT_FALSE(panel->MStartBtn->sceneObject()->activeSelf());
  EXPECT_TRUE(panel->m_LoadingPage->activeSelf()) << "the start step shows the loading page";
  // The page, once started, is a 9:16 portrait as tall as the screen.
  const auto page = panel->m_LoadingPage->transform().Cast<engine::RectTransform>();
  ASSERT_TRUE(page);
  EXPECT_NEAR(page->sizeDelta().x, static_cast<float>(engine::Screen::height()) / 1.7777778f, 1e-3f);
  EXPECT_EQ(page->sizeDelta().y, static_cast<float>(engine::Screen::height()));
  steppedProgress = 0.5f;
  world.Step();
  EXPECT_EQ(Percent(), "50%");
  EXPECT_FLOAT_EQ(Slider(), 0.5f);
  EXPECT_FALSE(road().Ended());
  // Offline frames hold the bar where it was, with the offline notice up and its one listener.
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  steppedProgress = 0.75f;
  for (int frame = 0; frame < 5; ++frame) world.Step();
  EXPECT_EQ(Percent(), "50%");
  EXPECT_TRUE(panel->m_TipPackage->sceneObject()->activeSelf());
  EXPECT_EQ(panel->m_TipPackage->mTipType(), BrimelFrame::Startup::TipType::Offline);
  EXPECT_EQ(panel->m_TipPackage->m_OffLineConfirm_Btn->onClick.listenerCount(), 1u);
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  world.Step();
  EXPECT_FALSE(panel->m_TipPackage->sceneObject()->activeSelf());
  EXPECT_EQ(Percent(), "75%");
  // Full progress grants the scene change; the road ends once the main scene is built.
  EXPECT_FALSE(MainSceneActive());
  steppedProgress = 1.0f;
  ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return road().Ended(); }));
  EXPECT_TRUE(road().Done()) << road().Error();
  EXPECT_TRUE(MainSceneActive());
  EXPECT_TRUE(engine::SceneObject::Find("HotGameManager"));
  EXPECT_EQ(Percent(), "100%");
  EXPECT_FLOAT_EQ(Slider(), 1.0f);
  EXPECT_EQ(Count(engine::LogChannel::Info, "[MyLog]scene NewHotMain active"), 1);
  EXPECT_EQ(road().MVersionTxt(), " code 0 v ");
  EXPECT_EQ(panel->MResTxt->text(), " M Singleton T Produce v " + BrimelFrame::ABFrame::ABManager::ABMD5Version());
  // The first scene stays loaded, and its screen keeps checking the network.
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  world.Step();
  EXPECT_TRUE(panel->m_TipPackage->sceneObject()->activeSelf());
}

TEST_F(StartupRoadProgressTest, OfflineFromTheStartTheNoticeShowsAndTheFillWaitsThenResumes) {
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  LoadFirstScene();
  // Fewer frames than the images take, so the hand-off is still ahead.
  for (int frame = 0; frame < 3; ++frame) world.Step();
  EXPECT_TRUE(panel->m_TipPackage->sceneObject()->activeSelf());
  EXPECT_EQ(panel->m_TipPackage->mTipType(), BrimelFrame::Startup::TipType::Offline);
  EXPECT_LT(static_cast<int>(road().CurrentStage()), static_cast<int>(StartupRoad::Stage::HandOff));
  EXPECT_EQ(Slider(), 0.0f);
  EXPECT_EQ(Percent(), "");
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  world.Step();
  EXPECT_FALSE(panel->m_TipPackage->sceneObject()->activeSelf());
  EXPECT_GT(Slider(), 0.0f);
  RunToHandOff();
  steppedProgress = 1.0f;
  ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return road().Ended(); }));
  EXPECT_TRUE(road().Done()) << road().Error();
}

TEST_F(StartupRoadProgressTest, WithoutTheMainSceneInTheBuildTheRoadStopsAfterTheHandOff) {
  std::filesystem::remove(resources.File("NewHotMain.scene"));
  RunToHandOff();
  EXPECT_EQ(Count(engine::LogChannel::Error, "the built-in resources have no scene NewHotMain"), 1);
  steppedProgress = 1.0f;
  ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return road().Ended(); }));
  EXPECT_TRUE(road().Stopped());
  EXPECT_EQ(Count(engine::LogChannel::Error, "[MyLog]start-up stopped after the hand-off: the main scene NewHotMain is not in the build"), 1);
}

TEST_F(StartupRoadProgressTest, AProgressOfAnotherTypeCountsAsZeroAndIsLoggedOnce) {
  steppedAsDouble = true;
  RunToHandOff();
  steppedProgress = 1.0f;
  for (int frame = 0; frame < 10; ++frame) world.Step();
  EXPECT_FALSE(road().Ended());
  // The fill stopped at the hand-off; the bar keeps it.
  EXPECT_FLOAT_EQ(road().Bar().Value(), road().Bar().SimulatedFill());
  EXPECT_LT(road().Bar().Value(), 1.0f);
  EXPECT_EQ(Count(engine::LogChannel::Error, "[MyLog]GetConfigLoaderProgress gave no float: counted as 0"), 1);
}

TEST_F(StartupRoadProgressTest, TheStepsOfTheRoadLogHowLongTheModuleAndTheDatabaseTook) {
  RunToHandOff();
  int module = 0;
  int database = 0;
  for (const auto& text : Texts(engine::LogChannel::Info)) {
    module += text.starts_with("HotMain LoadHotConfig LoadAssembly take time ") ? 1 : 0;
    database += text.starts_with("HotMain LoadHotConfig Load ConfigDatabase take time ") ? 1 : 0;
  }
  EXPECT_EQ(module, 1);
  EXPECT_EQ(database, 1);
}

TEST_F(StartupRoadProgressTest, UpdateInformationLogsItsFlagsAndStartsAnalyticsWhenAsked) {
  runtime::sdk::AnalyticsSdk::ResetCalls();
  vostre::app::StartupAnalytics::Reset();
  StartupRoad bare;
  bare.OnGetCDNUpdateInfo(std::nullopt);
  EXPECT_FALSE(vostre::app::StartupAnalytics::MHasInitUpdateData());
  BrimelFrame::ABFrame::CDNABUpdateInfo info;
  bare.OnGetCDNUpdateInfo(info);
  EXPECT_EQ(Count(engine::LogChannel::Info, " OpenUpdateData False UseMainUpdate False"), 1);
  EXPECT_FALSE(vostre::app::StartupAnalytics::MHasInitUpdateData());
  info.OpenUpdateData = true;
  info.UseMainUpdate = true;  // no forced update asked for: no panel
  bare.OnGetCDNUpdateInfo(info);
  EXPECT_EQ(Count(engine::LogChannel::Info, " OpenUpdateData True UseMainUpdate True"), 1);
  EXPECT_TRUE(BrimelFrame::Startup::LoadingPanel::MHasInitUpdateData());
  EXPECT_EQ(bare.UpdatePanel(), nullptr);
  vostre::app::StartupAnalytics::Reset();
}

TEST_F(StartupRoadProgressTest, AForcedUpdateBeforeTheCatalogueShowsThePanelUnderTheCanvasAndEndsTheRoad) {
  resources.Write("AppUpdatePanel.prefab", R"({"name": "AppUpdatePanel"})");
  LoadFirstScene();
  road().OnGetCDNUpdateInfo(ForcedUpdate());
  ASSERT_NE(road().UpdatePanel(), nullptr);
  EXPECT_TRUE(engine::SceneObject::Find("Canvas/AppUpdatePanel(Clone)"));
  ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return road().Ended(); }));
  EXPECT_TRUE(road().ForcedUpdate());
  EXPECT_EQ(road().Error(), "installed bundle code 0");
  // The panel works on: the bar still steps while the screen's frames run; the main scene stays held.
  const float before = road().Bar().SimulatedFill();
  world.Step();
  EXPECT_GT(road().Bar().SimulatedFill(), before);
  for (int frame = 0; frame < 300; ++frame) world.Step();
  ASSERT_TRUE(road().Preloader());
  ASSERT_TRUE(road().Preloader()->asyncOperation());
  EXPECT_FALSE(road().Preloader()->asyncOperation()->isDone());
  EXPECT_FALSE(MainSceneActive());
  EXPECT_EQ(Count(engine::LogChannel::Info, "[MyLog]LoadAssembly Success"), 0);
}

// The update information may come after the catalogue's step that stops for a panel: the panel
// shows and the hand-off happens anyway.
TEST_F(StartupRoadProgressTest, AForcedUpdateFoundAfterTheCatalogueShowsThePanelAndTheRoadGoesOn) {
  resources.Write("AppUpdatePanel.prefab", R"({"name": "AppUpdatePanel"})");
  RunToHandOff();
  road().OnGetCDNUpdateInfo(ForcedUpdate());
  ASSERT_NE(road().UpdatePanel(), nullptr);
  steppedProgress = 1.0f;
  ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return road().Ended(); }));
  EXPECT_TRUE(road().Done()) << road().Error();
  EXPECT_TRUE(MainSceneActive());
}

TEST_F(StartupRoadProgressTest, WithoutAPlatformRecordTheRulesAreSkippedWithAnErrorAndTheScreenRuns) {
  resources.Write("VersionInfoAssets.asset", R"({"type": "BrimelFrame.VersionInfo", "value": {"PlatformInfos": []}})");
  LoadFirstScene();
  for (int frame = 0; frame < 30; ++frame) world.Step();
  EXPECT_EQ(Count(engine::LogChannel::Error, "[MyLog]the version settings have no record for this platform: no purchase-report rules"), 1);
  EXPECT_EQ(road().MResTxt(), "");
  EXPECT_EQ(panel->MResTxt->text(), "") << "the scene's text stays";
  EXPECT_EQ(panel->MVersionTxt->text(), " code 0 v ");
  EXPECT_GT(Slider(), 0.0f);
}

TEST_F(StartupRoadProgressTest, TheHiddenSwitchesTurnLoggingAndTheConsoleOnAndTheButtonWhite) {
  runtime::sdk::DeveloperConsole::Reset();
  LoadFirstScene();
  const auto image = panel->MLoginPanelBtn->image();
  ASSERT_TRUE(image);
  image->SetColor(engine::Color{0, 0, 0, 1});
  world.Step(1, 10.0f);
  for (int tap = 0; tap < 8; ++tap) {
    panel->MLogBtn->onClick.Invoke();
    world.Step(1, 0.25f);
    panel->MLoginPanelBtn->onClick.Invoke();
    world.Step(1, 0.25f);
    // The log button's first tap starts its chain; the login-panel button's first follows it
    // within the shared second, so that chain fires one tap earlier.
    EXPECT_EQ(Count(engine::LogChannel::Info, "OnLogBtnClick"), tap >= 7 ? 1 : 0) << tap;
    EXPECT_EQ(runtime::sdk::DeveloperConsole::IsInitialised(), tap >= 7) << tap;
    EXPECT_EQ(image->color() == engine::Color::White(), tap >= 6) << tap;
  }
  EXPECT_EQ(MyDebuger::Level(), LogLevel::All);
  EXPECT_TRUE(runtime::sdk::DeveloperConsole::ShowsFrameCounter());
  // Each immediate-mode GUI pass draws the console from now on.
  const int64_t drawn = runtime::sdk::DeveloperConsole::DrawCount();
  world.Step(3);
  EXPECT_EQ(runtime::sdk::DeveloperConsole::DrawCount(), drawn + 3);
}

TEST_F(StartupRoadProgressTest, AForcedUpdateWithoutTheBuiltInPanelIsLoggedAndTheRoadGoesOn) {
  LoadFirstScene();
  road().OnGetCDNUpdateInfo(ForcedUpdate());
  EXPECT_EQ(road().UpdatePanel(), nullptr);
  EXPECT_EQ(Count(engine::LogChannel::Error, "[MyLog]the built-in AppUpdatePanel is missing: the forced update cannot be offered"), 1);
  RunToHandOff();
  steppedProgress = 1.0f;
  ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return road().Ended(); }));
  EXPECT_TRUE(road().Done()) << road().Error();
}

TEST_F(StartupRoadProgressTest, DestroyingTheScreenLogsItAndUnloadsUnusedAssets) {
  LoadFirstScene();
  world.Step();
  const int32_t unloads = engine::Resources::UnloadUnusedAssetsCount();
  engine::Object::Destroy(panel->sceneObject());
  world.Step();
  EXPECT_EQ(Count(engine::LogChannel::Info, "[MyLog]LoadingPanel Destory================="), 1);
  EXPECT_EQ(engine::Resources::UnloadUnusedAssetsCount(), unloads + 1);
  // The road's tasks outlive the screen without touching freed memory.
  for (int frame = 0; frame < 30; ++frame) world.Step();
}

}  // namespace
