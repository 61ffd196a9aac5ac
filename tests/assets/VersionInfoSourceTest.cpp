/*
 * Checks when the shared version settings are read from disk and when the loaded object is reused.
 * The fixture makes a temporary folder the resource root, and each test writes a settings file
 * there before or between calls to MVersionInfo. A loaded asset is kept, a failed load is tried
 * again, and a destroyed asset is replaced by a new one.
 */
#include <gtest/gtest.h>

#include "assets/VersionInfoSource.h"
#include "engine/assets/Resources.h"
#include "tests/fixtures/CapturedLog.h"
#include "tests/fixtures/TempFolder.h"

namespace {

using BrimelFrame::VersionInfo;
using BrimelFrame::VersionInfoSource;
using engine::LogChannel;

class VersionInfoSourceLoads : public testing::Test {
 protected:
  void SetUp() override { engine::Resources::SetRoot(folder.Path()); }
  void WriteSettings(int code) {
    // Only some members are written, so the rest show their defaults. Load model 3 must read back
    // as AllCDN, and the platform number must match the running platform for GetCurPlatformInfo to
    // find the record.
    folder.Write("VersionInfoAssets.asset",
                 R"({"type": "BrimelFrame.VersionInfo", "value": {"BundleVersionCode": )" + std::to_string(code) +
                     R"(, "PlatformInfos": [{"CDNUrl": "http://h/", "MRuntimePlatform": 13, "MAssetLoadModel": 3}]}})");
  }

  vostre::test::TempFolder folder;
  vostre::test::CapturedLog log;
};

TEST_F(VersionInfoSourceLoads, LoadsOnceAndKeepsIt) {
  WriteSettings(42);
  engine::Ref<VersionInfo> first = VersionInfoSource::MVersionInfo();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->BundleVersionCode, 42);
  EXPECT_EQ(first->ABConfigName, "AssetbundleConfig.bytes");  // missing members keep their defaults
  ASSERT_NE(first->GetCurPlatformInfo(), nullptr);
  EXPECT_EQ(first->GetCurPlatformInfo()->MAssetLoadModel, BrimelFrame::ABFrame::AssetLoadModel::AllCDN);
  EXPECT_TRUE(first->GetCurPlatformInfo()->MEncrypted);
  // The file now says 43, but the same object must come back, so the file is not read into a new
  // one.
  WriteSettings(43);
  EXPECT_EQ(VersionInfoSource::MVersionInfo(), first);
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(VersionInfoSourceLoads, MissingSettingsAreLoggedAndLoadedOnceThere) {
  EXPECT_FALSE(VersionInfoSource::MVersionInfo());
  EXPECT_EQ(log->Texts(LogChannel::Error), std::vector<std::string>{"请在Resource文件创建 VersionInfoAssets"});
  // The failed load above must not be remembered: once the file exists, the next call finds it.
  WriteSettings(7);
  ASSERT_TRUE(VersionInfoSource::MVersionInfo());
  EXPECT_EQ(VersionInfoSource::MVersionInfo()->BundleVersionCode, 7);
}

TEST_F(VersionInfoSourceLoads, ADestroyedAssetIsLoadedAgain) {
  WriteSettings(1);
  engine::Ref<VersionInfo> first = VersionInfoSource::MVersionInfo();
  engine::Object::DestroyImmediate(first);
  engine::Resources::SetRoot(folder.Path());  // forget the kept asset, as an unload would
  engine::Ref<VersionInfo> second = VersionInfoSource::MVersionInfo();
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
}

}  // namespace
