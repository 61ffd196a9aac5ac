// The bundle manager and the resource cache on a real content build, read from the unpacked built-in
// archive (load mode 1), the archive with hot-fix downloads (2) and the loopback content network (3): a text, a settings
// asset and an object template two dependencies deep, counted per bundle and released until every
// bundle is unloaded.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "assets/ContentFolderSettingsAsset.h"
#include "assets/abframe/ABManager.h"
#include "assets/abframe/ObjectManager.h"
#include "assets/abframe/ResourceManager.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TextAsset.h"
#include "tests/assets/abframe/LoadModeFixture.h"

namespace {

using BrimelFrame::ABFrame::ABManager;
using BrimelFrame::ABFrame::AssetLoadModel;
using BrimelFrame::ABFrame::ContentFolderSettingsAsset;
using BrimelFrame::ABFrame::ObjectManager;
using BrimelFrame::ABFrame::ResourceManager;
using engine::AssetKind;
using engine::Ref;
using vostre::content::AssetSource;
using vostre::content::BundleSource;

constexpr const char* kTips = "Assets/Configs/Text/LoginTips.txt";
constexpr const char* kFolders = "Assets/Configs/ContentFolders.asset";
constexpr const char* kLogin = "Assets/Prefabs/UI/LoginView.prefab";

class ABManagerRoadTest : public vostre::test::LoadModeFixture, public testing::WithParamInterface<AssetLoadModel> {
 protected:
  void SetUp() override {
    LoadModeFixture::SetUp();
    description.bundles = {
        BundleSource{"configs",
                     {},
                     {AssetSource{kFolders, "ContentFolders", AssetKind::Settings,
                                  R"({"type": "BrimelFrame.ABFrame.ContentFolderSettings", "value": {"UITemplateFolder": "Assets/Prefabs/Views/"}})"}}},
        BundleSource{"ui_common",
                     {"configs"},
                     {AssetSource{"Assets/Prefabs/UI/Common/TipItem.prefab", "TipItem", AssetKind::Template,
                                  R"({"name": "TipItem", "children": [{"name": "Text"}]})"}}},
        BundleSource{"ui_login",
                     {"ui_common"},
                     {AssetSource{kLogin, "LoginView", AssetKind::Template,
                                  R"({"name": "LoginView", "children": [{"name": "Title"}, {"name": "StartButton"}]})"},
                      AssetSource{kTips, "LoginTips", AssetKind::Text, "欢迎回来\nWelcome back\n"}}},
    };
    Build(GetParam());
  }

  static ABManager& Manager() { return *ABManager::Instance(); }
  static ResourceManager& Cache() { return *ResourceManager::Instance(); }
  int32_t Uses(const std::string& bundle) {
    auto entry = Manager().GetAssetBundle(bundle);
    return entry ? entry->RefCount : 0;
  }
};

TEST_P(ABManagerRoadTest, LoadsCountsAndUnloadsAContentBuild) {
  bool ready = false;
  Manager().LoadAssetBundleConfig([&] { ready = true; });
  ASSERT_TRUE(vostre::test::StepUntilWithin(world, [&] { return ready; }));
  Cache().Init();
  EXPECT_EQ(Manager().CatalogueSize(), 4u);

  Ref<engine::TextAsset> tips = Run(Cache().LoadResource<engine::TextAsset>(kTips));
  ASSERT_TRUE(tips);
  EXPECT_EQ(tips->Text(), "欢迎回来\nWelcome back\n");
  EXPECT_EQ((std::vector<int32_t>{Uses("configs"), Uses("ui_common"), Uses("ui_login")}), (std::vector<int32_t>{1, 1, 1}));

  Ref<ContentFolderSettingsAsset> folders = Run(Cache().LoadResource<ContentFolderSettingsAsset>(kFolders));
  ASSERT_TRUE(folders);
  EXPECT_EQ(folders->UITemplateFolder, "Assets/Prefabs/Views/");

  // Both at once: the second asks while the first still loads.
  auto first = Cache().LoadResource<engine::ObjectTemplate>(kLogin);
  auto second = Cache().LoadResource<engine::ObjectTemplate>({"Assets/Prefabs/UI/", "LoginView.prefab"});
  Ref<engine::ObjectTemplate> login = Run(first);
  ASSERT_TRUE(login);
  EXPECT_EQ(Run(second), login);
  EXPECT_EQ(login->Tree().Nodes().at(0).name, "LoginView");
  EXPECT_EQ((std::vector<int32_t>{Uses("configs"), Uses("ui_common"), Uses("ui_login")}), (std::vector<int32_t>{3, 2, 2}));
  if (GetParam() == AssetLoadModel::AllCDN) {
    EXPECT_EQ(BundleRequests(), 3u);
  }

  Manager().SetHardRelease(true);
  EXPECT_TRUE(Cache().ReleaseResource(kTips, true));
  EXPECT_TRUE(Cache().ReleaseResource(Ref<engine::Object>(folders), true));
  EXPECT_TRUE(Cache().ReleaseResource(kLogin, true));
  EXPECT_EQ(Uses("ui_login"), 1);
  EXPECT_TRUE(Cache().ReleaseResource(kLogin, true));
  EXPECT_EQ(Manager().GetAssetBundle("configs"), nullptr);
  EXPECT_EQ(Manager().GetAssetBundle("ui_common"), nullptr);
  EXPECT_EQ(Manager().GetAssetBundle("ui_login"), nullptr);
  EXPECT_TRUE(Cache().MUsingAssetDic().empty());
  EXPECT_TRUE(login) << "holders keep what they loaded";
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The loading screen asks for the update information right after starting the manager, before the
// content-network mode has kept its own copy: the file is fetched twice, then the tables.
class ABManagerStartUpTest : public ABManagerRoadTest {};

TEST_P(ABManagerStartUpTest, FetchesTheUpdateInformationTwiceThenTheTables) {
  bool ready = false;
  std::optional<BrimelFrame::ABFrame::CDNABUpdateInfo> info;
  Manager().LoadAssetBundleConfig([&] { ready = true; });
  Manager().GetCDNUpdateInfo([&](std::optional<BrimelFrame::ABFrame::CDNABUpdateInfo> got) { info = std::move(got); });
  ASSERT_TRUE(vostre::test::StepUntilWithin(world, [&] { return ready && info.has_value(); }));
  // Both fetches of the update information start in the first frame; the tables follow the first
  // one to arrive, possibly before the second has been answered. Transfers run on threads of their
  // own, so the last request may reach the server a little after the catalogue is in.
  ASSERT_TRUE(vostre::test::StepUntilWithin(world, [&] { return Requested().size() >= 4; }));
  const std::vector<std::string> requested = Requested();
  ASSERT_EQ(requested.size(), 4u);
  EXPECT_EQ(requested[0], CdnPath("CDNABUpdateInfo.json?7"));
  EXPECT_EQ(std::multiset<std::string>(requested.begin(), requested.end()),
            (std::multiset<std::string>{CdnPath("CDNABUpdateInfo.json?7"), CdnPath("CDNABUpdateInfo.json?7"),
                                        CdnPath("AssetbundleConfig.bytes?7"), CdnPath("ABMD5.bytes?7")}));
  EXPECT_TRUE(info->UseCDN);
}

// An instance of the template comes from the instance pool, goes back to it hidden, is borrowed
// again as the same object, and once destroyed gives back its asset until the bundles unload.
TEST_P(ABManagerRoadTest, InstancesOfATemplateAreBorrowedAndHandedBack) {
  bool ready = false;
  Manager().LoadAssetBundleConfig([&] { ready = true; });
  ASSERT_TRUE(vostre::test::StepUntilWithin(world, [&] { return ready; }));
  Cache().Init();
  ObjectManager& pool = *ObjectManager::Instance();
  pool.Init();
  Manager().SetHardRelease(true);

  Ref<engine::SceneObject> view = Run(pool.InstantiateObject(kLogin));
  ASSERT_TRUE(view);
  EXPECT_EQ(view->GetName(), "LoginView(Clone)");
  EXPECT_EQ(view->transform()->parent(), pool.mSceneTs());
  EXPECT_TRUE(view->activeInHierarchy());
  EXPECT_EQ((std::vector<int32_t>{Uses("configs"), Uses("ui_common"), Uses("ui_login")}), (std::vector<int32_t>{1, 1, 1}));

  ASSERT_TRUE(pool.ReleaseObject(view));
  EXPECT_EQ(view->transform()->parent(), pool.mRecycleTs());
  EXPECT_FALSE(view->activeInHierarchy());
  EXPECT_EQ(Uses("ui_login"), 1) << "a pooled instance keeps no reference, but the asset stays cached";

  Ref<engine::SceneObject> again = Run(pool.InstantiateObject(kLogin));
  EXPECT_EQ(again, view);
  EXPECT_TRUE(again->activeInHierarchy());

  ASSERT_TRUE(pool.ReleaseObject(again, 0, true));
  world.Step();
  EXPECT_FALSE(view) << "a limit of 0 destroys the instance";
  EXPECT_EQ(Manager().GetAssetBundle("configs"), nullptr);
  EXPECT_EQ(Manager().GetAssetBundle("ui_common"), nullptr);
  EXPECT_EQ(Manager().GetAssetBundle("ui_login"), nullptr);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Modes, ABManagerRoadTest, testing::Values(AssetLoadModel::Singleton, AssetLoadModel::HotSingletonFix,
                                                                      AssetLoadModel::AllCDN),
                         [](const testing::TestParamInfo<AssetLoadModel>& info) { return ToString(info.param); });
INSTANTIATE_TEST_SUITE_P(ContentNetwork, ABManagerStartUpTest, testing::Values(AssetLoadModel::AllCDN));

}  // namespace
