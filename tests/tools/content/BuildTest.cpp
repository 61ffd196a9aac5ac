#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "assets/AES.h"
#include "assets/Crc32.h"
#include "assets/MD5Manager.h"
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

namespace {

namespace fs = std::filesystem;
using vostre::test::RunContentTool;
using vostre::test::SampleDescription;
using vostre::test::TempFolder;

constexpr const char* kApp = "cdn/com.kelvora.sornelwicket.gp/";

std::map<std::string, std::string> FilesUnder(const std::string& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    auto bytes = TempFolder::ReadBytes(entry.path().string());
    files[fs::relative(entry.path(), root).string()] = std::string(bytes.begin(), bytes.end());
  }
  return files;
}

class SampleBuild : public testing::Test {
 protected:
  void SetUp() override {
    auto run = RunContentTool({"build", SampleDescription(), "--out", out});
    ASSERT_EQ(run.code, 0) << run.err;
    files = FilesUnder(out);
  }

  std::span<const uint8_t> Bytes(const std::string& name) const {
    const std::string& bytes = files.at(name);
    return support::lang::AsBytes(bytes);
  }

  TempFolder folder;
  std::string out = folder.File("content");
  std::map<std::string, std::string> files;
};

TEST_F(SampleBuild, WritesEveryPartOfTheContent) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : files) names.push_back(name);
  const std::vector<std::string> bundles = {"aotmetadata", "configs", "hotfix", "protobytes", "ui_common", "ui_login"};
  std::vector<std::string> expected = {"ABMD5.bytes", "ABMD5.xml", "AssetbundleConfig.bytes", "AssetbundleConfig.xml",
                                       "Resources/ABMD5.bytes", "Resources/AssetCryptoSettings.asset",
                                       "Resources/AssetbundleConfig.bytes", "Resources/VersionInfoAssets.asset",
                                       "StreamingAssets.zip"};
  for (const auto& b : bundles) {
    expected.push_back("bundles/" + b);
    expected.push_back(std::string(kApp) + "StreamingAssets/" + b);
  }
  for (const char* table : {"ABMD5.bytes", "AssetbundleConfig.bytes", "CDNABUpdateInfo.json"}) {
    expected.push_back(std::string(kApp) + table);
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
  for (const auto& b : bundles) EXPECT_EQ(files.at("bundles/" + b), files.at(std::string(kApp) + "StreamingAssets/" + b));
  EXPECT_EQ(files.at("AssetbundleConfig.bytes"), files.at("Resources/AssetbundleConfig.bytes"));
  EXPECT_EQ(files.at("ABMD5.bytes"), files.at(std::string(kApp) + "ABMD5.bytes"));
}

TEST_F(SampleBuild, TheSameDescriptionGivesTheSameBytes) {
  const std::string again = folder.File("again");
  ASSERT_EQ(RunContentTool({"build", SampleDescription(), "--out", again}).code, 0);
  EXPECT_EQ(FilesUnder(again), files);
  // Building over an earlier build replaces it.
  ASSERT_EQ(RunContentTool({"build", SampleDescription(), "--out", out}).code, 0);
  EXPECT_EQ(FilesUnder(out), files);
}

TEST_F(SampleBuild, CatalogueKeysEveryAssetWithItsBundleChain) {
  auto catalogue = assets::tables::ReadAssetBundleConfig(Bytes("AssetbundleConfig.bytes"));
  ASSERT_TRUE(catalogue && catalogue->ABList);
  ASSERT_EQ(catalogue->ABList->size(), 13u);
  for (const auto& entry : *catalogue->ABList) EXPECT_EQ(entry.Crc, Crc32::GetCrc32(entry.Path.value())) << *entry.Path;
  const auto& login = catalogue->ABList->at(4);
  EXPECT_EQ(login.Path, "Assets/Prefabs/UI/LoginView.prefab");
  EXPECT_EQ(login.ABName, "ui_login");
  EXPECT_EQ(login.AssetName, "LoginView");
  EXPECT_EQ(login.ABDependences, (assets::tables::TextList{"configs", "ui_common"}));
}

TEST_F(SampleBuild, Md5TableListsTheStoredBundles) {
  auto table = assets::tables::ReadABMD5(Bytes("ABMD5.bytes"));
  ASSERT_TRUE(table && table->ABMD5List);
  EXPECT_EQ(table->Version, "1.0.0");
  ASSERT_EQ(table->ABMD5List->size(), 6u);
  for (const auto& entry : *table->ABMD5List) {
    const std::string& stored = files.at("bundles/" + entry.Name.value());
    EXPECT_EQ(entry.Md5, BrimelFrame::ABFrame::MD5Manager::Md5(stored));
    EXPECT_EQ(entry.Size, static_cast<float>(stored.size()));
  }
}

TEST_F(SampleBuild, StoredBundlesDecryptToLoadableBundles) {
  vostre::test::CapturedLog log;
  const std::string path = out + "/bundles/ui_login";
  auto plain = AES::AESFileByteDecrypt(path, BrimelFrame::ABFrame::AssetCryptoSettings{}.CommonKey);
  ASSERT_TRUE(plain);
  auto bundle = engine::AssetBundle::LoadFromMemory(support::lang::AsText(*plain));
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->Dependencies(), std::vector<std::string>{"ui_common"});
  EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"LoginView", "LoginTips"}));
  auto tips = bundle->LoadAsset<engine::TextAsset>("LoginTips");
  ASSERT_TRUE(tips);
  EXPECT_EQ(tips->Text(), "欢迎回来\nWelcome back\n");
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(SampleBuild, ArchiveHoldsTheBundlesUnderTheFolderName) {
  std::string error;
  auto archive = engine::ZipArchiveReader::ReadAll(files.at("StreamingAssets.zip"), error);
  ASSERT_TRUE(archive) << error;
  std::map<std::string, std::string> entries;
  for (const auto& entry : archive->entries) entries[entry.name] = entry.bytes;
  EXPECT_EQ(entries.size(), 6u);
  EXPECT_EQ(entries.at("StreamingAssets/configs"), files.at("bundles/configs"));
}

TEST_F(SampleBuild, BuiltInResourcesLoadAsTheHostReadsThem) {
  vostre::test::CapturedLog log;
  engine::Resources::SetRoot(out + "/Resources");
  engine::Ref<BrimelFrame::VersionInfo> version = BrimelFrame::VersionInfoSource::MVersionInfo();
  ASSERT_TRUE(version);
  EXPECT_EQ(version->BundleVersionCode, 100);
  EXPECT_EQ(version->Version, "1.0.0");
  const BrimelFrame::VersionPlatformInfo* platform = version->GetCurPlatformInfo();
  ASSERT_NE(platform, nullptr);
  EXPECT_EQ(platform->CDNUrl, "http://127.0.0.1:8080/");
  EXPECT_EQ(platform->MAssetLoadModel, BrimelFrame::ABFrame::AssetLoadModel::Singleton);
  EXPECT_TRUE(platform->MEncrypted);
  auto catalogue = engine::Resources::Load<engine::TextAsset>("AssetbundleConfig");
  ASSERT_TRUE(catalogue);
  EXPECT_EQ(catalogue->Bytes(), files.at("AssetbundleConfig.bytes"));
  EXPECT_TRUE(engine::Resources::Load<engine::SettingsAsset>("AssetCryptoSettings"));
  EXPECT_TRUE(log->Entries().empty());
}

TEST(ContentBuild, ABadDescriptionWritesNothing) {
  TempFolder folder;
  const std::string description = folder.Write("bad.json", R"({"appIdentifier": "a", "bundleCode": 1})");
  auto run = RunContentTool({"build", description, "--out", folder.File("out")});
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.err, "vostre-content: version: is missing\n");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"bad.json"});
}

TEST(ContentBuild, AnUnrelatedFolderIsNotReplaced) {
  TempFolder folder;
  folder.Write("notes.txt", "keep me");
  auto run = RunContentTool({"build", SampleDescription(), "--out", folder.Path()});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("holds notes.txt, which no content build writes"), std::string::npos) << run.err;
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"notes.txt"});
}

TEST(ContentBuild, AnEarlierBuildSurvivesAFailedOne) {
  TempFolder folder;
  const std::string out = folder.File("out");
  ASSERT_EQ(RunContentTool({"build", SampleDescription(), "--out", out}).code, 0);
  const auto before = FilesUnder(out);
  const std::string bad = folder.Write("bad.json", "{}");
  EXPECT_EQ(RunContentTool({"build", bad, "--out", out}).code, 1);
  EXPECT_EQ(FilesUnder(out), before);
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"bad.json", "out"}));
}

}  // namespace
