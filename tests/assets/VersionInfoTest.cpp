/*
 * Checks the version settings object, the names of its enums and the version type derived from the
 * application's version. Lookups search the platform records and log an error when they find none,
 * so the tests compare both the result and the captured log. Application state is global: the
 * lookup fixture resets it before each test, and the later tests set the version they need. The
 * version type is cached after its first use, so those tests depend on starting before it has been
 * decided.
 */
#include <gtest/gtest.h>

#include "assets/VersionInfo.h"
#include "assets/VersionTool.h"
#include "engine/app/Application.h"
#include "support/lang/Format.h"
#include "tests/fixtures/CapturedLog.h"

namespace {

using BrimelFrame::PackageType;
using BrimelFrame::VersionInfo;
using BrimelFrame::VersionPlatformInfo;
using BrimelFrame::ABFrame::AssetLoadModel;
using BrimelFrame::Tool::VersionTool;
using BrimelFrame::Tool::VersionType;
using engine::LogChannel;
using engine::RuntimePlatform;
using vostre::test::CapturedLog;

// Sets only the three members the lookups and setters work with; the package type and encryption
// flag keep their defaults.
VersionPlatformInfo Record(std::string url, RuntimePlatform platform, AssetLoadModel model) {
  VersionPlatformInfo info;
  info.CDNUrl = std::move(url);
  info.MRuntimePlatform = platform;
  info.MAssetLoadModel = model;
  return info;
}

class VersionInfoLookups : public testing::Test {
 protected:
  // Puts back the default platform, which the expected messages below name as LinuxPlayer,
  // whatever an earlier test has set.
  void SetUp() override { engine::Application::Reset(); }
  CapturedLog log;
  VersionInfo info;
};

TEST_F(VersionInfoLookups, DefaultsAreTheContentDefaults) {
  EXPECT_EQ(info.ABMD5FileName, "ABMD5.bytes");
  EXPECT_EQ(info.ABConfigName, "AssetbundleConfig.bytes");
  EXPECT_EQ(info.ABZipFloderName, "StreamingAssets");
  EXPECT_EQ(info.MaxCDNSyncLoadCount, 20);
  EXPECT_EQ(info.BundleVersionCode, 0);
  // The record list starts as null, not as an empty list.
  EXPECT_FALSE(info.PlatformInfos);
  VersionPlatformInfo record;
  EXPECT_TRUE(record.MEncrypted);
  EXPECT_EQ(record.MPackageType, PackageType::Produce);
  EXPECT_EQ(record.MAssetLoadModel, AssetLoadModel::EditorSumalter);
  EXPECT_EQ(static_cast<int32_t>(record.MRuntimePlatform), 0);
}

// With a null list, each lookup logs one error naming the platform it looked for.
// GetCurPlatformInfo takes that platform from the application, hence the second message.
TEST_F(VersionInfoLookups, WithoutRecordsEveryLookupLogsAndFindsNothing) {
  EXPECT_EQ(info.GetRuntimePlatformInfo(RuntimePlatform::Android), nullptr);
  EXPECT_EQ(info.GetCurPlatformInfo(), nullptr);
  EXPECT_EQ(log->Texts(LogChannel::Error),
            (std::vector<std::string>{"VersionInfoAssets 请设置对应平台的资源加载信息 Android",
                                      "VersionInfoAssets 请设置对应平台的资源加载信息 LinuxPlayer"}));
}

TEST_F(VersionInfoLookups, TheFirstRecordOfThePlatformWins) {
  info.PlatformInfos = {Record("https://a/", RuntimePlatform::Android, AssetLoadModel::AllCDN),
                        Record("https://b/", RuntimePlatform::Android, AssetLoadModel::Singleton)};
  ASSERT_NE(info.GetRuntimePlatformInfo(RuntimePlatform::Android), nullptr);
  EXPECT_EQ(info.GetRuntimePlatformInfo(RuntimePlatform::Android)->CDNUrl, "https://a/");
  EXPECT_EQ(info.GetRuntimePlatformInfo(RuntimePlatform::LinuxPlayer), nullptr);
  EXPECT_EQ(log->Texts(LogChannel::Error),
            std::vector<std::string>{"VersionInfoAssets GetPlatFormInfoByRuntimePlatform not found PlatForm LinuxPlayer"});
  engine::Application::SetPlatform(RuntimePlatform::Android);
  // The address is compared, so the lookup must return the record inside the list and not a copy;
  // the setters below rely on the same records being changed in place.
  EXPECT_EQ(info.GetCurPlatformInfo(), &info.PlatformInfos->at(0));
}

TEST_F(VersionInfoLookups, SettersChangeTheFoundRecordOnly) {
  info.PlatformInfos = {Record("", RuntimePlatform::Android, AssetLoadModel::Singleton),
                        Record("", RuntimePlatform::Android, AssetLoadModel::Singleton)};
  // A copy of the list, so later changes to the records can be measured against their old state.
  const auto before = info.PlatformInfos;
  // No record is for LinuxPlayer, so each setter leaves the list as it was and logs one error, two
  // in all.
  info.ChangetPlatFormAssetLoadModel(RuntimePlatform::LinuxPlayer, AssetLoadModel::AllCDN);
  info.ChangetPlatFormAssetPackageType(RuntimePlatform::LinuxPlayer, PackageType::Business);
  EXPECT_EQ(info.PlatformInfos, before);
  EXPECT_EQ(log->Texts(LogChannel::Error).size(), 2u);

  info.ChangetPlatFormAssetLoadModel(RuntimePlatform::Android, AssetLoadModel::AllCDN);
  info.ChangetPlatFormAssetPackageType(RuntimePlatform::Android, PackageType::TestIn);
  EXPECT_EQ(info.PlatformInfos->at(0).MAssetLoadModel, AssetLoadModel::AllCDN);
  EXPECT_EQ(info.PlatformInfos->at(0).MPackageType, PackageType::TestIn);
  // The second Android record matches too, but a setter stops at the first one.
  EXPECT_EQ(info.PlatformInfos->at(1), before->at(1));
}

TEST_F(VersionInfoLookups, AppFactsAndText) {
  engine::Application::SetIdentifier("com.example.app");
  engine::Application::SetPersistentDataPath("/data/app");
  info.BundleVersionCode = 105;
  info.Version = "1.0.5";
  info.BuildApkEngineVersion = "2021.3";
  EXPECT_EQ(info.PackageName(), "com.example.app");
  // The path is the persistent data path joined with the default ABZipFloderName,
  // "StreamingAssets".
  EXPECT_EQ(info.MUnPackPath(), "/data/app/StreamingAssets");
  // The whole text is compared, so a changed label or space in ToString fails here.
  EXPECT_EQ(info.ToString(), "PackageName com.example.appBundleVersionCode 105 EngineVersion 2021.3 version 1.0.5");
}

// Formatting an enum must give its name, not its number. A value without a name, such as 9, is
// written as its digits.
TEST(VersionEnumNames, NamesShownOnTheLoadingScreen) {
  EXPECT_EQ(support::lang::Format(" M {0} T {1}", AssetLoadModel::HotSingletonFix, PackageType::TestIn),
            " M HotSingletonFix T TestIn");
  EXPECT_EQ(ToString(AssetLoadModel::EditorSumalter), "EditorSumalter");
  EXPECT_EQ(ToString(AssetLoadModel::Singleton), "Singleton");
  EXPECT_EQ(ToString(AssetLoadModel::AllCDN), "AllCDN");
  EXPECT_EQ(ToString(PackageType::Business), "Business");
  EXPECT_EQ(ToString(PackageType::Produce), "Produce");
  EXPECT_EQ(ToString(static_cast<AssetLoadModel>(9)), "9");
}

// Each test runs in its own process, so the cached type starts at None in every one.
class VersionToolRun : public testing::TestWithParam<std::pair<const char*, VersionType>> {};

// The text is compared without trimming: "7.7.7" gives Business, while the same text with a
// trailing space gives Normal.
TEST_P(VersionToolRun, BusinessOnlyForTheExactVersionText) {
  engine::Application::SetVersion(GetParam().first);
  EXPECT_EQ(VersionTool::GetVersionType(), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Versions, VersionToolRun,
                         testing::Values(std::pair{"7.7.7", VersionType::Business},
                                         std::pair{"7.7.7 ", VersionType::Normal},
                                         std::pair{"7.7.8", VersionType::Normal}));

// The first call decides the type and keeps it. Changing the version to 1.0.0 afterwards has no
// effect, although that text would give Normal if it were looked at first.
TEST(VersionTool, DecidedOncePerRun) {
  engine::Application::SetVersion("7.7.7");
  EXPECT_EQ(VersionTool::GetVersionType(), VersionType::Business);
  engine::Application::SetVersion("1.0.0");
  EXPECT_EQ(VersionTool::GetVersionType(), VersionType::Business);
}

}  // namespace
