// The load-mode base against a loopback content network: addresses, the minute query, retries on
// the manual clock, the tables it fills, the MD5-checked local read and the saving of downloads.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/AES.h"
#include "assets/MD5Manager.h"
#include "assets/abframe/BaseABHelper.h"
#include "assets/abframe/BundleName.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetBundle.h"
#include "tools/content/writers/BundleWriter.h"
#include "engine/assets/Resources.h"
#include "engine/core/ControlCharacters.h"
#include "engine/core/Time.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestError.h"
#include "framework/MyDebuger.h"
#include "assets/tables/ABMD5.h"
#include "assets/tables/AssetBundleConfig.h"
#include "engine/tasks/Task.h"
#include "tests/fixtures/ContentServer.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/fixtures/WebPump.h"

namespace {

using BrimelFrame::ABFrame::AssetBundleConfig;
using BrimelFrame::ABFrame::BaseABHelper;
using BrimelFrame::ABFrame::BundleName;
using BrimelFrame::ABFrame::CDNABUpdateInfo;
using engine::LogChannel;
using assets::tables::ABMD5;
using assets::tables::ABMD5Base;
using engine::tasks::Task;
using vostre::test::ContentServer;
using vostre::test::StepUntil;
using vostre::test::TempFolder;
using vostre::test::TestWorld;

// Fills in the two load-mode calls with stubs that give nothing at once, so the tests can drive
// the base's own downloads, tables and file handling directly.
class TestHelper : public BaseABHelper {
 public:
  void LoadABConfig(ConfigCallback cb) override { cb(std::nullopt); }
  Task<engine::Ref<engine::AssetBundle>> LoadAssetBundle(std::string) override { co_return engine::Ref<engine::AssetBundle>(); }
};

// Built from an iterator pair, so zero bytes inside the binary table are kept.
std::string TableBytes(const ABMD5& table) {
  std::vector<uint8_t> bytes = assets::tables::WriteABMD5(table);
  return std::string(bytes.begin(), bytes.end());
}

std::string CatalogueBytes(const AssetBundleConfig& config) {
  std::vector<uint8_t> bytes = assets::tables::WriteAssetBundleConfig(config);
  return std::string(bytes.begin(), bytes.end());
}

// A real bundle with one text asset, so a local read can actually open it once the digest and
// encryption checks pass.
std::string BundleBytes() {
  engine::BundleWriter writer("ui");
  writer.AddAsset("Greeting", engine::AssetKind::Text, "hi");
  return writer.Write();
}

class BaseABHelperTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::SetRoot(resources.Path());
    engine::Application::SetPersistentDataPath(persistent.Path());
    // The identifier becomes a folder in the content addresses, which is why the served files
    // below lie under com.a.
    engine::Application::SetIdentifier("com.a");
    MyDebuger::InitLogger(LogLevel::All);
    using namespace std::chrono;
    // With no offset, the local minute is the one set on the next line, whatever the time zone of
    // the machine.
    world.world.clock().SetUtcOffset(seconds(0));
    // Seven minutes past the hour gives the query ?7 that the tests expect. The few seconds they
    // step never reach the next minute, so retries carry the same query.
    world.world.clock().SetWallClock(sys_days(year(2026) / 1 / 1) + hours(10) + minutes(7));
    std::filesystem::create_directories(cdn.File("com.a/StreamingAssets"));
  }

  // Writes one platform entry. The encrypted flag decides whether a stored bundle has to be an
  // encrypted file to be loaded.
  void WriteSettings(const std::string& cdnUrl, bool encrypted = true) {
    resources.Write("VersionInfoAssets.asset",
                    R"({"type": "BrimelFrame.VersionInfo", "value": {"PlatformInfos": [{"CDNUrl": ")" + cdnUrl +
                        R"(", "MRuntimePlatform": 13, "MEncrypted": )" + (encrypted ? "true" : "false") + "}]}}");
  }

  void Start(bool encrypted = true) {
    // The settings must be in place before InitUrl, which derives the addresses from them.
    WriteSettings(server.Url("/"), encrypted);
    helper.InitUrl();
  }

  // Steps the world until the task ends, so waits between retries are spent on the manual clock,
  // and then hands out the task's result.
  template <class T>
  T Run(Task<T> task) {
    EXPECT_TRUE(StepUntil(world, [&] { return task.IsCompleted(); }));
    return task.Result();
  }

  // Joins the error lines into one text, shown when a wait for expected messages runs out.
  std::string ErrorsJoined() const {
    std::string all;
    for (const auto& text : world.log->Texts(LogChannel::Error)) all += text + "\n";
    return all;
  }

  TempFolder resources;
  TempFolder persistent;
  TempFolder cdn;
  // Initialised from the folder above, so it must stay declared after cdn; it is then also
  // destroyed before that folder.
  ContentServer server{cdn.Path()};
  TestWorld world;
  // Declared last and therefore destroyed first, while the world and the server its requests use
  // still exist.
  TestHelper helper;
};

struct AddressCase {
  std::string cdnUrl;
  std::string identifier;
  std::string folder;
};

TEST_F(BaseABHelperTest, AddressesFollowTheIdentifier) {
  for (const AddressCase& c : {AddressCase{"http://h/", "com.a", "http://h/com.a/"}, AddressCase{"http://h/", "", "http://h/"}}) {
    engine::Application::SetIdentifier(c.identifier);
    WriteSettings(c.cdnUrl);
    engine::Resources::SetRoot(resources.Path());
    TestHelper fresh;
    fresh.InitUrl();
    EXPECT_EQ(fresh.MMyCdnUrl(), c.folder);
    EXPECT_EQ(fresh.MCdnSteamingPath(), c.folder + "StreamingAssets/");
    EXPECT_EQ(fresh.MAbMd5CdnUrl(), c.folder + "ABMD5.bytes");
    EXPECT_EQ(fresh.MABConfigCdnUrl(), c.folder + "AssetbundleConfig.bytes");
    // The local folder is the same in both cases: the identifier does not enter it.
    EXPECT_EQ(fresh.MLocalAssetBundlePath, persistent.Path() + "/StreamingAssets/");
  }
}

TEST_F(BaseABHelperTest, TheUpdateInformationIsMappedWithTheMinuteQuery) {
  cdn.Write("com.a/CDNABUpdateInfo.json", R"({"UseCDN": true, "UpdateBundleCode": 5})");
  Start();
  std::optional<CDNABUpdateInfo> info = Run(helper.GetUseCDNConfig());
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->UseCDN);
  EXPECT_EQ(info->UpdateBundleCode, 5);
  EXPECT_FALSE(helper.MUpdateInfo);  // the base does not keep it
  auto requests = server.LogFor("/com.a/CDNABUpdateInfo.json");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].query, "7");
  EXPECT_TRUE(world.log->Contains(LogChannel::Info, "[MyLog]GetUseCDNConfig"));

  // Information already held in the member is returned as it is. The result equals the default
  // value, not the served one, and the server still counts a single request.
  helper.MUpdateInfo = CDNABUpdateInfo{};
  EXPECT_EQ(Run(helper.GetUseCDNConfig()), CDNABUpdateInfo{});
  EXPECT_EQ(server.LogFor("/com.a/CDNABUpdateInfo.json").size(), 1u);
}

TEST_F(BaseABHelperTest, UpdateInformationFailuresAreRetriedEverySecond) {
  cdn.Write("com.a/CDNABUpdateInfo.json", R"({"OpenLog": false})");
  // The first two requests are answered with status 500, so the third is the one that succeeds.
  server.FailFirst("/com.a/CDNABUpdateInfo.json", 2, 500);
  Start();
  const std::string url = server.Url("/com.a/CDNABUpdateInfo.json?7");
  Task<std::optional<CDNABUpdateInfo>> task = helper.GetUseCDNConfig();
  std::vector<float> sentAt;
  ASSERT_TRUE(StepUntil(world, [&] {
    // Runs on each step and notes the time when the server's log has grown. A request may be
    // noticed slightly late, hence the upper bound of 1.5 seconds on a one-second wait.
    if (server.LogFor("/com.a/CDNABUpdateInfo.json").size() > sentAt.size()) sentAt.push_back(engine::Time::time());
    return task.IsCompleted();
  }));
  ASSERT_TRUE(task.Result());
  EXPECT_FALSE(task.Result()->OpenLog);
  ASSERT_EQ(sentAt.size(), 3u);
  for (size_t i = 1; i < sentAt.size(); ++i) {
    EXPECT_GE(sentAt[i] - sentAt[i - 1], 1.0f);
    EXPECT_LT(sentAt[i] - sentAt[i - 1], 1.5f);
  }
  auto errors = world.log->Texts(LogChannel::Error);
  // Three requests but two errors: the successful one logs none.
  ASSERT_EQ(errors.size(), 2u);
  // Searching backwards from position 0 can match only at the start, so this checks the prefix and
  // leaves the rest of the message open.
  for (const auto& text : errors) EXPECT_EQ(text.rfind("[MyLog]" + url + " error ", 0), 0u) << text;
}

TEST_F(BaseABHelperTest, AnUpdateInformationThatIsNoObjectIsFetchedAgain) {
  // Valid JSON, but an array; it counts as a failed fetch although the request itself succeeded.
  cdn.Write("com.a/CDNABUpdateInfo.json", "[]");
  Start();
  Task<std::optional<CDNABUpdateInfo>> task = helper.GetUseCDNConfig();
  // The file is corrected only after the first error is logged, so the first reply is certain to
  // have been the bad one.
  ASSERT_TRUE(StepUntil(world, [&] { return !world.log->Texts(LogChannel::Error).empty(); }));
  EXPECT_EQ(world.log->Texts(LogChannel::Error)[0], "[MyLog]" + server.Url("/com.a/CDNABUpdateInfo.json?7") + " error json str []");
  // An empty object is enough: members that are not present do not make the information invalid.
  cdn.Write("com.a/CDNABUpdateInfo.json", "{}");
  ASSERT_TRUE(Run(std::move(task)));
  EXPECT_EQ(server.LogFor("/com.a/CDNABUpdateInfo.json").size(), 2u);
}

// The reply's text is the server's: a newline in it cannot start a log line of its own, nor does a
// terminal escape reach the log unescaped.
TEST_F(BaseABHelperTest, AnUpdateInformationThatIsNoObjectIsLoggedEscaped) {
  server.Answer("/com.a/CDNABUpdateInfo.json", "[\"\n\"]\nE [MyLog]forged\x1b[2J");
  Start();
  Task<std::optional<CDNABUpdateInfo>> task = helper.GetUseCDNConfig();
  ASSERT_TRUE(StepUntil(world, [&] { return !world.log->Texts(LogChannel::Error).empty(); }));
  // The newline byte becomes the four characters \x0A and the escape byte becomes \x1B, while
  // quotes and brackets stay as they are, so the whole reply fits in one log line.
  EXPECT_EQ(world.log->Texts(LogChannel::Error)[0], "[MyLog]" + server.Url("/com.a/CDNABUpdateInfo.json?7") +
                                                        " error json str [\"\\x0A\"]\\x0AE [MyLog]forged\\x1B[2J");
  for (const std::string& text : world.log->Texts()) EXPECT_FALSE(engine::HasControlCharacter(text)) << text;
}

TEST_F(BaseABHelperTest, AnOutOfRangeMemberIsReadOnceWithAWarning) {
  // 1e400 lies beyond the range of a double, which ends near 1.8e308. The member keeps its default
  // of 1 and the others are still read.
  cdn.Write("com.a/CDNABUpdateInfo.json", R"({"VersionCode": 1e400, "UseCDN": true})");
  Start();
  std::optional<CDNABUpdateInfo> info = Run(helper.GetUseCDNConfig());
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->UseCDN);
  EXPECT_EQ(info->VersionCode, 1);
  // Not treated as a failed fetch: there is no error line and no second request.
  EXPECT_EQ(server.LogFor("/com.a/CDNABUpdateInfo.json").size(), 1u);
  EXPECT_TRUE(world.log->Contains(LogChannel::Warning, "[MyLog]CDNABUpdateInfo member VersionCode is out of range; keeping its default"));
  EXPECT_TRUE(world.log->Texts(LogChannel::Error).empty());
}

TEST_F(BaseABHelperTest, TheMd5TableFillsTheMapWithLaterEntriesWinning) {
  cdn.Write("com.a/ABMD5.bytes", TableBytes(ABMD5{"v9", std::vector<ABMD5Base>{{"a", "1", 1}, {"b", "2", 1}, {"a", "3", 1}}}));
  Start();
  Run(helper.GetABMD5Info());
  EXPECT_EQ(helper.ABMD5Version(), "v9");
  // The table lists a twice, first with 1 and then with 3; filling the map in list order leaves 3.
  EXPECT_EQ(helper.MABMd5DicInfo, (std::map<std::string, std::string>{{"a", "3"}, {"b", "2"}}));
  auto requests = server.LogFor("/com.a/ABMD5.bytes");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].query, "7");

  Run(helper.GetABMD5Info());  // a filled map is not fetched again
  EXPECT_EQ(server.LogFor("/com.a/ABMD5.bytes").size(), 1u);
}

TEST_F(BaseABHelperTest, AnUnreadableMd5TableIsFetchedAgainAfterASecond) {
  // The request succeeds but the body is no table, so a parsing failure has to lead to the same
  // retry as a failed request.
  cdn.Write("com.a/ABMD5.bytes", "<html>busy</html>");
  Start();
  Task<void> task = helper.GetABMD5Info();
  ASSERT_TRUE(StepUntil(world, [&] { return !world.log->Texts(LogChannel::Error).empty(); }));
  std::string error = world.log->Texts(LogChannel::Error)[0];
  EXPECT_EQ(error.rfind("[MyLog] GetABMDInfo Error ", 0), 0u) << error;
  EXPECT_TRUE(error.ends_with(" url " + server.Url("/com.a/ABMD5.bytes?7"))) << error;
  // Taken once the error is visible, so the difference measured below covers the wait before the
  // next request.
  float failedAt = engine::Time::time();
  cdn.Write("com.a/ABMD5.bytes", TableBytes(ABMD5{"v1", std::vector<ABMD5Base>{{"a", "1", 1}}}));
  Run(std::move(task));
  EXPECT_GE(engine::Time::time() - failedAt, 1.0f);
  EXPECT_EQ(helper.MABMd5DicInfo.at("a"), "1");
}

TEST_F(BaseABHelperTest, TheCatalogueOfTheRetryIsReturned) {
  AssetBundleConfig config{std::vector<assets::tables::ABBase>{{"Assets/a.prefab", 7, "ui", "a.prefab", std::nullopt}}};
  cdn.Write("com.a/AssetbundleConfig.bytes", CatalogueBytes(config));
  server.FailFirst("/com.a/AssetbundleConfig.bytes", 1, 500);
  Start();
  std::optional<AssetBundleConfig> read = Run(helper.GetAssetBundleConfigByCDN());
  // The call that met the failure hands back what its retry read, and the member keeps the same
  // catalogue.
  EXPECT_EQ(read, config);
  EXPECT_EQ(helper._assetBundleConfig, config);
  auto requests = server.LogFor("/com.a/AssetbundleConfig.bytes");
  ASSERT_EQ(requests.size(), 2u);
  // The retry carries the minute query too, not just the first request.
  EXPECT_EQ(requests[1].query, "7");
  auto errors = world.log->Texts(LogChannel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("[MyLog] LoadCDNConfigInfo Error ", 0), 0u) << errors[0];
}

TEST_F(BaseABHelperTest, AFailedCatalogueGivesNoneOnceTheAppStopped) {
  server.FailFirst("/com.a/AssetbundleConfig.bytes", 1, 500);
  Start();
  Task<std::optional<AssetBundleConfig>> task = helper.GetAssetBundleConfigByCDN();
  // The application stops after the read was started but before its failure is handled. The
  // failure then ends the task with no value instead of leading to a retry, so the server sees one
  // request.
  engine::Application::SetIsPlaying(false);
  EXPECT_FALSE(Run(std::move(task)));
  EXPECT_EQ(server.LogFor("/com.a/AssetbundleConfig.bytes").size(), 1u);
}

// A reply without end, past what each read may keep, fails like any failed request and is fetched
// again a second later; once the server behaves, every read completes.
TEST_F(BaseABHelperTest, EndlessRepliesFailAndAreFetchedAgain) {
  cdn.Write("com.a/CDNABUpdateInfo.json", R"({"UseCDN": true})");
  AssetBundleConfig config{std::vector<assets::tables::ABBase>{{"Assets/a.prefab", 7, "ui", "a.prefab", std::nullopt}}};
  cdn.Write("com.a/AssetbundleConfig.bytes", CatalogueBytes(config));
  cdn.Write("com.a/ABMD5.bytes", TableBytes(ABMD5{"v1", std::vector<ABMD5Base>{{"ui", "1", 1}}}));
  // The files written above are good but stay hidden behind endless replies until the faults are
  // cleared.
  for (const char* file : {"CDNABUpdateInfo.json", "AssetbundleConfig.bytes", "ABMD5.bytes"}) server.Endless(std::string("/com.a/") + file);
  Start();
  // Lowers the limit shared by the two table reads to 262144 bytes, the number in their messages.
  // The update information keeps its own limit of 65536. This has to be set before the reads
  // start.
  helper.replyLimits.table = 256 * 1024;
  Task<std::optional<CDNABUpdateInfo>> info = helper.GetUseCDNConfig();
  Task<std::optional<AssetBundleConfig>> catalogue = helper.GetAssetBundleConfigByCDN();
  Task<void> md5 = helper.GetABMD5Info();

  // The bracketed part of a message names host, port and path without the minute query; the full
  // address with its query is logged separately where it appears.
  const auto where = [&](const std::string& file) { return " (127.0.0.1:" + std::to_string(server.port()) + "/com.a/" + file + ")"; };
  const std::vector<std::string> expected = {
      "[MyLog]" + server.Url("/com.a/CDNABUpdateInfo.json?7") + " error Reply too large: over 65536 bytes" + where("CDNABUpdateInfo.json"),
      "[MyLog] LoadCDNConfigInfo Error Reply too large: over 262144 bytes" + where("AssetbundleConfig.bytes"),
      "[MyLog] GetABMDInfo Error Reply too large: over 262144 bytes" + where("ABMD5.bytes") + " url " + server.Url("/com.a/ABMD5.bytes?7"),
  };
  ASSERT_TRUE(StepUntil(world, [&] {
    return std::all_of(expected.begin(), expected.end(), [&](const std::string& line) { return world.log->Contains(LogChannel::Error, line); });
  })) << ErrorsJoined();
  // An oversized reply is logged but ends none of the three tasks; they are waiting to try again.
  EXPECT_FALSE(info.IsCompleted() || catalogue.IsCompleted() || md5.IsCompleted());

  server.ClearFaults();
  ASSERT_TRUE(StepUntil(world, [&] { return info.IsCompleted() && catalogue.IsCompleted() && md5.IsCompleted(); }));
  ASSERT_TRUE(info.Result());
  EXPECT_TRUE(info.Result()->UseCDN);
  EXPECT_EQ(catalogue.Result(), config);
  EXPECT_EQ(helper.MABMd5DicInfo.at("ui"), "1");
}

TEST_F(BaseABHelperTest, BuiltInTablesAreRead) {
  resources.Write("ABMD5.bytes", TableBytes(ABMD5{"v2", std::vector<ABMD5Base>{{"ui", "x", 1}}}));
  // A list that is present but empty, which must come back equal and not as a missing list.
  AssetBundleConfig config{std::vector<assets::tables::ABBase>{}};
  resources.Write("AssetbundleConfig.bytes", CatalogueBytes(config));
  Start();
  // Reads the built-in table directly, with no task to step, while the built-in catalogue below is
  // read through one.
  helper.GetABMD5InfoByLocal();
  EXPECT_EQ(helper.ABMD5Version(), "v2");
  EXPECT_EQ(helper.MABMd5DicInfo.at("ui"), "x");
  EXPECT_EQ(Run(helper.GetAssetBundleConfigByLocal()), config);
}

// No ABMD5.bytes is written to the resources. The missing table raises instead of leaving an empty
// map that would look like a valid result.
TEST_F(BaseABHelperTest, AMissingBuiltInMd5TableRaises) {
  Start();
  EXPECT_THROW(helper.GetABMD5InfoByLocal(), support::lang::NullReferenceError);
}

TEST_F(BaseABHelperTest, ProgressClimbsToNineTenthsUntilBothTablesAreIn) {
  Start();
  EXPECT_FLOAT_EQ(helper.GetLoadABConfigProgress(), 0.0f);
  // 67 small steps add up to 1.05 seconds and give 0.45, half of the ceiling. At that pace 0.9 is
  // reached after 2.1 seconds.
  world.Step(67, 1.05f / 67);
  EXPECT_NEAR(helper.GetLoadABConfigProgress(), 0.45f, 1e-4f);
  // The time is now 3.05 seconds, well past that point, and the value holds at 0.9.
  world.Step(2, 1.0f);
  EXPECT_FLOAT_EQ(helper.GetLoadABConfigProgress(), 0.9f);
  // One table alone does not lift the ceiling. Progress reaches 1 only when the catalogue is set
  // and the digest map has an entry.
  helper._assetBundleConfig = AssetBundleConfig{};
  EXPECT_FLOAT_EQ(helper.GetLoadABConfigProgress(), 0.9f);
  helper.MABMd5DicInfo["ui"] = "x";
  EXPECT_FLOAT_EQ(helper.GetLoadABConfigProgress(), 1.0f);
}

// One local bundle file per case, checked against the MD5 table.
struct LocalCase {
  const char* name;
  // The defaults describe a file that is good in every respect, so each failing case below changes
  // just one trait.
  bool write = true;
  bool listed = true;
  bool wrongMd5 = false;
  bool upperMd5 = false;
  bool encryptFile = true;
  bool encryptedSetting = true;
  // False by default: only the case with nothing wrong sets it.
  bool loads = false;
};

TEST_F(BaseABHelperTest, ALocalBundleIsUsedOnlyWhenItsMd5Matches) {
  const std::vector<LocalCase> cases = {
      {.name = "missing file", .write = false},
      {.name = "name not in map", .listed = false},
      {.name = "md5 mismatch", .wrongMd5 = true},
      {.name = "table md5 in upper case", .upperMd5 = true},
      {.name = "plain file while encrypted", .encryptFile = false},
      {.name = "encrypted and good", .loads = true},
  };
  Start();
  std::filesystem::create_directories(helper.MLocalAssetBundlePath);
  for (const LocalCase& c : cases) {
    std::string path = helper.MLocalAssetBundlePath + "ui";
    // The file and the map are cleared for each case, so nothing left by the previous one can make
    // a bundle load.
    std::filesystem::remove(path);
    helper.MABMd5DicInfo.clear();
    if (c.write) {
      persistent.Write("StreamingAssets/ui", BundleBytes());
      // Encrypts in place before the digest is taken below, because the table's digest covers the
      // file as stored, not its decrypted content.
      if (c.encryptFile) AES::AESFileEncrypt(path, AES::Settings().CommonKey);
    }
    std::string md5 = BrimelFrame::ABFrame::MD5Manager::Instance()->BuildFileMd5(path);
    // Has the length of a digest but does not match the file.
    if (c.wrongMd5) md5 = std::string(32, '0');
    // The same digest in other letters: the local check compares the text exactly and refuses it.
    if (c.upperMd5) std::transform(md5.begin(), md5.end(), md5.begin(), ::toupper);
    if (c.listed) helper.MABMd5DicInfo["ui"] = md5;
    world.log->Clear();
    EXPECT_EQ(static_cast<bool>(helper.GetLocalAssetBundle("ui")), c.loads) << c.name;
    // This file's digest does match; it is turned away because it is not encrypted, and the
    // warning says so.
    if (c.write && !c.encryptFile) {
      EXPECT_TRUE(world.log->Contains(LogChannel::Warning, "文件 " + path + "未加密 ")) << c.name;
    }
  }
}

TEST_F(BaseABHelperTest, APlainBundleLoadsWhenStorageIsNotEncrypted) {
  // With encryption off in the settings, the same kind of plain file that was refused above is
  // loaded.
  Start(false);
  std::filesystem::create_directories(persistent.File("StreamingAssets"));
  std::string path = persistent.Write("StreamingAssets/ui", BundleBytes());
  helper.MABMd5DicInfo["ui"] = BrimelFrame::ABFrame::MD5Manager::Instance()->BuildFileMd5(path);
  EXPECT_TRUE(helper.GetLocalAssetBundle("ui"));
}

// Fetches a served file into a finished request.
class SavedDownloads : public BaseABHelperTest {
 protected:
  // SaveBundleToLocal works on a request that has already finished, so the sending is stepped to
  // its end before the request is handed over.
  engine::WebRequest Fetch(const std::string& file) {
    engine::WebRequest request = engine::WebRequest::Get(server.Url("/com.a/StreamingAssets/" + file));
    Task<void> sent = request.SendWebRequest();
    EXPECT_TRUE(StepUntil(world, [&] { return sent.IsCompleted(); }));
    return request;
  }
};

TEST_F(SavedDownloads, AGoodDownloadIsStoredAndLoaded) {
  cdn.Write("com.a/StreamingAssets/ui", BundleBytes());
  // The served file itself is encrypted, so the bytes downloaded, the bytes stored and the bytes
  // digested are the same and one table entry fits both the download check and the local check.
  AES::AESFileEncrypt(cdn.File("com.a/StreamingAssets/ui"), AES::Settings().CommonKey);
  Start();
  helper.MABMd5DicInfo["ui"] = BrimelFrame::ABFrame::MD5Manager::Instance()->BuildFileMd5(cdn.File("com.a/StreamingAssets/ui"));
  engine::WebRequest request = Fetch("ui");
  // Nothing in this test creates the bundle folder, unlike the local-read tests above.
  EXPECT_TRUE(helper.SaveBundleToLocal(request, "ui"));
  EXPECT_TRUE(world.log->Contains(LogChannel::Info, "[MyLog]" + helper.MLocalAssetBundlePath + "uiLoadOver"));
  EXPECT_TRUE(helper.GetLocalAssetBundle("ui"));
}

TEST_F(SavedDownloads, ADownloadThatDiffersFromTheTableIsAFailedRequestAndWritesNothing) {
  cdn.Write("com.a/StreamingAssets/ui", BundleBytes());
  Start();
  // The download itself succeeds; only the table entry disagrees with it.
  helper.MABMd5DicInfo["ui"] = std::string(32, '0');
  engine::WebRequest request = Fetch("ui");
  // Raised as a request error, so a mismatch can be handled like a failed request.
  EXPECT_THROW(helper.SaveBundleToLocal(request, "ui"), engine::WebRequestError);
  // The digest has to be checked before anything is written, or a bad file would remain under the
  // bundle's name.
  EXPECT_FALSE(std::filesystem::exists(helper.MLocalAssetBundlePath + "ui"));
}

// The local check compares digests exactly; the download check does not, so a table written with
// upper-case digests still has its bundles downloaded and used.
TEST_F(SavedDownloads, AnUpperCaseTableDigestAcceptsTheDownload) {
  cdn.Write("com.a/StreamingAssets/ui", BundleBytes());
  AES::AESFileEncrypt(cdn.File("com.a/StreamingAssets/ui"), AES::Settings().CommonKey);
  Start();
  std::string md5 = BrimelFrame::ABFrame::MD5Manager::Instance()->BuildFileMd5(cdn.File("com.a/StreamingAssets/ui"));
  std::transform(md5.begin(), md5.end(), md5.begin(), ::toupper);
  helper.MABMd5DicInfo["ui"] = md5;
  engine::WebRequest request = Fetch("ui");
  EXPECT_TRUE(helper.SaveBundleToLocal(request, "ui"));
  EXPECT_TRUE(std::filesystem::exists(helper.MLocalAssetBundlePath + "ui"));
  // The file was stored, yet the exact local comparison of upper case with lower case refuses to
  // load it.
  EXPECT_FALSE(helper.GetLocalAssetBundle("ui"));
}

TEST_F(SavedDownloads, AnUnsafeNameWritesNothingOutsideTheFolder) {
  cdn.Write("com.a/StreamingAssets/ui", BundleBytes());
  Start();
  // A good, finished download, so the name is the only possible reason for the refusals below.
  engine::WebRequest request = Fetch("ui");
  EXPECT_FALSE(helper.SaveBundleToLocal(request, "../evil"));
  EXPECT_FALSE(helper.GetLocalAssetBundle("../evil"));
  // From inside the bundle folder, ../evil would land here, one level up in the persistent folder.
  EXPECT_FALSE(std::filesystem::exists(persistent.File("evil")));
  EXPECT_TRUE(world.log->Contains(LogChannel::Error, "[MyLog]bundle name rejected ../evil"));
  EXPECT_FALSE(helper.CdnBundleUrl("../evil"));
  // A name that passes gets an address: the slash stays a separator and the space becomes %20.
  EXPECT_EQ(helper.CdnBundleUrl("ui/a b"), server.Url("/com.a/StreamingAssets/ui/a%20b"));
}

// Names that pass the safety rules but that the file system cannot hold in the bundle folder are
// rejected like unsafe ones, and a save under one writes nothing and raises nothing.
TEST_F(SavedDownloads, NamesTheFileSystemCannotHoldAreNotStorable) {
  cdn.Write("com.a/StreamingAssets/ui", BundleBytes());
  Start();
  // Occupies two names in advance: folder cannot be stored as a file because it is a directory,
  // and file/ui cannot be stored because file is not one.
  std::filesystem::create_directories(helper.MLocalAssetBundlePath + "folder");
  persistent.Write("StreamingAssets/file", "x");
  struct Case {
    std::string name;
    bool storable;
  };
  // Each part is short, but the whole grows to 5000 characters plus the final two, beyond the
  // usual path limit of 4096. This tests the total length, while the name of 300 characters tests
  // the length of a single part.
  std::string longPath;
  while (longPath.size() < 5000) longPath += "segment/";
  longPath += "ui";
  const std::vector<Case> cases = {
      {"ui", true},
      {"folder/ui", true},
      {"file", true},
      {std::string(255, 'a'), true},
      {std::string(300, 'a'), false},
      {longPath, false},
      {"file/ui", false},
      {"folder", false},
  };
  engine::WebRequest request = Fetch("ui");
  for (const Case& c : cases) {
    // On failure the length and the first 20 characters are printed, since the longest name would
    // flood the output.
    EXPECT_EQ(helper.IsStorableName(c.name), c.storable) << c.name.size() << " " << c.name.substr(0, 20);
    if (c.storable) continue;
    world.log->Clear();
    EXPECT_FALSE(helper.SaveBundleToLocal(request, c.name));
    EXPECT_FALSE(helper.GetLocalAssetBundle(c.name));
    // Exactly two lines, one from the refused save and one from the refused read.
    EXPECT_EQ(world.log->Texts(LogChannel::Error), std::vector<std::string>(2, "[MyLog]bundle name rejected " + c.name));
  }
  // The attempt to save under file/ui must not have replaced or altered the file in its way.
  EXPECT_EQ(persistent.Read("StreamingAssets/file"), "x");
}

TEST(BundleNameTest, OnlyPlainRelativeNamesAreSafe) {
  for (const char* name : {"ui", "ui/panel.ab", "a-b_c.d~e"}) EXPECT_TRUE(BundleName::IsSafe(name)) << name;
  for (const char* name : {"", "/abs", "../evil", "a/../b", "a//b", "./a", "a/", "a\\b", "c:x"})
    EXPECT_FALSE(BundleName::IsSafe(name)) << name;
  // The explicit length of 3 keeps the zero byte in the string; without it the text would end
  // there and be just a.
  EXPECT_FALSE(BundleName::IsSafe(std::string("a\0b", 3)));
  // The limit of 255 applies to each part, not to the whole name: this one has 258 characters and
  // passes, while a part of 256 fails even in the middle.
  EXPECT_TRUE(BundleName::IsSafe("ui/" + std::string(255, 'a')));
  EXPECT_FALSE(BundleName::IsSafe("ui/" + std::string(256, 'a') + "/x"));
  // Control characters are refused wherever they stand, including delete and the two-byte UTF-8
  // form of U+009B, which a check for bytes below 0x20 would miss.
  for (const char* name : {"a\nE [MyLog]forged", "ui/\x1b[2J", "tab\t", "del\x7f", "csi\xc2\x9b"})
    EXPECT_FALSE(BundleName::IsSafe(name)) << name;
  EXPECT_EQ(BundleName::UrlEncoded("ui/panel.ab"), "ui/panel.ab");
  // Left as they are, ? and # would start a query or a fragment, and a bare % would be read as the
  // start of an escape.
  EXPECT_EQ(BundleName::UrlEncoded("a b?#%"), "a%20b%3F%23%25");
}

}  // namespace
