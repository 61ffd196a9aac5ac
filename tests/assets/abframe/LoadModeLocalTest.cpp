// Load modes 0 and 1, which never touch the network: the editor mode has nothing to load, the
// built-in mode unpacks the archive once per bundle code and reads bundles from the unpacked files.

#include <filesystem>

#include "assets/ABUnZipHandler.h"
#include "assets/abframe/ABCDNHelper.h"
#include "assets/abframe/ABEditorHelper.h"
#include "assets/abframe/ABHotFixHelper.h"
#include "assets/abframe/ABHelperFactory.h"
#include "assets/abframe/ABSingletonHelper.h"
#include "tests/assets/abframe/LoadModeFixture.h"

namespace {

using BrimelFrame::ABFrame::ABEditorHelper;
using BrimelFrame::ABFrame::ABSingletonHelper;
using BrimelFrame::ABFrame::AssetLoadModel;
using BrimelFrame::ABFrame::CDNABUpdateInfo;
using engine::LogChannel;
using vostre::test::LoadModeFixture;

// Checks which helper class the factory makes for each mode, then runs the editor and built-in
// helpers with a server present whose log must stay empty. The built-in tests build the content,
// start LoadABConfig, which unpacks the archive and reads the tables, and load bundles from the
// persistent folder. That order matters: a load issued during the unpacking waits for it, while
// one issued with no LoadABConfig before it raises.
TEST(ABHelperFactoryTest, EachModeHasItsClass) {
  EXPECT_TRUE(dynamic_cast<ABEditorHelper*>(MakeABHelper(AssetLoadModel::EditorSumalter).get()));
  EXPECT_TRUE(dynamic_cast<ABSingletonHelper*>(MakeABHelper(AssetLoadModel::Singleton).get()));
  EXPECT_TRUE(dynamic_cast<BrimelFrame::ABFrame::ABHotFixHelper*>(MakeABHelper(AssetLoadModel::HotSingletonFix).get()));
  EXPECT_TRUE(dynamic_cast<BrimelFrame::ABFrame::ABCDNHelper*>(MakeABHelper(AssetLoadModel::AllCDN).get()));
  // A value outside the four modes gives an empty pointer, not a default helper, so callers have
  // to check the result.
  EXPECT_FALSE(MakeABHelper(static_cast<AssetLoadModel>(4)));
  EXPECT_FALSE(MakeABHelper(static_cast<AssetLoadModel>(-1)));
}

using EditorModeTest = LoadModeFixture;

TEST_F(EditorModeTest, HasNoCatalogueNoBundlesAndDefaultUpdateInformation) {
  AddBundles(1);
  Build(AssetLoadModel::EditorSumalter);
  ABEditorHelper helper;
  EXPECT_FALSE(LoadConfig(helper));
  EXPECT_FALSE(Run(helper.LoadAssetBundle("b0")));
  // Comparing the whole list shows that only the bundle load logs an error; the absent catalogue
  // is silent.
  EXPECT_EQ(Errors(), std::vector<std::string>{"[MyLog]编辑器模式下不需要加载AssetBundle"});
  EXPECT_EQ(Run(helper.GetUseCDNConfig()), CDNABUpdateInfo{});
  // The field must hold a value here, since an empty optional is unequal to a default one. The
  // hot-fix mode leaves it empty.
  EXPECT_EQ(helper.MUpdateInfo, CDNABUpdateInfo{});
  EXPECT_TRUE(server.Log().empty());
}

using BuiltInModeTest = LoadModeFixture;

TEST_F(BuiltInModeTest, UnpacksOnceAndReadsBundlesWithoutTheNetwork) {
  AddBundles(3);
  Build(AssetLoadModel::Singleton);
  {
    ABSingletonHelper helper;
    std::optional<BrimelFrame::ABFrame::AssetBundleConfig> config = LoadConfig(helper);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->ABList->size(), 3u);
    EXPECT_EQ(helper.MABMd5DicInfo.size(), 3u);
    EXPECT_EQ(LocalBytes("b1"), Stored("b1"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(BrimelFrame::ABFrame::ABUnZipHandler::LocalPatchVersionKey), kCode);
    for (const char* name : {"b0", "b1", "b2"}) EXPECT_TRUE(Run(helper.LoadAssetBundle(name))) << name;
    // An unknown name gives an empty reference and does not raise.
    EXPECT_FALSE(Run(helper.LoadAssetBundle("absent")));
    EXPECT_EQ(Run(helper.GetUseCDNConfig()), CDNABUpdateInfo{});
  }
  // The next run with the same code does not read the archive at all.
  engine::PlayerPrefs::UseFileStore();
  // With the archive gone, a second unpacking would keep retrying and LoadConfig would never
  // finish. The log is cleared so that the checks below see this run only.
  std::filesystem::remove(streaming.File("StreamingAssets.zip"));
  world.log->Clear();
  ABSingletonHelper again;
  ASSERT_TRUE(LoadConfig(again));
  EXPECT_TRUE(Run(again.LoadAssetBundle("b2")));
  EXPECT_FALSE(world.log->Contains(LogChannel::Info, "OnUnLoadFinish True"));
  EXPECT_TRUE(Errors().empty());
  EXPECT_TRUE(server.Log().empty());
}

TEST_F(BuiltInModeTest, BundleLoadsWaitForTheUnpacking) {
  AddBundles(1);
  Build(AssetLoadModel::Singleton);
  std::filesystem::remove(streaming.File("StreamingAssets.zip"));  // the read is retried until it appears
  ABSingletonHelper helper;
  bool called = false;
  helper.LoadABConfig([&](auto) { called = true; });
  engine::tasks::Task<engine::Ref<engine::AssetBundle>> load = helper.LoadAssetBundle("b0");
  // There is no event to wait for while the archive is missing, so a fixed number of steps shows
  // that nothing completes.
  world.Step(200);
  EXPECT_FALSE(load.IsCompleted());
  EXPECT_FALSE(called);
  Place(streaming, "StreamingAssets.zip", files.at("StreamingAssets.zip"));
  // The early load only has to complete; its result is not checked. The load after the callback is
  // the one that must give a bundle.
  Run(std::move(load));
  ASSERT_TRUE(vostre::test::StepUntilWithin(world, [&] { return called; }));
  EXPECT_TRUE(Run(helper.LoadAssetBundle("b0")));
}

TEST_F(BuiltInModeTest, ALoadBeforeTheTablesRaises) {
  // Without LoadABConfig there is no unpacking to wait for and no table to look in, so the error
  // surfaces when Run reads the task's result.
  ABSingletonHelper helper;
  EXPECT_THROW(Run(helper.LoadAssetBundle("b0")), support::lang::NullReferenceError);
}

}  // namespace
