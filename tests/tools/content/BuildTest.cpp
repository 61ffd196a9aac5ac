/*
 * Builds content into temporary folders and checks what lands on disk: the set of files, the
 * tables, the encrypted bundles, the archive, the resources, and what a failed build leaves
 * behind. The tests of the sample description run the tool's command line in process, then compare
 * a map of file name to bytes taken from the output folder. The tests with forty generated bundles
 * also drive the library directly: load the description, open an output folder, write with a given
 * number of workers, commit. An output folder that is not committed must leave nothing behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "assets/AES.h"
#include "assets/Crc32.h"
#include "assets/MD5Manager.h"
#include "assets/ZipWrapper.h"
#include "assets/VersionInfoSource.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SettingsAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/ZipArchiveReader.h"
#include "support/lang/ByteView.h"
#include "assets/tables/ABMD5.h"
#include "assets/tables/AssetBundleConfig.h"
#include "tests/fixtures/CapturedLog.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/tools/content/ContentToolRun.h"
#include "tools/content/ContentBuild.h"
#include "tools/content/ContentDescription.h"
#include "tools/content/DescriptionError.h"
#include "tools/content/OutputFolder.h"

namespace {

namespace fs = std::filesystem;
using vostre::test::RunContentTool;
using vostre::test::SampleDescription;
using vostre::test::TempFolder;

// The folder that mirrors the CDN. It ends with a slash, so file names are appended to it
// directly.
constexpr const char* kApp = "cdn/com.kelvora.sornelwicket.gp/";

// Names are relative to the root, so builds in different folders can be compared with ==, and the
// map keeps them sorted. Folders are not recorded, so an empty one goes unnoticed. A root that
// does not exist throws.
std::map<std::string, std::string> FilesUnder(const std::string& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    auto bytes = TempFolder::ReadBytes(entry.path().string());
    files[fs::relative(entry.path(), root).string()] = std::string(bytes.begin(), bytes.end());
  }
  return files;
}

// Each test gets its own fixture and so its own build; a test may change the output without
// disturbing another.
class SampleBuild : public testing::Test {
 protected:
  void SetUp() override {
    auto run = RunContentTool({"build", SampleDescription(), "--out", out});
    // A fatal failure here makes gtest skip the test body, so no test runs on an empty map.
    ASSERT_EQ(run.code, 0) << run.err;
    files = FilesUnder(out);
  }

  // The span owns nothing: it points into the string held by files and is good only while that
  // entry stays unchanged. A name that was not built throws from at().
  std::span<const uint8_t> Bytes(const std::string& name) const {
    const std::string& bytes = files.at(name);
    return support::lang::AsBytes(bytes);
  }

  // Must stay above out, whose initializer calls it: members are initialized in the order they are
  // declared.
  TempFolder folder;
  std::string out = folder.File("content");
  std::map<std::string, std::string> files;
};

TEST_F(SampleBuild, WritesEveryPartOfTheContent) {
  std::vector<std::string> names;
  // The map hands out its names already sorted, which is why the expected list is sorted before
  // the two are compared.
  for (const auto& [name, bytes] : files) names.push_back(name);
  const std::vector<std::string> bundles = {"aotmetadata", "audio", "configs", "hotfix", "protobytes", "ui_common", "ui_login", "ui_views"};
  std::vector<std::string> expected = {"ABMD5.bytes", "ABMD5.xml", "AssetbundleConfig.bytes", "AssetbundleConfig.xml",
                                       "Resources/ABMD5.bytes", "Resources/AppFlyerReportControl.bytes",
                                       "Resources/AppUpdatePanel.prefab", "Resources/AssetCryptoSettings.asset",
                                       "Resources/AssetbundleConfig.bytes", "Resources/GameErrorTipPanel.prefab",
                                       "Resources/NewHotMain.scene", "Resources/UILoading/UILoadingVIew.prefab",
                                       "Resources/VersionInfoAssets.asset", "StreamingAssets.zip"};
  // A bundle is written twice, once under bundles/ and once in the CDN folder. With eight bundles
  // that is 16 names, on top of the 14 above and the 3 CDN tables below: 33 files.
  for (const auto& b : bundles) {
    expected.push_back("bundles/" + b);
    expected.push_back(std::string(kApp) + "StreamingAssets/" + b);
  }
  for (const char* table : {"ABMD5.bytes", "AssetbundleConfig.bytes", "CDNABUpdateInfo.json"}) {
    expected.push_back(std::string(kApp) + table);
  }
  std::sort(expected.begin(), expected.end());
  // Comparing whole lists catches a file too many as well as one that is missing.
  EXPECT_EQ(names, expected);
  for (const auto& b : bundles) EXPECT_EQ(files.at("bundles/" + b), files.at(std::string(kApp) + "StreamingAssets/" + b));
  EXPECT_EQ(files.at("AssetbundleConfig.bytes"), files.at("Resources/AssetbundleConfig.bytes"));
  EXPECT_EQ(files.at("ABMD5.bytes"), files.at(std::string(kApp) + "ABMD5.bytes"));
  // A described resource is written as given, under its name with its type's extension.
  EXPECT_EQ(files.at("Resources/UILoading/UILoadingVIew.prefab"), R"({"name":"UILoadingVIew","components":[{"type":"RectTransform"},{"type":"Image"}],"children":[{"name":"Spinner"}]})");
}

// Guards against anything in the output that varies from run to run, such as a random IV, a clock
// time or the output folder's own path.
TEST_F(SampleBuild, TheSameDescriptionGivesTheSameBytes) {
  const std::string again = folder.File("again");
  ASSERT_EQ(RunContentTool({"build", SampleDescription(), "--out", again}).code, 0);
  EXPECT_EQ(FilesUnder(again), files);
  // Building over an earlier build replaces it.
  ASSERT_EQ(RunContentTool({"build", SampleDescription(), "--out", out}).code, 0);
  // A file left over from the earlier build would show up here as an extra entry.
  EXPECT_EQ(FilesUnder(out), files);
}

TEST_F(SampleBuild, CatalogueKeysEveryAssetWithItsBundleChain) {
  auto catalogue = assets::tables::ReadAssetBundleConfig(Bytes("AssetbundleConfig.bytes"));
  // Both the parse result and its list can be absent, and each is dereferenced below.
  ASSERT_TRUE(catalogue && catalogue->ABList);
  ASSERT_EQ(catalogue->ABList->size(), 18u);
  // The key is the CRC-32 of the asset's path, not of its content, so it changes when an asset is
  // moved but not when it is edited.
  for (const auto& entry : *catalogue->ABList) EXPECT_EQ(entry.Crc, Crc32::GetCrc32(entry.Path.value())) << *entry.Path;
  const auto& login = catalogue->ABList->at(4);
  EXPECT_EQ(login.Path, "Assets/Prefabs/UI/LoginView.prefab");
  EXPECT_EQ(login.ABName, "ui_login");
  EXPECT_EQ(login.AssetName, "LoginView");
  // The whole chain in load order. The ui_login bundle itself names only ui_common; configs is
  // there because ui_common needs it, and it comes first because it must be loaded first.
  EXPECT_EQ(login.ABDependences, (assets::tables::TextList{"configs", "ui_common"}));
}

TEST_F(SampleBuild, Md5TableListsTheStoredBundles) {
  auto table = assets::tables::ReadABMD5(Bytes("ABMD5.bytes"));
  ASSERT_TRUE(table && table->ABMD5List);
  EXPECT_EQ(table->Version, "1.0.0");
  ASSERT_EQ(table->ABMD5List->size(), 8u);
  // Digest and size are those of the stored file, after encryption, and not of the plain bundle
  // inside it. An entry whose bundle was not written throws from at().
  for (const auto& entry : *table->ABMD5List) {
    const std::string& stored = files.at("bundles/" + entry.Name.value());
    EXPECT_EQ(entry.Md5, BrimelFrame::ABFrame::MD5Manager::Md5(stored));
    // The table holds the size as a float, so the real size goes through the same conversion
    // first. A float holds whole numbers exactly up to 2^24 = 16777216; above that the two sides
    // still round alike.
    EXPECT_EQ(entry.Size, static_cast<float>(stored.size()));
  }
}

TEST_F(SampleBuild, StoredBundlesDecryptToLoadableBundles) {
  // Created before anything is loaded, so the check for an empty log at the end covers every step
  // between.
  vostre::test::CapturedLog log;
  const std::string path = out + "/bundles/ui_login";
  // The key comes from default settings, so this passes only while the sample is encrypted with
  // that default.
  auto plain = AES::AESFileByteDecrypt(path, BrimelFrame::ABFrame::AssetCryptoSettings{}.CommonKey);
  ASSERT_TRUE(plain);
  auto bundle = engine::AssetBundle::LoadFromMemory(support::lang::AsText(*plain));
  ASSERT_TRUE(bundle);
  // The bundle carries its direct dependencies only; the full chain stands in the catalogue.
  EXPECT_EQ(bundle->Dependencies(), std::vector<std::string>{"ui_common"});
  EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"LoginView", "LoginTips"}));
  auto tips = bundle->LoadAsset<engine::TextAsset>("LoginTips");
  ASSERT_TRUE(tips);
  // Text outside ASCII and the final line break must come back byte for byte from packing and
  // encryption.
  EXPECT_EQ(tips->Text(), "欢迎回来\nWelcome back\n");
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(SampleBuild, ArchiveHoldsTheBundlesUnderTheFolderName) {
  std::string error;
  auto archive = engine::ZipArchiveReader::ReadAll(files.at("StreamingAssets.zip"), error);
  ASSERT_TRUE(archive) << error;
  std::map<std::string, std::string> entries;
  // Entries with the same name would collapse into one here and make the count below too small.
  for (const auto& entry : archive->entries) entries[entry.name] = entry.bytes;
  EXPECT_EQ(entries.size(), 8u);
  EXPECT_EQ(entries.at("StreamingAssets/configs"), files.at("bundles/configs"));
  // Stored, not deflated a second time: each encrypted bundle stands in the archive as it is.
  for (const auto& [name, bytes] : entries) {
    EXPECT_NE(files.at("StreamingAssets.zip").find(bytes), std::string::npos) << name;
  }

  // The unpacking of load mode 2 gives back every bundle file.
  TempFolder unpacked;
  ASSERT_TRUE(ZipWrapper::UnzipFile(out + "/StreamingAssets.zip", unpacked.Path()));
  // The archive name loses its first folder to give the bundle's name: StreamingAssets/configs
  // becomes configs.
  for (const auto& [name, bytes] : entries) EXPECT_EQ(unpacked.Read(name), files.at("bundles/" + name.substr(name.find('/') + 1)));
}

TEST_F(SampleBuild, BuiltInResourcesLoadAsTheHostReadsThem) {
  vostre::test::CapturedLog log;
  // Must come before the first load, since resource names are looked up below this root.
  engine::Resources::SetRoot(out + "/Resources");
  engine::Ref<BrimelFrame::VersionInfo> version = BrimelFrame::VersionInfoSource::MVersionInfo();
  ASSERT_TRUE(version);
  EXPECT_EQ(version->BundleVersionCode, 100);
  EXPECT_EQ(version->Version, "1.0.0");
  // Null when the description has no entry for the platform the test runs on, hence the fatal
  // check before it is used.
  const BrimelFrame::VersionPlatformInfo* platform = version->GetCurPlatformInfo();
  ASSERT_NE(platform, nullptr);
  EXPECT_EQ(platform->CDNUrl, "http://127.0.0.1:8080/");
  EXPECT_EQ(platform->MAssetLoadModel, BrimelFrame::ABFrame::AssetLoadModel::Singleton);
  EXPECT_TRUE(platform->MEncrypted);
  // Resources are asked for without their extension; this name finds AssetbundleConfig.bytes.
  auto catalogue = engine::Resources::Load<engine::TextAsset>("AssetbundleConfig");
  ASSERT_TRUE(catalogue);
  EXPECT_EQ(catalogue->Bytes(), files.at("AssetbundleConfig.bytes"));
  EXPECT_TRUE(engine::Resources::Load<engine::SettingsAsset>("AssetCryptoSettings"));
  EXPECT_TRUE(log->Entries().empty());
}

TEST(ContentBuild, ABadDescriptionWritesNothing) {
  TempFolder folder;
  // Valid JSON that lacks the version, so it is the check of the fields that refuses it, not the
  // JSON parser.
  const std::string description = folder.Write("bad.json", R"({"appIdentifier": "a", "bundleCode": 1})");
  auto run = RunContentTool({"build", description, "--out", folder.File("out")});
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.err, "vostre-content: version: is missing\n");
  // Neither the output folder nor a staging folder beside it may appear.
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"bad.json"});
}

// The output folder is replaced as a whole, so a build refuses one that holds a file it would not
// have written itself. The test then checks that the file is still there.
TEST(ContentBuild, AnUnrelatedFolderIsNotReplaced) {
  TempFolder folder;
  folder.Write("notes.txt", "keep me");
  auto run = RunContentTool({"build", SampleDescription(), "--out", folder.Path()});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("holds notes.txt, which no content build writes"), std::string::npos) << run.err;
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"notes.txt"});
}

// A staging folder is named after the output folder and the process that fills it: .out.new-1
// belongs to process 1 building out. It may be removed only if it is for the same output and its
// process is gone. The three folders here cover a dead process, a live one, and a dead one of
// another output.
TEST(ContentBuild, StagingFoldersOfKilledBuildsAreRemoved) {
  TempFolder folder;
  // No process has this number; process 1 always runs.
  for (const char* staging : {".out.new-999999999", ".out.new-1", ".other.new-999999999"}) {
    std::filesystem::create_directories(folder.File(staging) + "/bundles");
    // A file inside makes sure that the removal handles a folder that is not empty.
    folder.Write(std::string(staging) + "/bundles/half", "half a build");
  }
  ASSERT_EQ(RunContentTool({"build", SampleDescription(), "--out", folder.File("out")}).code, 0);
  // Only .out.new-999999999 is gone. The one of process 1 may still be in use, and .other belongs
  // to a different output.
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{".other.new-999999999", ".out.new-1", "out"}));
}

TEST(ContentBuild, AnEarlierBuildSurvivesAFailedOne) {
  TempFolder folder;
  const std::string out = folder.File("out");
  ASSERT_EQ(RunContentTool({"build", SampleDescription(), "--out", out}).code, 0);
  const auto before = FilesUnder(out);
  const std::string bad = folder.Write("bad.json", "{}");
  EXPECT_EQ(RunContentTool({"build", bad, "--out", out}).code, 1);
  EXPECT_EQ(FilesUnder(out), before);
  // The failed build leaves no staging folder beside the good one.
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"bad.json", "out"}));
}

// Forty bundles whose names do not come in description order (the archive sorts them, the tables
// keep description order), with source files of many sizes, inline assets and dependencies.
class ManyBundles : public testing::Test {
 protected:
  // Must share no factor with 17 for the generated names to stay unique.
  static constexpr int kBundles = 40;

  void SetUp() override { WriteSources(); }

  // Kept apart from SetUp so that a test which deletes sources can put them back.
  void WriteSources() {
    std::filesystem::create_directories(sources.File("files"));
    nlohmann::ordered_json bundles = nlohmann::ordered_json::array();
    for (int i = 0; i < kBundles; ++i) {
      // 17 and 40 have no common factor, so every number from 0 to 39 comes up once, but out of
      // order: b0, b17, b34, b11 and so on.
      const std::string name = "b" + std::to_string((i * 17) % kBundles);
      // Sizes run from 1 byte to at most 60000: 1 for the first bundle, 7920 for the second, 15839
      // for the third. The added 1 keeps a source from being empty.
      std::string bytes(static_cast<size_t>((i * 7919) % 60000 + 1), '\0');
      // The index shifts the pattern, so the first byte equals i and no two bundles have the same
      // content; a mix-up between workers cannot go unseen.
      for (size_t k = 0; k < bytes.size(); ++k) bytes[k] = static_cast<char>((k * 31 + static_cast<size_t>(i)) % 251);
      sources.Write("files/" + name + ".bin", bytes);
      nlohmann::ordered_json bundle = {{"name", name}, {"dependencies", nlohmann::ordered_json::array()}};
      // Dependencies point only to earlier bundles, so they cannot form a cycle. The fourth
      // bundle, b11, depends on b34 and b0.
      if (i >= 1) bundle["dependencies"].push_back(bundles[i - 1]["name"]);
      if (i >= 3) bundle["dependencies"].push_back(bundles[i - 3]["name"]);
      bundle["assets"] = {{{"path", "Assets/Data/" + name + ".bin"}, {"name", "Data"}, {"type", "text"}, {"file", "files/" + name + ".bin"}},
                          {{"path", "Assets/Text/" + name + ".txt"}, {"name", "Note"}, {"type", "text"}, {"text", "note " + name}}};
      bundles.push_back(bundle);
    }
    json = {{"appIdentifier", "com.example.many"}, {"bundleCode", 3}, {"version", "2.0"},
            {"platforms", {{{"platform", "LinuxPlayer"}, {"cdnUrl", "http://h/"}}}}, {"bundles", bundles}};
  }

  std::string DescriptionFile(bool encrypted) {
    nlohmann::ordered_json description = json;
    description["encrypted"] = encrypted;
    // Written beside the files folder, as the source paths are relative to the description. Each
    // call overwrites the last one.
    return sources.Write("content.json", description.dump(2));
  }

  // A build through the content tool's own path: source files read by the workers, files streamed
  // into the staging folder.
  std::map<std::string, std::string> BuildWith(size_t workers, const std::string& description) {
    // The counter gives each build a fresh folder, so no result can come from an earlier one.
    const std::string out = outputs.File("out" + std::to_string(built++));
    {
      auto read = vostre::content::ContentDescription::Load(description, vostre::content::SourceFiles::ReadAtBuild);
      vostre::content::OutputFolder output(out);
      vostre::content::ContentBuild::Write(read, output, workers);
      // Commit puts the finished staging folder in the place of the output folder; without it the
      // build leaves nothing.
      output.Commit();
    }
    return FilesUnder(out);
  }

  // Sources and outputs are kept in separate folders, so a listing of outputs shows nothing but
  // builds and their leftovers.
  TempFolder sources;
  TempFolder outputs;
  nlohmann::ordered_json json;
  int built = 0;
};

TEST_F(ManyBundles, EveryFileIsTheSameWhateverTheNumberOfWorkers) {
  for (const bool encrypted : {true, false}) {
    const std::string description = DescriptionFile(encrypted);
    const auto oneWorker = BuildWith(1, description);
    // Each bundle is stored twice, and 12 files do not depend on the number of bundles: 2 * 40 +
    // 12 = 92, the count the tool prints below.
    ASSERT_EQ(oneWorker.size(), 2u * kBundles + 12u);
    // 64 is more workers than there are bundles, so some of them find no work.
    for (const size_t workers : {2u, 5u, 16u, 64u}) {
      const auto many = BuildWith(workers, description);
      ASSERT_EQ(many.size(), oneWorker.size()) << workers;
      // With equal counts and each name of the first build found in the second, the second cannot
      // hold an extra file. A mismatch prints the name and not both byte strings.
      for (const auto& [name, bytes] : oneWorker) EXPECT_TRUE(many.at(name) == bytes) << name << " with " << workers << " workers";
    }
    // The command line, the memory build of the tests and a description read whole agree too.
    const std::string out = outputs.File("tool");
    auto run = RunContentTool({"build", description, "--out", out});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "built 40 bundles, 92 files into " + out + "\n");
    EXPECT_TRUE(FilesUnder(out) == oneWorker);
    // The next round of the outer loop builds into the same name and should start without it.
    std::filesystem::remove_all(out);
    // Make returns the files as a map in memory, with no output folder, and Load without
    // ReadAtBuild has read the sources up front.
    EXPECT_TRUE(vostre::content::ContentBuild::Make(vostre::content::ContentDescription::Load(description), 7) == oneWorker);
  }
}

TEST_F(ManyBundles, AMissingSourceFailsWithTheFirstBundleInDescriptionOrder) {
  for (const size_t workers : {1u, 8u}) {
    // The previous round removed two of the files, and the description cannot be loaded without
    // them.
    WriteSources();
    const std::string description = DescriptionFile(true);
    auto read = vostre::content::ContentDescription::Load(description, vostre::content::SourceFiles::ReadAtBuild);
    // Gone after the description was read: found only when the workers reach them.
    std::filesystem::remove(read.bundles[29].assets[0].file);
    // Bundle 29 is missing as well. With several workers either one may be met first in time, so
    // the error has to be chosen by position in the description.
    std::filesystem::remove(read.bundles[11].assets[0].file);
    const std::string out = outputs.File("failed");
    try {
      vostre::content::OutputFolder output(out);
      vostre::content::ContentBuild::Write(read, output, workers);
      ADD_FAILURE() << "the build went through";
    } catch (const vostre::content::DescriptionError& e) {
      // Names bundle 11 for one worker and for eight; bundle 29 is not the one reported.
      EXPECT_EQ(std::string(e.what()).rfind("bundles[11].assets[0].file: cannot be read: ", 0), 0u) << e.what();
    }
    // The exception destroyed the output folder object without a commit, and that has to clear its
    // staging folder.
    EXPECT_EQ(outputs.Entries(), std::vector<std::string>{}) << "no staging folder is left behind";
  }
}

}  // namespace
