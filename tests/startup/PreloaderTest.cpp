// The held load of the main scene: it activates in the first frame that has both the permission
// and the 0.9 progress, never without the permission; the preload settings look-up.

#include "startup/PreLoadAssetBundleAsync.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "startup/PreloadSettings.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/fixtures/TestWorld.h"
#include "tests/fixtures/WebPump.h"
#include "tests/startup/KeptVersionSettings.h"

namespace {

using BrimelFrame::ABFrame::PreLoadAssetBundleAsync;

// The held load is followed frame by frame: SetUp registers a main scene whose builder counts its
// runs and notes the frame, then a test starts PreLoadAssets, gives or withholds SetCanChangScene
// and steps the world until the scene appears or has had ample time to. A queued bundle holds the
// scene just as a missing permission does. The PreloadSettingsTest cases do without this fixture
// and check the look-up and the reading of settings from JSON. Resources has one root set by a
// static call, so a test that reads files points it at its own folder first.
class PreloaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::SetRoot(resources.Path());
    // The builder runs at activation, not when the load begins. It captures the fixture by
    // pointer, so it is valid only while the fixture lives.
    engine::SceneManager::RegisterScene(PreLoadAssetBundleAsync::kMainSceneName, [this](engine::Scene&) {
      ++builds;
      built = world.world.clock().frameCount();
      engine::SceneObject::Create("HotGameManager");
    });
  }

  // A held load is not found by name yet, so a non-null answer means the scene was activated.
  bool Activated() const { return engine::SceneManager::GetSceneByName(PreLoadAssetBundleAsync::kMainSceneName) != nullptr; }

  // Members are destroyed in reverse order, so the folder declared first outlives the world that
  // reads from it.
  vostre::test::TempFolder resources;
  vostre::test::TestWorld world;
  int32_t builds = 0;
  // No frame has the number -1, so a scene that was never built cannot match an expected frame.
  int32_t built = -1;
};

TEST_F(PreloaderTest, PermissionGivenEarlyActivatesOnceTheLoadIsReady) {
  PreLoadAssetBundleAsync preloader;
  preloader.PreLoadAssets();
  preloader.SetCanChangScene(true);
  EXPECT_FALSE(preloader.asyncOperation());  // the load starts a frame later
  ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return Activated(); }, 20));
  const auto load = preloader.asyncOperation();
  ASSERT_TRUE(load);
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(builds, 1);
  EXPECT_TRUE(engine::SceneObject::Find("HotGameManager"));
  EXPECT_EQ(engine::SceneManager::sceneCount(), 2);  // the first scene stays: the load is additive
  EXPECT_EQ(preloader.loadCount(), 0);
  EXPECT_FALSE(preloader.mLoadedAsset());
}

TEST_F(PreloaderTest, WithoutPermissionTheSceneStaysHeldAtNinetyPercent) {
  PreLoadAssetBundleAsync preloader;
  preloader.PreLoadAssets();
  // The load needs far fewer than 300 frames, so what still holds the scene afterwards is the
  // missing permission.
  world.Step(300);
  ASSERT_TRUE(preloader.asyncOperation());
  EXPECT_EQ(preloader.asyncOperation()->progress(), engine::SceneLoadOperation::kHeldProgress);
  EXPECT_FALSE(Activated());

  preloader.SetCanChangScene(true);
  // The frame is read before any further step, so the distance counts from the grant itself. With
  // the grant in frame 300, the task allows activation in 301 and the builder notes 302.
  const int32_t granted = world.world.clock().frameCount();
  ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return Activated(); }, 5));
  // The waiting task allows it in the next frame's routines; the scene is built a frame after that.
  EXPECT_EQ(built, granted + 2);
}

TEST_F(PreloaderTest, AQueuedBundleKeepsTheSceneHeldUntilItsLoadEnds) {
  PreLoadAssetBundleAsync preloader;
  preloader.PreLoadPrototypeAddToList("effects");
  // Queuing the same name again does not raise the count, so one bundle is waited for once.
  preloader.PreLoadPrototypeAddToList("effects");
  EXPECT_EQ(preloader.loadCount(), 1);
  // With the permission given up front, only the queued bundle is left to hold the scene.
  preloader.SetCanChangScene(true);
  preloader.PreLoadAssets();  // no load mode: the bundle's load fails and stays pending
  world.Step(50);
  EXPECT_FALSE(Activated());
  // The failed load does not lower the count, and the scene waits for the count to reach zero.
  EXPECT_EQ(preloader.loadCount(), 1);
}

TEST_F(PreloaderTest, AnUnknownSceneIsLoggedNotActivated) {
  // Lines from the set-up are dropped, so the message found below belongs to this call.
  world.log->Clear();
  EXPECT_EQ(engine::SceneManager::LoadSceneAsync("NoSuchScene"), nullptr);
  EXPECT_TRUE(world.log->Contains(engine::LogChannel::Error,
                                  "Scene 'NoSuchScene' couldn't be loaded because it is not registered"));
}

TEST(PreloadSettingsTest, TheFirstEntryOfAnAssetIsFoundAndNoneWithoutAMatchOrAList) {
  BrimelFrame::ABFrame::UIPreLoadAssetConfig config;
  EXPECT_EQ(config.GetPreLoadAssetInfo("MainPanel"), nullptr);
  // MainPanel stands in the list twice with different followers, which shows that the search stops
  // at the first match.
  config.PreLoadAssets = std::vector<BrimelFrame::ABFrame::UIPreLoadAssetInfo>{
      {"MainPanel", {"first"}}, {"Other", {}}, {"MainPanel", {"second"}}};
  const auto* found = config.GetPreLoadAssetInfo("MainPanel");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->NextLoadAssets, std::vector<std::string>{"first"});
  EXPECT_EQ(config.GetPreLoadAssetInfo("Missing"), nullptr);
}

TEST(PreloadSettingsTest, TheSettingsAssetsReadFromTheContent) {
  vostre::test::TestWorld world;
  vostre::test::TempFolder resources;
  resources.Write("UIPreLoad.asset", R"({"type": "BrimelFrame.ABFrame.UIPreLoadAssetConfig", "value": {"PreLoadAssets": [
      {"CurentAsset": "MainPanel", "NextLoadAssets": ["BagPanel", "ShopPanel"]}]}})");
  // Two things are left out on purpose to check the defaults: the Slash entry has no
  // IsDestoryOnFightOver, which reads as false, and the asset has no m_GodEffects, which reads as
  // an empty list.
  resources.Write("Effects.asset", R"({"type": "BrimelFrame.ABFrame.PreloadEffectAssets", "value": {
      "m_ConstLoadEffects": [{"EffectName": "Hit", "PreLoadCount": 4, "IsDestoryOnFightOver": true}],
      "m_HeroAtkEffects": [{"Key": "hero1", "Effects": [{"EffectName": "Slash", "PreLoadCount": 2}]}]}})");
  resources.Write("Tips.asset", R"({"type": "BrimelFrame.ABFrame.PreloadTipAssets", "value": {
      "mTips": [{"explain": "first tip", "id": 3, "type": 1, "DescLanKey": "tip_3"}]}})");
  engine::Resources::SetRoot(resources.Path());

  // Assets are asked for by file name without the ending, and the type requested is the one the
  // JSON names.
  const auto ui = engine::Resources::Load<BrimelFrame::ABFrame::UIPreLoadAssetConfig>("UIPreLoad");
  ASSERT_TRUE(ui);
  const auto* main = ui->GetPreLoadAssetInfo("MainPanel");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->NextLoadAssets, (std::vector<std::string>{"BagPanel", "ShopPanel"}));

  const auto effects = engine::Resources::Load<BrimelFrame::ABFrame::PreloadEffectAssets>("Effects");
  ASSERT_TRUE(effects);
  ASSERT_EQ(effects->m_ConstLoadEffects.size(), 1u);
  EXPECT_EQ(effects->m_ConstLoadEffects[0].EffectName, "Hit");
  EXPECT_EQ(effects->m_ConstLoadEffects[0].PreLoadCount, 4);
  EXPECT_TRUE(effects->m_ConstLoadEffects[0].IsDestoryOnFightOver);
  ASSERT_EQ(effects->m_HeroAtkEffects.size(), 1u);
  EXPECT_EQ(effects->m_HeroAtkEffects[0].Key, "hero1");
  ASSERT_EQ(effects->m_HeroAtkEffects[0].Effects.size(), 1u);
  EXPECT_FALSE(effects->m_HeroAtkEffects[0].Effects[0].IsDestoryOnFightOver);
  EXPECT_TRUE(effects->m_GodEffects.empty());

  const auto tips = engine::Resources::Load<BrimelFrame::ABFrame::PreloadTipAssets>("Tips");
  ASSERT_TRUE(tips);
  ASSERT_EQ(tips->mTips.size(), 1u);
  EXPECT_EQ(tips->mTips[0].id, 3);
  EXPECT_EQ(tips->mTips[0].DescLanKey, "tip_3");
}

TEST_F(PreloaderTest, ThePlatformSettingsGiveTheLoadMode) {
  // Without this, settings kept from an earlier test would answer in place of the ones written
  // below.
  vostre::test::ForgetVersionSettings();
  world.log->Clear();
  // The load model 3 in this record is what reads back as AllCDN below.
  resources.Write("VersionInfoAssets.asset",
                  R"({"type": "BrimelFrame.VersionInfo", "value": {"PlatformInfos": [)"
                  R"({"CDNUrl": "http://h/", "MRuntimePlatform": 13, "MAssetLoadModel": 3}]}})");
  engine::Resources::SetRoot(resources.Path());
  PreLoadAssetBundleAsync preloader;
  // The mode is Singleton until PreLoadAssets reads the settings, which happens inside the call,
  // so no frame has to pass before the next check.
  EXPECT_EQ(preloader.assetLoadModel(), BrimelFrame::ABFrame::AssetLoadModel::Singleton);
  preloader.PreLoadAssets();
  EXPECT_EQ(preloader.assetLoadModel(), BrimelFrame::ABFrame::AssetLoadModel::AllCDN);
  // The test adds no bundle here: PreLoadAssets queued this entry itself.
  ASSERT_EQ(preloader.preLoadPrototypeList().size(), 1u);
  // The comparison asks that the path end with the file name and leaves the folder open. For
  // a/MainPanel.prefab the name would be found at 18 - 16 = 2.
  EXPECT_EQ(preloader.preLoadPrototypeList()[0].rfind("MainPanel.prefab"),
            preloader.preLoadPrototypeList()[0].size() - std::string("MainPanel.prefab").size());
}

}  // namespace
