// Load mode 2 against a loopback content network: the built-in archive unpacked first, the tables
// from the network, bundles the archive lacks (or has in another form) downloaded.

#include <algorithm>
#include <filesystem>
#include <set>

#include "assets/ABUnZipHandler.h"
#include "assets/abframe/ABHotFixHelper.h"
#include "engine/core/Time.h"
#include "engine/web/WebRequestError.h"
#include "tests/assets/abframe/LoadModeFixture.h"

namespace {

using BrimelFrame::ABFrame::ABHotFixHelper;
using BrimelFrame::ABFrame::AssetLoadModel;
using engine::AssetBundle;
using engine::LogChannel;
using engine::Ref;
using engine::tasks::Task;
using vostre::test::LoadModeFixture;
using vostre::test::StepUntilWithin;

// Runs the hot-fix helper against the loopback server and judges it by three traces: the server's
// log, the files in the persistent folder and the error log. A test adds its bundles, builds the
// content with a shortened archive, sets the server's failures, and only then creates the helper
// and loads the catalogue, because the build reads the bundle list as it stands at that moment.
// Bundles left out of the archive have to be downloaded, while those in it must cause no bundle
// request.
class HotFixModeTest : public LoadModeFixture {
 protected:
  // The archive holds only the first `kept` bundles; the content network has them all.
  void BuildWithArchiveOf(size_t kept) {
    // Build comes first: it fills the network's folder and `files` from the full list, so Stored
    // also answers for bundles the archive lacks. It also places a full archive, which the shorter
    // one below has to overwrite.
    Build(AssetLoadModel::HotSingletonFix);
    vostre::content::ContentDescription shipped = description;
    shipped.bundles.resize(kept);
    Place(streaming, "StreamingAssets.zip", vostre::content::ContentBuild::Make(shipped).at("StreamingAssets.zip"));
  }
};

TEST_F(HotFixModeTest, UnpacksAndDownloadsWhatTheArchiveLacks) {
  AddBundles(3);
  BuildWithArchiveOf(2);
  ABHotFixHelper helper;
  std::optional<BrimelFrame::ABFrame::AssetBundleConfig> config = LoadConfig(helper);
  ASSERT_TRUE(config);
  EXPECT_EQ(config->ABList->size(), 3u);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(BrimelFrame::ABFrame::ABUnZipHandler::LocalPatchVersionKey), kCode);
  EXPECT_EQ(LocalBytes("b0"), Stored("b0"));
  // Loading the catalogue downloads no bundle; b2 arrives only when it is asked for.
  EXPECT_FALSE(std::filesystem::exists(LocalFile("b2")));
  for (const char* name : {"b0", "b1", "b2"}) EXPECT_TRUE(Run(helper.LoadAssetBundle(name))) << name;
  // The unpacking spins the manual clock, so the minute may have moved on: the queries are checked
  // for their form here (their value is checked in the content-network mode).
  std::multiset<std::string> paths;
  // A multiset leaves the order of the two table requests open but still counts repeats, so
  // fetching a table or b2 twice would fail the comparison.
  for (const vostre::test::ServedRequest& request : server.Log()) {
    paths.insert(request.path);
    if (request.path.starts_with(BundlePath(""))) {
      EXPECT_EQ(request.query, "");
    } else {
      // The emptiness check must come first, since std::stoi throws on an empty string.
      EXPECT_TRUE(!request.query.empty() && std::stoi(request.query) < 60) << request.query;
    }
  }
  EXPECT_EQ(paths, (std::multiset<std::string>{CdnPath("ABMD5.bytes"), CdnPath("AssetbundleConfig.bytes"), BundlePath("b2")}));
  EXPECT_EQ(server.Log().back().path, BundlePath("b2"));
  EXPECT_EQ(LocalBytes("b2"), Stored("b2"));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(HotFixModeTest, TheUpdateInformationIsFetchedOnEveryRequest) {
  AddBundles(1);
  BuildWithArchiveOf(1);
  ABHotFixHelper helper;
  ASSERT_TRUE(LoadConfig(helper));
  EXPECT_TRUE(Run(helper.GetUseCDNConfig()));
  EXPECT_TRUE(Run(helper.GetUseCDNConfig()));
  // Nothing is kept between calls, which is why two calls make two requests.
  EXPECT_FALSE(helper.MUpdateInfo);
  EXPECT_EQ(server.LogFor(CdnPath("CDNABUpdateInfo.json")).size(), 2u);
}

TEST_F(HotFixModeTest, WhileTheNetworkIsDownTheCatalogueIsAskedEverySecondAndNoBundleLoads) {
  AddBundles(1);
  BuildWithArchiveOf(1);
  // 1000 failures are far more than the test uses up, so both tables stay unavailable until
  // ClearFaults.
  server.FailFirst(CdnPath("AssetbundleConfig.bytes"), 1000, 503);
  server.FailFirst(CdnPath("ABMD5.bytes"), 1000, 503);
  ABHotFixHelper helper;
  bool called = false;
  helper.LoadABConfig([&](auto) { called = true; });
  Task<Ref<AssetBundle>> load = helper.LoadAssetBundle("b0");  // its file is unpacked and sound
  std::vector<float> askedAt;
  ASSERT_TRUE(StepUntilWithin(world, [&] {
    // Notes the time of the step in which a new request is first seen in the log. Four times give
    // three gaps to check.
    if (server.LogFor(CdnPath("AssetbundleConfig.bytes")).size() > askedAt.size()) askedAt.push_back(engine::Time::time());
    return askedAt.size() == 4;
  }));
  for (size_t i = 1; i < askedAt.size(); ++i) {
    EXPECT_GE(askedAt[i] - askedAt[i - 1], 1.0f);
    // The extra half second leaves room for the failed round trip and the frame length on top of
    // the one-second pause.
    EXPECT_LT(askedAt[i] - askedAt[i - 1], 1.5f);
  }
  // The file on disk is not enough: the load stays pending while the tables are missing.
  EXPECT_FALSE(load.IsCompleted());
  EXPECT_FALSE(called);
  EXPECT_EQ(BundleRequests(), 0u);
  std::vector<std::string> errors = Errors();
  // A fourth request means three earlier ones failed; the fourth may be unanswered yet, so the
  // count is a lower bound.
  EXPECT_GE(std::count_if(errors.begin(), errors.end(),
                          [](const std::string& error) { return error.starts_with("[MyLog] LoadCDNConfigInfo Error "); }),
            3);

  server.ClearFaults();
  // The load and callback started during the outage finish by themselves, with no second call, and
  // b0 comes from the unpacked file.
  EXPECT_TRUE(Run(std::move(load)));
  ASSERT_TRUE(StepUntilWithin(world, [&] { return called; }));
  EXPECT_EQ(BundleRequests(), 0u);
}

TEST_F(HotFixModeTest, AFailedDownloadIsLoggedWithTheClassNameAndRetried) {
  AddBundles(1);
  BuildWithArchiveOf(0);
  // Only the first request fails, so the retry succeeds: two requests in the log, one error.
  server.FailFirst(BundlePath("b0"), 1, 500);
  ABHotFixHelper helper;
  ASSERT_TRUE(LoadConfig(helper));
  EXPECT_TRUE(Run(helper.LoadAssetBundle("b0")));
  std::vector<std::string> errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].starts_with("[MyLog]ABHotFixHelper/www ERROR/")) << errors[0];
  EXPECT_TRUE(errors[0].ends_with(" abName " + server.Url(BundlePath("b0")))) << errors[0];
  EXPECT_EQ(server.LogFor(BundlePath("b0")).size(), 2u);
}

TEST_F(HotFixModeTest, AFailedDownloadAfterTheAppStoppedRaises) {
  AddBundles(1);
  BuildWithArchiveOf(0);
  server.FailFirst(BundlePath("b0"), 1, 500);
  ABHotFixHelper helper;
  ASSERT_TRUE(LoadConfig(helper));
  // LoadConfig waits for the catalogue callback only. Waiting for the MD5 table too makes the
  // bundle's download, not a table request, the one that meets the stopped app.
  ASSERT_TRUE(StepUntilWithin(world, [&] { return !helper.MABMd5DicInfo.empty(); }));
  engine::Application::SetIsPlaying(false);
  EXPECT_THROW(Run(helper.LoadAssetBundle("b0")), engine::WebRequestError);
  // The count of running loads must return to zero even when the load ends in an exception.
  EXPECT_EQ(helper.CurLoadingCount(), 0);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(HotFixModeTest, ADownloadThatIsNoBundleAsksToCheckTheContent) {
  AddBundles(1);
  BuildWithArchiveOf(0);
  // A listed file that decrypts but holds no bundle.
  std::string broken = Stored("b0");
  broken.resize(broken.size() - 16);
  Place(cdn, std::string(kApp) + "/StreamingAssets/b0", broken);
  description.bundles.clear();
  ABHotFixHelper helper;
  ASSERT_TRUE(LoadConfig(helper));
  ASSERT_TRUE(StepUntilWithin(world, [&] { return !helper.MABMd5DicInfo.empty(); }));
  // The table must list the hash of the shortened file, or the file would not match its entry and
  // the test would not reach the opening of the bundle. This has to follow the wait above, as
  // reading the table fills this map.
  helper.MABMd5DicInfo["b0"] = BrimelFrame::ABFrame::MD5Manager::Md5(broken);
  EXPECT_FALSE(Run(helper.LoadAssetBundle("b0")));
  const std::string url = server.Url(BundlePath("b0"));
  std::vector<std::string> errors = Errors();
  ASSERT_FALSE(errors.empty());
  // Only the last message is compared, so earlier ones are allowed.
  EXPECT_EQ(errors.back(), "[MyLog] not found Assetbundle " + url + " abName b0 请检查资源是否存在是否加密");
  EXPECT_EQ(helper.CurLoadingCount(), 0);
}

}  // namespace
