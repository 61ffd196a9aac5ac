// Load mode 3 against a loopback content network: the update information first, the tables from the
// network or the built-in resources, bundles read locally when their MD5 matches and downloaded
// otherwise, at most cap + 1 at a time, retried every second.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "assets/abframe/ABCDNHelper.h"
#include "engine/core/Time.h"
#include "engine/web/WebRequest.h"
#include "tests/assets/abframe/LoadModeFixture.h"
#include "tests/fixtures/ScopedWebLimits.h"

namespace {

using BrimelFrame::ABFrame::ABCDNHelper;
using BrimelFrame::ABFrame::AssetLoadModel;
using engine::AssetBundle;
using engine::LogChannel;
using engine::Ref;
using engine::tasks::Task;
using vostre::test::LoadModeFixture;
using vostre::test::ServedRequest;
using vostre::test::StepUntilWithin;

class CdnModeTest : public LoadModeFixture {
 protected:
  std::string Query(const std::string& file) const { return CdnPath(file) + "?7"; }

  // Loads every bundle at once and steps until all loads ended.
  std::vector<Ref<AssetBundle>> LoadAll(ABCDNHelper& helper, const std::vector<std::string>& names) {
    std::vector<Task<Ref<AssetBundle>>> loads;
    for (const std::string& name : names) loads.push_back(helper.LoadAssetBundle(name));
    EXPECT_TRUE(StepUntilWithin(world, [&] {
      return std::all_of(loads.begin(), loads.end(), [](const auto& load) { return load.IsCompleted(); });
    }));
    std::vector<Ref<AssetBundle>> bundles;
    for (const auto& load : loads) bundles.push_back(load.Result());
    return bundles;
  }

  static bool AllLoaded(const std::vector<Ref<AssetBundle>>& bundles) {
    return std::all_of(bundles.begin(), bundles.end(), [](const auto& bundle) { return static_cast<bool>(bundle); });
  }

  const std::vector<std::string> names{"b0", "b1", "b2"};
};

TEST_F(CdnModeTest, FirstRunFetchesEverythingAndLaterRunsOnlyWhatChanged) {
  description.updateInfo.OpenLog = false;
  AddBundles(3);
  Build(AssetLoadModel::AllCDN, engine::RuntimePlatform::Android);
  {
    ABCDNHelper helper;
    std::optional<BrimelFrame::ABFrame::AssetBundleConfig> config = LoadConfig(helper);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->ABList->size(), 3u);
    EXPECT_EQ(MyDebuger::Level(), LogLevel::Error);
    ASSERT_TRUE(helper.MUpdateInfo);
    EXPECT_FALSE(helper.MUpdateInfo->OpenLog);
    ASSERT_TRUE(StepUntilWithin(world, [&] { return !helper.MABMd5DicInfo.empty(); }));
    EXPECT_TRUE(AllLoaded(LoadAll(helper, names)));
    std::vector<std::string> requested = Requested();
    ASSERT_EQ(requested.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(requested.begin(), requested.begin() + 3),
              (std::vector<std::string>{Query("CDNABUpdateInfo.json"), Query("AssetbundleConfig.bytes"), Query("ABMD5.bytes")}));
    EXPECT_EQ(std::set<std::string>(requested.begin() + 3, requested.end()),
              (std::set<std::string>{BundlePath("b0"), BundlePath("b1"), BundlePath("b2")}));
    for (const std::string& name : names) EXPECT_EQ(LocalBytes(name), Stored(name)) << name;
    EXPECT_TRUE(Errors().empty());
  }

  // The next run compares the saved files and fetches no bundle; the tables are fetched again.
  server.ClearLog();
  FixMinute();
  {
    ABCDNHelper helper;
    ASSERT_TRUE(LoadConfig(helper));
    EXPECT_TRUE(AllLoaded(LoadAll(helper, names)));
    EXPECT_EQ(Requested(),
              (std::vector<std::string>{Query("CDNABUpdateInfo.json"), Query("AssetbundleConfig.bytes"), Query("ABMD5.bytes")}));
  }

  // A tampered file is fetched again, and only that one.
  std::string tampered = LocalBytes("b1");
  tampered[tampered.size() / 2] ^= 0x01;
  Place(persistent, "StreamingAssets/b1", tampered);
  server.ClearLog();
  FixMinute();
  {
    ABCDNHelper helper;
    ASSERT_TRUE(LoadConfig(helper));
    EXPECT_TRUE(AllLoaded(LoadAll(helper, names)));
    EXPECT_EQ(BundleRequests(), 1u);
    EXPECT_EQ(server.LogFor(BundlePath("b1")).size(), 1u);
    EXPECT_EQ(LocalBytes("b1"), Stored("b1"));
  }

  // The replaced file is then found locally.
  server.ClearLog();
  ABCDNHelper helper;
  ASSERT_TRUE(LoadConfig(helper));
  EXPECT_TRUE(AllLoaded(LoadAll(helper, names)));
  EXPECT_EQ(BundleRequests(), 0u);
}

TEST_F(CdnModeTest, WithoutUseCdnTheTablesAreBuiltInAndMissingBundlesStillDownloaded) {
  description.updateInfo.UseCDN = false;
  AddBundles(2);
  Build(AssetLoadModel::AllCDN);
  Place(persistent, "StreamingAssets/b0", Stored("b0"));
  ABCDNHelper helper;
  ASSERT_TRUE(LoadConfig(helper));
  EXPECT_EQ(helper.MABMd5DicInfo.size(), 2u);
  EXPECT_EQ(MyDebuger::Level(), LogLevel::All);  // not a phone: always everything
  EXPECT_TRUE(AllLoaded(LoadAll(helper, {"b0", "b1"})));
  EXPECT_EQ(Requested(), (std::vector<std::string>{Query("CDNABUpdateInfo.json"), BundlePath("b1")}));
  EXPECT_TRUE(world.log->Contains(LogChannel::Info, "[MyLog]LoadAssetBundle local b0"));
  EXPECT_TRUE(world.log->Contains(LogChannel::Info, "[MyLog]" + LocalFile("b1") + "LoadOver"));
}

// Holds every bundle's reply and starts a load of each at once: cap + 1 transfers run, the others
// wait a frame at a time, and all end once the replies are released.
class CdnCapTest : public CdnModeTest {
 protected:
  void ExpectInFlight(int bundles, int inFlight, std::optional<int32_t> cap) {
    AddBundles(bundles);
    Build(AssetLoadModel::AllCDN);
    std::vector<std::string> all;
    for (const auto& bundle : description.bundles) {
      all.push_back(bundle.name);
      server.Hold(BundlePath(bundle.name));
    }
    ABCDNHelper helper;
    ASSERT_TRUE(LoadConfig(helper));
    if (cap) helper.SetMaxLoadingCount(*cap);
    std::vector<Task<Ref<AssetBundle>>> loads;
    for (const std::string& name : all) loads.push_back(helper.LoadAssetBundle(name));
    ASSERT_TRUE(StepUntilWithin(world, [&] { return server.HeldCount() == inFlight; }));
    world.Step(100);
    EXPECT_EQ(server.HeldCount(), inFlight);
    EXPECT_EQ(helper.CurLoadingCount(), inFlight);
    EXPECT_EQ(BundleRequests(), static_cast<size_t>(inFlight));
    for (const std::string& name : all) server.Release(BundlePath(name));
    ASSERT_TRUE(StepUntilWithin(world, [&] {
      return std::all_of(loads.begin(), loads.end(), [](const auto& load) { return load.IsCompleted(); });
    }));
    for (const auto& load : loads) EXPECT_TRUE(load.Result());
    EXPECT_EQ(BundleRequests(), static_cast<size_t>(bundles));
    EXPECT_EQ(helper.CurLoadingCount(), 0);
  }
};

TEST_F(CdnCapTest, TheDefaultCapLetsTwentyOneRun) { ExpectInFlight(25, 21, std::nullopt); }

TEST_F(CdnCapTest, ASetCapLetsOneMoreRun) { ExpectInFlight(8, 5, 4); }

// Loads waiting for a download slot go on first come first served, one at a time here; a load
// answered from its local file passes its turn on without taking a slot.
TEST_F(CdnModeTest, WaitingLoadsTakeTheirTurnsInTheOrderTheyCame) {
  AddBundles(6);
  Build(AssetLoadModel::AllCDN);
  Place(persistent, "StreamingAssets/b2", Stored("b2"));
  const std::vector<std::string> order{"b3", "b0", "b5", "b2", "b1", "b4"};
  server.Hold(BundlePath("b3"));
  ABCDNHelper helper;
  ASSERT_TRUE(LoadConfig(helper));
  ASSERT_TRUE(StepUntilWithin(world, [&] { return !helper.MABMd5DicInfo.empty(); }));
  helper.SetMaxLoadingCount(0);
  std::vector<Task<Ref<AssetBundle>>> loads;
  for (const std::string& name : order) loads.push_back(helper.LoadAssetBundle(name));
  ASSERT_TRUE(StepUntilWithin(world, [&] { return server.HeldCount() == 1; }));
  world.Step(10);
  EXPECT_EQ(BundleRequests(), 1u);
  EXPECT_EQ(helper.CurLoadingCount(), 1);
  server.Release(BundlePath("b3"));
  size_t most = 0;
  ASSERT_TRUE(StepUntilWithin(world, [&] {
    most = std::max(most, static_cast<size_t>(helper.CurLoadingCount()));
    return std::all_of(loads.begin(), loads.end(), [](const auto& load) { return load.IsCompleted(); });
  }));
  for (const auto& load : loads) EXPECT_TRUE(load.Result());
  std::vector<std::string> fetched;
  for (const ServedRequest& request : server.Log())
    if (request.path.starts_with(BundlePath(""))) fetched.push_back(request.path.substr(BundlePath("").size()));
  EXPECT_EQ(fetched, (std::vector<std::string>{"b3", "b0", "b5", "b1", "b4"}));
  EXPECT_EQ(most, 1u);
  EXPECT_EQ(helper.CurLoadingCount(), 0);
}

// The check against the table runs on a worker: a download that differs reaches the frame loop as
// a failed request, is logged, keeps its slot through the retry wait and is fetched again a second
// later; the file is written only from the good copy.
TEST_F(CdnModeTest, ADownloadRefusedOnAWorkerIsRetriedFromTheFrameLoop) {
  AddBundles(1);
  Build(AssetLoadModel::AllCDN);
  std::string damaged = Stored("b0");
  damaged[damaged.size() / 2] ^= 0x01;
  server.Answer(BundlePath("b0"), damaged);
  ABCDNHelper helper;
  ASSERT_TRUE(LoadConfig(helper));
  Task<Ref<AssetBundle>> load = helper.LoadAssetBundle("b0");
  ASSERT_TRUE(StepUntilWithin(world, [&] { return !Errors().empty(); }));
  const float failedAt = engine::Time::time();
  const std::string url = server.Url(BundlePath("b0"));
  EXPECT_EQ(Errors(), std::vector<std::string>{"[MyLog]downloaded bundle b0 does not match its MD5 abName " + url});
  EXPECT_EQ(helper.CurLoadingCount(), 1);
  EXPECT_FALSE(std::filesystem::exists(LocalFile("b0")));
  server.ClearFaults();
  float fetchedAgainAt = -1;
  ASSERT_TRUE(StepUntilWithin(world, [&] {
    if (fetchedAgainAt < 0 && server.LogFor(BundlePath("b0")).size() == 2) fetchedAgainAt = engine::Time::time();
    return load.IsCompleted();
  }));
  EXPECT_TRUE(load.Result());
  EXPECT_GE(fetchedAgainAt - failedAt, 1.0f);
  EXPECT_EQ(LocalBytes("b0"), Stored("b0"));
  EXPECT_EQ(Errors().size(), 1u);
  EXPECT_EQ(helper.CurLoadingCount(), 0);
}

// The digest a bundle download takes while it streams in is the one the content tool wrote into the
// MD5 table for that bundle.
TEST_F(CdnModeTest, TheDigestTakenWhileABundleStreamsInIsTheTablesDigest) {
  AddBundles(3);
  Build(AssetLoadModel::AllCDN);
  ABCDNHelper helper;
  ASSERT_TRUE(LoadConfig(helper));
  ASSERT_TRUE(StepUntilWithin(world, [&] { return !helper.MABMd5DicInfo.empty(); }));
  for (const std::string& name : names) {
    engine::WebRequest request = engine::WebRequest::Get(server.Url(BundlePath(name)));
    request.SetReplyDigest("MD5");
    Task<void> sent = request.SendWebRequest();
    ASSERT_TRUE(StepUntilWithin(world, [&] { return sent.IsCompleted(); }));
    EXPECT_EQ(request.replyDigest(), helper.MABMd5DicInfo.at(name)) << name;
  }
}

TEST_F(CdnModeTest, FailedDownloadsAreRetriedEverySecond) {
  AddBundles(1);
  Build(AssetLoadModel::AllCDN);
  server.FailFirst(BundlePath("b0"), 2, 500);
  ABCDNHelper helper;
  ASSERT_TRUE(LoadConfig(helper));
  Task<Ref<AssetBundle>> load = helper.LoadAssetBundle("b0");
  std::vector<float> sentAt;
  ASSERT_TRUE(StepUntilWithin(world, [&] {
    if (server.LogFor(BundlePath("b0")).size() > sentAt.size()) sentAt.push_back(engine::Time::time());
    return load.IsCompleted();
  }));
  EXPECT_TRUE(load.Result());
  ASSERT_EQ(sentAt.size(), 3u);
  for (size_t i = 1; i < sentAt.size(); ++i) EXPECT_GE(sentAt[i] - sentAt[i - 1], 1.0f);
  std::vector<std::string> errors = Errors();
  ASSERT_EQ(errors.size(), 2u);
  for (const std::string& error : errors) {
    EXPECT_TRUE(error.starts_with("[MyLog]")) << error;
    EXPECT_TRUE(error.ends_with(" abName " + server.Url(BundlePath("b0")))) << error;
    EXPECT_NE(error.find("500"), std::string::npos) << error;
  }
}

TEST_F(CdnModeTest, AFailureAfterTheAppStoppedIsRetriedToo) {
  AddBundles(1);
  Build(AssetLoadModel::AllCDN);
  server.FailFirst(BundlePath("b0"), 1, 503);
  ABCDNHelper helper;
  ASSERT_TRUE(LoadConfig(helper));
  engine::Application::SetIsPlaying(false);
  EXPECT_TRUE(Run(helper.LoadAssetBundle("b0")));
  EXPECT_EQ(server.LogFor(BundlePath("b0")).size(), 2u);
}

TEST_F(CdnModeTest, APlainDownloadWhileStorageIsEncryptedGivesNone) {
  // The tables list the plain files, so the transfer itself is sound; the settings expect ciphers.
  description.encrypted = false;
  AddBundles(1);
  Build(AssetLoadModel::AllCDN);
  std::string settings = resources.Read("VersionInfoAssets.asset");
  const std::string plain = "\"MEncrypted\": false";
  ASSERT_NE(settings.find(plain), std::string::npos);
  settings.replace(settings.find(plain), plain.size(), "\"MEncrypted\": true");
  Place(resources, "VersionInfoAssets.asset", settings);

  ABCDNHelper helper;
  ASSERT_TRUE(LoadConfig(helper));
  EXPECT_FALSE(Run(helper.LoadAssetBundle("b0")));
  const std::string url = server.Url(BundlePath("b0"));
  EXPECT_EQ(Errors(), std::vector<std::string>{"[MyLog] not found Assetbundle " + url + " abName b0 datasize " +
                                               std::to_string(Stored("b0").size())});
  EXPECT_TRUE(world.log->Contains(LogChannel::Warning, "文件 " + LocalFile("b0") + "未加密 "));
  EXPECT_EQ(BundleRequests(), 1u);
}

TEST_F(CdnModeTest, ADownloadThatDiffersFromTheTableIsFetchedAgain) {
  AddBundles(1);
  Build(AssetLoadModel::AllCDN);
  server.CutAfter(BundlePath("b0"), 0);  // first reply: headers promise the length, body cut
  Place(cdn, "com.test.app/StreamingAssets/b0", Stored("b0").substr(0, 10) + "garbage");
  ABCDNHelper helper;
  ASSERT_TRUE(LoadConfig(helper));
  Task<Ref<AssetBundle>> load = helper.LoadAssetBundle("b0");
  ASSERT_TRUE(StepUntilWithin(world, [&] { return server.LogFor(BundlePath("b0")).size() >= 3; }));
  EXPECT_FALSE(load.IsCompleted());
  EXPECT_FALSE(std::filesystem::exists(LocalFile("b0")));
  Place(cdn, "com.test.app/StreamingAssets/b0", Stored("b0"));
  EXPECT_TRUE(Run(std::move(load)));
  EXPECT_EQ(LocalBytes("b0"), Stored("b0"));
}

// A bundle reply longer than the MD5 table's size for it, or without end, fails at that size and is
// fetched again.
TEST_F(CdnModeTest, ABundleReplyPastItsListedSizeFailsAndIsFetchedAgain) {
  AddBundles(1);
  Build(AssetLoadModel::AllCDN);
  const std::string url = server.Url(BundlePath("b0"));
  for (const auto& fault : std::vector<std::function<void()>>{
           [&] { server.Answer(BundlePath("b0"), Stored("b0") + std::string(4096, 'x')); },
           [&] { server.Endless(BundlePath("b0")); }}) {
    std::filesystem::remove(LocalFile("b0"));
    world.log->Clear();
    fault();
    ABCDNHelper helper;
    ASSERT_TRUE(LoadConfig(helper));
    Task<Ref<AssetBundle>> load = helper.LoadAssetBundle("b0");
    ASSERT_TRUE(StepUntilWithin(world, [&] { return !Errors().empty(); }));
    const uint64_t limit = helper.BundleReplyLimit("b0");
    EXPECT_GE(limit, Stored("b0").size());
    EXPECT_LE(limit, Stored("b0").size() + 2);
    EXPECT_EQ(Errors()[0], "[MyLog]Reply too large: over " + std::to_string(limit) + " bytes (127.0.0.1:" +
                               std::to_string(server.port()) + BundlePath("b0") + ") abName " + url);
    EXPECT_FALSE(load.IsCompleted());
    server.ClearFaults();
    EXPECT_TRUE(Run(std::move(load)));
    EXPECT_EQ(LocalBytes("b0"), Stored("b0"));
  }
}

// A server trickling a bundle two bytes at a time: the download fails as too slow and is fetched
// again, and the next attempt at a sound speed completes it.
TEST_F(CdnModeTest, ADownloadBelowTheSpeedFloorFailsAndIsFetchedAgain) {
  vostre::test::ScopedWebLimits floor(vostre::test::ScopedWebLimits::QuickFloor());
  AddBundles(1);
  Build(AssetLoadModel::AllCDN);
  server.Trickle(BundlePath("b0"), 2, std::chrono::milliseconds(50));
  ABCDNHelper helper;
  ASSERT_TRUE(LoadConfig(helper));
  Task<Ref<AssetBundle>> load = helper.LoadAssetBundle("b0");
  ASSERT_TRUE(StepUntilWithin(world, [&] { return !Errors().empty(); }));
  EXPECT_EQ(Errors()[0], "[MyLog]Transfer too slow: under 1024 bytes/s for 500 ms (127.0.0.1:" + std::to_string(server.port()) +
                             BundlePath("b0") + ") abName " + server.Url(BundlePath("b0")));
  server.ClearFaults();
  EXPECT_TRUE(Run(std::move(load)));
  EXPECT_EQ(LocalBytes("b0"), Stored("b0"));
}

// A table with upper-case digests: every bundle is downloaded and used (the local check, exact,
// refuses the file again in the next run, which downloads it again).
TEST_F(CdnModeTest, UpperCaseTableDigestsStillGiveEveryBundle) {
  AddBundles(2);
  Build(AssetLoadModel::AllCDN);
  for (int run = 1; run <= 2; ++run) {
    ABCDNHelper helper;
    ASSERT_TRUE(LoadConfig(helper));
    ASSERT_TRUE(StepUntilWithin(world, [&] { return !helper.MABMd5DicInfo.empty(); }));
    for (auto& [name, md5] : helper.MABMd5DicInfo) std::transform(md5.begin(), md5.end(), md5.begin(), ::toupper);
    EXPECT_TRUE(AllLoaded(LoadAll(helper, {"b0", "b1"}))) << run;
    EXPECT_EQ(BundleRequests(), 2u * run);
    EXPECT_EQ(LocalBytes("b0"), Stored("b0"));
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(CdnModeTest, AnEmptyNameIsReportedWithoutARequest) {
  AddBundles(1);
  Build(AssetLoadModel::AllCDN);
  ABCDNHelper helper;
  ASSERT_TRUE(LoadConfig(helper));
  EXPECT_FALSE(Run(helper.LoadAssetBundle("")));
  EXPECT_EQ(Errors(), std::vector<std::string>{"[MyLog] LoadABInfo  not found "});
  EXPECT_EQ(BundleRequests(), 0u);
}

TEST_F(CdnModeTest, AnUnsafeNameIsRejectedOnceAndNothingIsFetched) {
  AddBundles(1);
  Build(AssetLoadModel::AllCDN);
  ABCDNHelper helper;
  ASSERT_TRUE(LoadConfig(helper));
  ASSERT_TRUE(StepUntilWithin(world, [&] { return !helper.MABMd5DicInfo.empty(); }));
  helper.MABMd5DicInfo["../evil"] = helper.MABMd5DicInfo.at("b0");
  Place(cdn, "com.test.app/evil", Stored("b0"));
  EXPECT_FALSE(Run(helper.LoadAssetBundle("../evil")));
  EXPECT_EQ(Errors(), std::vector<std::string>{"[MyLog]bundle name rejected ../evil"});
  EXPECT_EQ(BundleRequests(), 0u);
  EXPECT_FALSE(std::filesystem::exists(persistent.File("evil")));

  // A control character could forge a log line; the name is refused and shown escaped.
  world.log->Clear();
  const std::string forging = "b0\nE [MyLog]forged";
  helper.MABMd5DicInfo[forging] = helper.MABMd5DicInfo.at("b0");
  EXPECT_FALSE(Run(helper.LoadAssetBundle(forging)));
  EXPECT_EQ(Errors(), std::vector<std::string>{"[MyLog]bundle name rejected b0\\x0AE [MyLog]forged"});
  EXPECT_EQ(BundleRequests(), 0u);
}

// Names the tables may hold but the file system cannot: rejected at the top of the rule like unsafe
// ones, before anything is fetched; the load ends with none instead of raising from the save.
TEST_F(CdnModeTest, NamesTheFileSystemCannotHoldAreRejectedAndNothingIsFetched) {
  AddBundles(1);
  Build(AssetLoadModel::AllCDN);
  ABCDNHelper helper;
  ASSERT_TRUE(LoadConfig(helper));
  ASSERT_TRUE(Run(helper.LoadAssetBundle("b0")));  // b0 is now a file in the bundle folder
  std::string longPath;
  while (longPath.size() < 5000) longPath += "segment/";
  for (const std::string& name : {std::string(300, 'a'), longPath + "b0", std::string("b0/x")}) {
    world.log->Clear();
    server.ClearLog();
    helper.MABMd5DicInfo[name] = helper.MABMd5DicInfo.at("b0");
    server.Answer(BundlePath(name), Stored("b0"));
    Task<Ref<AssetBundle>> load = helper.LoadAssetBundle(name);
    ASSERT_TRUE(StepUntilWithin(world, [&] { return load.IsCompleted(); })) << name.size();
    EXPECT_FALSE(load.IsFaulted());
    EXPECT_FALSE(load.Result());
    EXPECT_EQ(Errors(), std::vector<std::string>{"[MyLog]bundle name rejected " + name});
    EXPECT_EQ(BundleRequests(), 0u);
  }
  EXPECT_EQ(LocalBytes("b0"), Stored("b0"));
}

// A save that fails for another reason (here the bundle folder is a file) is logged where it
// happens and raised to the loader, never lost.
TEST_F(CdnModeTest, ASaveThatFailsIsLoggedAndRaised) {
  AddBundles(1);
  Build(AssetLoadModel::AllCDN);
  ABCDNHelper helper;
  ASSERT_TRUE(LoadConfig(helper));
  std::filesystem::remove_all(persistent.File("StreamingAssets"));
  persistent.Write("StreamingAssets", "not a folder");
  Task<Ref<AssetBundle>> load = helper.LoadAssetBundle("b0");
  ASSERT_TRUE(StepUntilWithin(world, [&] { return load.IsCompleted(); }));
  EXPECT_TRUE(load.IsFaulted());
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_TRUE(Errors()[0].starts_with("[MyLog]bundle b0 could not be saved: ")) << Errors()[0];
  EXPECT_EQ(helper.CurLoadingCount(), 0);
}

TEST_F(CdnModeTest, TheKeptUpdateInformationIsNotFetchedAgain) {
  AddBundles(1);
  Build(AssetLoadModel::AllCDN);
  ABCDNHelper helper;
  ASSERT_TRUE(LoadConfig(helper));
  ASSERT_TRUE(Run(helper.GetUseCDNConfig()));
  EXPECT_EQ(server.LogFor(CdnPath("CDNABUpdateInfo.json")).size(), 1u);
}

// A process killed in the middle of downloads leaves no half file under a bundle's name, and the
// next run completes them.
TEST_F(CdnModeTest, AKilledDownloadIsCompletedByTheNextRun) {
  AddBundles(8);
  Build(AssetLoadModel::AllCDN);
  server.PauseAfter(BundlePath("b5"), 8);
  std::vector<std::string> all;
  for (const auto& bundle : description.bundles) all.push_back(bundle.name);

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ABCDNHelper helper;
    bool called = false;
    helper.LoadABConfig([&](auto) { called = true; });
    std::vector<Task<Ref<AssetBundle>>> loads;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < end) {
      if (called && loads.empty())
        for (const std::string& name : all) loads.push_back(helper.LoadAssetBundle(name));
      world.Step();
    }
    ::_exit(1);
  }
  const bool paused = StepUntilWithin(world, [&] { return server.HeldCount() == 1 && BundleRequests() == all.size(); });
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(paused);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_FALSE(std::filesystem::exists(LocalFile("b5")));
  for (const std::string& name : all) {
    if (std::filesystem::exists(LocalFile(name))) {
      EXPECT_EQ(LocalBytes(name), Stored(name)) << name;
    }
  }

  // What a kill between a save's create and its rename leaves behind.
  const std::string leftover = std::filesystem::path(LocalFile("b5")).replace_filename(".b5.tmp-" + std::to_string(child) + "-0");
  { std::ofstream(leftover) << "half"; }

  server.Release(BundlePath("b5"));
  server.ClearLog();
  ABCDNHelper helper;
  ASSERT_TRUE(LoadConfig(helper));
  EXPECT_FALSE(std::filesystem::exists(leftover));
  EXPECT_TRUE(AllLoaded(LoadAll(helper, all)));
  for (const std::string& name : all) EXPECT_EQ(LocalBytes(name), Stored(name)) << name;
  EXPECT_EQ(server.LogFor(BundlePath("b5")).size(), 1u);
}

}  // namespace
