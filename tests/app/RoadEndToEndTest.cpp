// `vostre run` end to end, one process per run: the road to the end of the hand-off in each load
// mode, what it fetches from the content network, and the modules it refuses before any of their
// code runs.

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "runtime/sdk/AppInstallTool.h"
#include "tests/app/RoadFixture.h"
#include "tools/content/writers/ZipArchiveWriter.h"

namespace {

constexpr const char* kDatabasePath = "Assets/Configs/ProtoBytes/ConfigDatabase.bytes";
constexpr const char* kStartupSound = "I [MyLog]start-up sound 1001 playing Login.ogg";

// Gives the digest as lower-case hex, high half of the byte first: 0x3f becomes "3f", and the 32
// bytes of SHA-256 become 64 characters.
std::string Sha256Hex(const std::string& bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_sha256(), nullptr);
  std::string text;
  for (unsigned int i = 0; i < size; ++i) {
    static constexpr char kHex[] = "0123456789abcdef";
    text += kHex[digest[i] >> 4];
    text += kHex[digest[i] & 0xF];
  }
  return text;
}

// Accepts the path followed by ? and a number from 0 to 59: AssetbundleConfig.bytes?7 passes,
// while ?60, ?123 and a bare ? do not.
bool IsMinuteQuery(const std::string& request, const std::string& path) {
  if (!request.starts_with(path + "?")) return false;
  const std::string minute = request.substr(path.size() + 1);
  // The length and digit checks come first, so std::stoi gets one or two digits and can neither
  // throw nor overflow.
  return !minute.empty() && minute.size() <= 2 && std::all_of(minute.begin(), minute.end(), ::isdigit) && std::stoi(minute) < 60;
}

// The purchase-report rules are fetched beside the road, so they may come anywhere in the log: takes
// them out and counts them.
int TakeRulesRequests(std::vector<std::string>& seen) {
  // std::remove_if keeps the order of the requests that stay, which matters to the test that
  // indexes the first four.
  const auto rules = std::remove_if(seen.begin(), seen.end(), [](const std::string& request) {
    return IsMinuteQuery(request, "AppFlyerReportControl.json");
  });
  const int count = static_cast<int>(seen.end() - rules);
  seen.erase(rules, seen.end());
  return count;
}

// Adds the checks shared by the tests below. ExpectHandOff reads a finished run's status, output
// and log as text, and ExpectRefused is its counterpart for a module that must not be loaded. Both
// search for exact log wording, so rewording a log line in the program breaks these tests.
class RoadEndToEndTest : public vostre::test::RoadFixture {
 protected:
  // The hand-off happened with exactly the database's bytes, and the run ended well.
  void ExpectHandOff(const vostre::test::RoadOutcome& run) {
    EXPECT_EQ(run.status, 0) << run.err;
    // Takes the bytes from the fixture's asset at the time of the check. A test that changed the
    // asset before its last build therefore expects the hash of the new bytes.
    const std::string database = Asset(kDatabasePath).bytes;
    EXPECT_TRUE(run.Logged("[MyLog]HotFix_Vostre LoadingPanel InitLoadingPanel bytes " + std::to_string(database.size()) + " sha256 " +
                           Sha256Hex(database)))
        << run.err;
    EXPECT_TRUE(run.Logged("[MyLog]hand-off to HotFix_Vostre.UI_Hot.LoadingPanel"));
    EXPECT_NE(run.out.find("vostre: handed off at frame "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("vostre: hand-off complete after "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" frames ("), std::string::npos) << run.out;
    // The road ends with the main scene active; the first scene's screen is destroyed only when the
    // app ends, after it.
    const size_t sceneActive = run.err.find("I [MyLog]scene NewHotMain active\n");
    EXPECT_NE(sceneActive, std::string::npos) << run.err;
    // The main scene's game manager creates the module's battle manager on its own object.
    EXPECT_TRUE(run.Logged("[MyLog]HotFix_Vostre HotGameManager on HotGameManager")) << run.err;
    const size_t destroyed = run.err.find("I [MyLog]LoadingPanel Destory=================\n");
    EXPECT_NE(destroyed, std::string::npos) << run.err;
    EXPECT_GT(destroyed, sceneActive);
    for (const char* step : {"I [MyLog]OnGetAssetBundle====\n", "I HotMain LoadHotConfig LoadAssembly take time ",
                             "I HotMain LoadHotConfig Load ConfigDatabase take time "}) {
      EXPECT_TRUE(run.Logged(step)) << step;
    }
    // Images register last first, and the hand-off waits for all of them and for the module.
    size_t previous = 0;
    // Walks the images in the order they should register and compares their positions in the log.
    // An absent image is passed over, which lets the missing-image test use this check. The .bytes
    // ending in the search text keeps libstdcxx from matching the libstdcxx_ext line.
    for (const char* image : {"libc", "libstdcxx_ext", "libstdcxx", "libvostre_tasks", "libvostre"}) {
      const size_t at = run.err.find(std::string("LoadMetadataForAOTAssembly: ret:Assets/Configs/Assembly/") + image + ".bytes\n");
      if (at == std::string::npos) continue;
      EXPECT_GT(at, previous) << image;
      previous = at;
    }
    // Guards against the loop passing because it skipped the whole list.
    EXPECT_GT(previous, 0u) << "no image registered";
    const size_t handOff = run.err.find("InitLoadingPanel");
    EXPECT_GT(handOff, previous);
    // A missing success line gives npos, the largest size_t, so the comparison fails in that case
    // too.
    EXPECT_GT(handOff, run.err.find("I [MyLog]LoadAssembly Success"));
    ExpectViewTour(run, run.err.find("[MyLog]hand-off to "));
  }

  // After the hand-off the sample module takes its view through the window manager, step by step,
  // and is done before the hand-off completes.
  static void ExpectViewTour(const vostre::test::RoadOutcome& run, size_t from) {
    // Each search starts at the previous hit, so lines in the wrong order are reported as missing.
    // The start need not step past the hit, because the eleven lines all differ.
    size_t at = from;
    for (const char* line : {"I [MyLog]HotFix_Vostre SampleView InitView\n", "I [MyLog]HotFix_Vostre SampleView OnEnter\n",
                             "I [MyLog]HotFix_Vostre ShowView SampleView\n", "I [MyLog]HotFix_Vostre SampleView OnPause\n",
                             "I [MyLog]HotFix_Vostre PauseView SampleView\n", "I [MyLog]HotFix_Vostre SampleView OnResume\n",
                             "I [MyLog]HotFix_Vostre ResumeView SampleView\n", "I [MyLog]HotFix_Vostre SampleView OnExit\n",
                             "I [MyLog]HotFix_Vostre HideView SampleView\n", "I [MyLog]HotFix_Vostre SampleView OnDestroy\n",
                             "I [MyLog]HotFix_Vostre DestoryView SampleView\n"}) {
      const size_t next = run.err.find(line, at);
      ASSERT_NE(next, std::string::npos) << "missing or out of order: " << line << run.err;
      at = next;
    }
    for (const char* error : {"hot-update contract", " not found innerview ", "HotFix_Vostre could not show", "UILoading/UILoadingVIew"}) {
      EXPECT_EQ(run.err.find(error), std::string::npos) << error << "\n" << run.err;
    }
  }

  // The reason is a fragment of the refusal text, such as "key" or "ABI", that tells which check
  // stopped the module. The absence of kModuleRan matters as much: it shows that the refusal came
  // before the module's static initialisers.
  void ExpectRefused(const vostre::test::RoadOutcome& run, const std::string& reason) {
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.Logged(std::string("E [MyLog]LoadAssembly fail ") + kModulePath + " (")) << run.err;
    EXPECT_TRUE(run.Logged(reason)) << run.err;
    EXPECT_FALSE(run.Logged(kModuleRan)) << "the refused module's static initialiser ran";
    EXPECT_FALSE(run.Logged("InitLoadingPanel"));
    EXPECT_NE(run.err.find("vostre: start-up stopped before the hand-off: "), std::string::npos) << run.err;
  }

  static const std::set<std::string>& RoadBundles() {
    // The sample module's view comes from ui_views after the hand-off.
    static const std::set<std::string> bundles = {"hotfix", "aotmetadata", "protobytes", "ui_views", "audio"};
    return bundles;
  }
};

// Both runs must leave the server's log empty. Deleting the archive between them proves that the
// second run relies on the bundles saved by the first, because a fallback to the archive would
// have nothing to read.
TEST_F(RoadEndToEndTest, BuiltInArchiveFirstAndSecondRunWithoutNetwork) {
  Build();
  const auto first = Run();
  ExpectHandOff(first);
  EXPECT_TRUE(first.Logged(kModuleRan));
  EXPECT_TRUE(first.Logged("I [MyLog]LoadAssembly Success"));
  EXPECT_TRUE(first.Logged(kStartupSound)) << first.err;
  // The load-over line must precede the sound; if it were missing, npos on the left would fail the
  // check.
  EXPECT_LT(first.err.find("I [MyLog]OnAudioLoadOver=========\n"), first.err.find(kStartupSound));
  EXPECT_TRUE(std::filesystem::exists(LocalBundle("hotfix")));
  EXPECT_TRUE(server.Log().empty());

  // The second run finds the unpacked bundles and never reads the archive.
  std::filesystem::remove(content.File("StreamingAssets.zip"));
  ExpectHandOff(Run());
  EXPECT_TRUE(server.Log().empty());
}

TEST_F(RoadEndToEndTest, ContentNetworkFirstRunFetchesTablesThenTheBundlesOfTheRoad) {
  Build();
  const auto run = RunOnNetwork();
  ExpectHandOff(run);
  EXPECT_TRUE(run.Logged(kStartupSound)) << run.err;
  auto seen = Requested();
  EXPECT_EQ(TakeRulesRequests(seen), 1);
  ASSERT_GE(seen.size(), 4u);
  EXPECT_TRUE(IsMinuteQuery(seen[0], "CDNABUpdateInfo.json")) << seen[0];
  EXPECT_TRUE(IsMinuteQuery(seen[1], "CDNABUpdateInfo.json")) << seen[1];
  EXPECT_TRUE(IsMinuteQuery(seen[2], "AssetbundleConfig.bytes")) << seen[2];
  EXPECT_TRUE(IsMinuteQuery(seen[3], "ABMD5.bytes")) << seen[3];
  const auto bundles = BundleRequests();
  EXPECT_EQ(std::set<std::string>(bundles.begin(), bundles.end()), RoadBundles());
  // The set above hides repeats, so the plain count catches a bundle fetched twice.
  EXPECT_EQ(bundles.size(), RoadBundles().size()) << "each bundle once";
  // The four table requests and the five bundles make nine, so an extra request of another kind
  // fails here.
  EXPECT_EQ(seen.size(), 4 + bundles.size()) << "bundles carry no query";
  for (const auto& bundle : RoadBundles()) EXPECT_EQ(ReadFile(LocalBundle(bundle)), files.at("bundles/" + bundle));

  // Second run: the saved bundles match the MD5 table; only the tables are fetched again.
  server.ClearLog();
  ExpectHandOff(RunOnNetwork());
  EXPECT_EQ(BundleRequests(), std::vector<std::string>{});
  auto again = Requested();
  EXPECT_EQ(TakeRulesRequests(again), 1);
  EXPECT_EQ(again.size(), 4u);
}

// Flips a single bit in the middle of the saved file. The length stays the same, so the change
// shows only in the content, and the other four bundles must not be fetched again.
TEST_F(RoadEndToEndTest, ATamperedLocalBundleAloneIsFetchedAgain) {
  Build();
  ExpectHandOff(RunOnNetwork());
  std::string saved = ReadFile(LocalBundle("protobytes"));
  saved[saved.size() / 2] = static_cast<char>(saved[saved.size() / 2] ^ 0x20);
  WriteFile(LocalBundle("protobytes"), saved);
  server.ClearLog();
  ExpectHandOff(RunOnNetwork());
  EXPECT_EQ(BundleRequests(), std::vector<std::string>{"protobytes"});
}

TEST_F(RoadEndToEndTest, UpdateInformationWithoutTheContentNetworkTablesTakesThemBuiltIn) {
  description.updateInfo.UseCDN = false;
  Build();
  ExpectHandOff(RunOnNetwork());
  // The two tables must not be requested with any query at all, so a prefix test is used instead
  // of IsMinuteQuery.
  for (const auto& request : Requested()) {
    EXPECT_FALSE(request.starts_with("AssetbundleConfig.bytes") || request.starts_with("ABMD5.bytes")) << request;
  }
  const auto bundles = BundleRequests();
  EXPECT_EQ(std::set<std::string>(bundles.begin(), bundles.end()), RoadBundles()) << "missing bundles still come from the network";
}

TEST_F(RoadEndToEndTest, HotFixModeUnpacksAndFetchesWhatTheNetworkHasNewer) {
  Build();
  // The archive of the first build is kept and put back after the second, which has the longer
  // database. The network is then newer than the archive in one bundle, protobytes, and that one
  // alone is fetched. ExpectHandOff checks the hash of the longer database, so a run on the
  // archive's older copy fails.
  const std::string archive = ReadFile(content.File("StreamingAssets.zip"));
  // The network has a newer database than the archive.
  Asset(kDatabasePath).bytes += "newer";
  Build();
  WriteFile(content.File("StreamingAssets.zip"), archive);
  ExpectHandOff(RunOnNetwork({"--mode", "2"}));
  EXPECT_EQ(BundleRequests(), std::vector<std::string>{"protobytes"});
  const auto seen = Requested();
  EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](const auto& r) { return IsMinuteQuery(r, "AssetbundleConfig.bytes"); }));
}

TEST_F(RoadEndToEndTest, ACatalogueThatFailsTwiceIsRetried) {
  Build();
  server.FailFirst(CataloguePath(), 2);
  const auto run = RunOnNetwork();
  ExpectHandOff(run);
  size_t errors = 0;
  for (size_t at = run.err.find("E [MyLog] LoadCDNConfigInfo Error "); at != std::string::npos;
       at = run.err.find("E [MyLog] LoadCDNConfigInfo Error ", at + 1)) {
    ++errors;
  }
  EXPECT_EQ(errors, 2u) << run.err;
  const auto log = server.LogFor(CataloguePath());
  // Two failures and the success after them.
  ASSERT_EQ(log.size(), 3u);
  // Three requests have two gaps, so 1.9 s asks for a pause averaging at least 0.95 s between
  // tries.
  EXPECT_GE(log[2].seconds - log[0].seconds, 1.9);
}

TEST_F(RoadEndToEndTest, AMissingImageIsLoggedAndTheHandOffStillHappens) {
  RemoveAsset("Assets/Configs/Assembly/libstdcxx.bytes");
  Build();
  const auto run = Run();
  ExpectHandOff(run);
  EXPECT_TRUE(run.Logged("I LoadMetadataForAOTAssembly: not found Assets :Assets/Configs/Assembly/libstdcxx.bytes"));
  EXPECT_TRUE(run.Logged("I LoadMetadataForAOTAssembly: ret:Assets/Configs/Assembly/libc.bytes"));
}

TEST_F(RoadEndToEndTest, WithoutTheAudioTableTheStartUpSoundIsSkippedAndTheHandOffStillHappens) {
  RemoveAsset("Assets/Configs/ProtoBytes/SystemFunctionConfigAudioConfig.bytes");
  Build();
  const auto run = Run();
  ExpectHandOff(run);
  EXPECT_TRUE(run.Logged("E [MyLog]LoadAudioConfig the audio table Assets/Configs/ProtoBytes/SystemFunctionConfigAudioConfig.bytes is missing"))
      << run.err;
  EXPECT_TRUE(run.Logged("W [MyLog]start-up sound 1001 not played: the audio table did not load")) << run.err;
  EXPECT_FALSE(run.Logged(kStartupSound));
}

// The header and the signature both use the same fresh key, so they agree with each other; the
// refusal has to come from the key itself not being accepted.
TEST_F(RoadEndToEndTest, AModuleSignedWithAnotherKeyIsRefused) {
  const auto stranger = runtime::hotrt::Ed25519PrivateKey::Generate();
  Asset(kModulePath).bytes = ResignedModule(ModuleHeader(stranger), stranger);
  Build();
  ExpectRefused(Run(), "key");
}

TEST_F(RoadEndToEndTest, AModuleForAnotherHostIsRefused) {
  const auto key = DevKey();
  auto header = ModuleHeader(key);
  // Changed before signing, so the signature covers the altered header and the ABI comparison is
  // what must refuse the module.
  header.host_abi = std::string(64, 'a');
  Asset(kModulePath).bytes = ResignedModule(header, key);
  Build();
  ExpectRefused(Run(), "ABI");
}

TEST_F(RoadEndToEndTest, ATamperedPayloadIsRefused) {
  std::string& module = Asset(kModulePath).bytes;
  // XOR with 1 is sure to change the byte, and the module is not signed again, so the signature no
  // longer fits the content.
  module[module.size() / 2] = static_cast<char>(module[module.size() / 2] ^ 0x01);
  Build();
  ExpectRefused(Run(), "signature");
}

TEST_F(RoadEndToEndTest, AMissingDatabaseStopsAfterCreatingThePanel) {
  RemoveAsset(kDatabasePath);
  Build();
  const auto run = Run();
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.Logged("E [MyLog]LoadHotConfig not found assets")) << run.err;
  EXPECT_FALSE(run.Logged("InitLoadingPanel"));
  EXPECT_NE(run.err.find("vostre: start-up stopped before the hand-off: the configuration database "
                         "Assets/Configs/ProtoBytes/ConfigDatabase.bytes is missing"),
            std::string::npos)
      << run.err;
}

// The platform's stream of a catalogue without its list, built in or served, stops the road at the
// catalogue with the reason, instead of going on with an empty table.
TEST_F(RoadEndToEndTest, ACatalogueWithoutItsListStopsTheRoad) {
  Build();
  const std::string noList = ReadFile(std::string(VOSTRE_NRBF_FIXTURES) + "/catalogue-nolist.bytes");
  // An empty fixture would exercise a different failure from a catalogue that lacks its list.
  ASSERT_FALSE(noList.empty());
  // Overwrites the built-in copy and the served copy, so both kinds of run below meet the same
  // bytes.
  WriteFile(content.File("Resources/AssetbundleConfig.bytes"), noList);
  WriteFile(cdn.File(description.appIdentifier + "/AssetbundleConfig.bytes"), noList);
  for (const auto& run : {Run(), RunOnNetwork()}) {
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.Logged("E [MyLog]InitResourceItems the bundle catalogue has no ABList, so it is treated as missing")) << run.err;
    EXPECT_FALSE(run.Logged("OnGetAssetBundle===="));
    EXPECT_NE(run.err.find("vostre: start-up stopped before the hand-off: the bundle catalogue has no ABList\n"), std::string::npos)
        << run.err;
  }
}

// A forced update on the content network: the update information comes before the (delayed)
// catalogue, so the app-update panel is up when the catalogue is in and the road ends there.
class ForcedUpdateEndToEndTest : public RoadEndToEndTest {
 protected:
  // The package is made first because its hash goes into the update information, which has to be
  // complete before Build(). The file itself is put into the server's folder afterwards. The
  // update's bundle code is one above the installed one, which makes it the newer version.
  void SetUp() override {
    RoadEndToEndTest::SetUp();
    description.updateInfo.UseMainUpdate = true;
    description.updateInfo.ForceUpdate = true;
    description.updateInfo.UpdateBundleCode = description.bundleCode + 1;
    package = PackageSignedBy(runtime::sdk::AppInstallTool::RunningSigner());
    description.updateInfo.UpdatePackageSha256 = Sha256Hex(package);
    Build();
    WriteFile(cdn.File(PackagePath().substr(1)), package);
    server.Delay(CataloguePath(), std::chrono::milliseconds(500));
  }

  // Makes a small zip with a manifest and a signer entry. SetUp() passes the running app's signer,
  // so the package names the same signer as the app it is to replace.
  static std::string PackageSignedBy(const std::string& signer) {
    engine::ZipArchiveWriter writer;
    writer.Add("AndroidManifest.xml", "<manifest/>");
    writer.Add(runtime::sdk::AppInstallTool::kSignerEntry, signer);
    return writer.Write();
  }
  std::string PackagePath() const {
    return "/" + description.appIdentifier + "/" + std::to_string(description.updateInfo.UpdateBundleCode) + ".apk";
  }
  // Holds for both tests below: the catalogue arrived, but the module, the panel hand-off and the
  // main scene did not follow. The exit status is left to the caller, because it is 1 when the
  // update waits for the player and 0 after a confirmed one.
  void ExpectPanelAndNoHandOff(const vostre::test::RoadOutcome& run) {
    EXPECT_TRUE(run.Logged("I  OpenUpdateData False UseMainUpdate True\n")) << run.err;
    EXPECT_TRUE(run.Logged("I [MyLog]OnGetAssetBundle====\n")) << run.err;
    EXPECT_FALSE(run.Logged("LoadAssembly Success"));
    EXPECT_FALSE(run.Logged("InitLoadingPanel"));
    EXPECT_FALSE(run.Logged("scene NewHotMain active"));
  }

  std::string package;
};

TEST_F(ForcedUpdateEndToEndTest, ThePanelEndsTheRoadBeforeTheHotUpdateCode) {
  const auto run = RunOnNetwork();
  EXPECT_EQ(run.status, 1);
  ExpectPanelAndNoHandOff(run);
  EXPECT_NE(run.err.find("vostre: start-up stopped before the hand-off: a forced app update is required (installed bundle code " +
                         std::to_string(description.bundleCode) + ")\n"),
            std::string::npos)
      << run.err;
  EXPECT_TRUE(server.LogFor(PackagePath()).empty()) << "nothing is downloaded before the player confirms";
}

// The exit status is 0 although no hand-off happens, since quitting for the installer is the
// expected end here.
TEST_F(ForcedUpdateEndToEndTest, AConfirmedUpdateDownloadsVerifiesAndInstallsThePackageThenTheAppQuits) {
  const auto run = RunOnNetwork({"--android", "--accept-update"});
  EXPECT_EQ(run.status, 0) << run.err;
  ExpectPanelAndNoHandOff(run);
  const std::string stored = data.File(std::to_string(description.updateInfo.UpdateBundleCode) + ".apk");
  EXPECT_EQ(server.LogFor(PackagePath()).size(), 1u);
  EXPECT_TRUE(run.Logged("I OnNewVersionClick " + server.Url(PackagePath()) + "\n")) << run.err;
  EXPECT_TRUE(run.Logged("I AndoridInstallApk\n")) << run.err;
  EXPECT_FALSE(run.Logged("AppUpdate error:")) << run.err;
  EXPECT_EQ(ReadFile(stored), package);
  EXPECT_NE(run.out.find("vostre: app package " + stored + " handed to the installer; the app quit for the update\n"), std::string::npos)
      << run.out;
}

TEST_F(RoadEndToEndTest, NoContentBuildIsNamed) {
  const auto run = Run({"--content", data.File("nothing")});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("vostre: no content build at " + data.File("nothing") + " (no Resources folder)"), std::string::npos) << run.err;
}

// Build() still makes the built-in content, so the test also shows that a run given an unreachable
// network does not fall back to it: it keeps waiting for the catalogue until the 2 s are over.
TEST_F(RoadEndToEndTest, AnUnreachableContentNetworkEndsAtTheTimeOut) {
  Build();
  const auto run = Run({"--cdn", "http://127.0.0.1:9/", "--timeout", "2"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("vostre: start-up did not complete within 2 s (waiting for the bundle catalogue)"), std::string::npos) << run.err;
}

}  // namespace
