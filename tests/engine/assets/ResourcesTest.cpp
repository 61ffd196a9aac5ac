/*
 * Checks Resources, which loads built-in assets by path from a root folder and keeps them for
 * later calls. The fixture fills a temporary folder and makes it the root, and a test may write
 * further files before asking for them. The root and the kept objects are shared static state, so
 * each test depends on SetRoot forgetting what an earlier one loaded. The asynchronous test
 * installs a scheduler of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/GC.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SettingsAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Scheduler.h"
#include "tests/fixtures/CapturedLog.h"
#include "tests/fixtures/TempFolder.h"

namespace {

using engine::LogChannel;
using engine::Resources;

class BuiltInVersion : public engine::SettingsAsset {
 public:
  std::string Version;
  int32_t BundleVersionCode = 0;
};
// The name must match "type" in VersionInfoAssets.asset, and the field names are the keys read
// from its "value".
const engine::RecordRegistration<BuiltInVersion> versionRegistration("Test.BuiltInVersion", [](auto& r) {
  r.Field("Version", &BuiltInVersion::Version).Field("BundleVersionCode", &BuiltInVersion::BundleVersionCode);
});

class BuiltInResources : public ::testing::Test {
 protected:
  // Three files share the name "Logo" and differ only in extension, so lookups have to choose
  // among them; ".meta" is no resource kind and must be passed over. The root is set last, once
  // the folder is filled.
  void SetUp() override {
    std::filesystem::create_directories(folder_.File("UILoading"));
    folder_.Write("VersionInfoAssets.asset", R"({"type": "Test.BuiltInVersion", "value": {"Version": "1.0.3"}})");
    // The explicit length keeps the leading zero byte, where a plain literal would give an empty
    // string.
    folder_.Write("AssetbundleConfig.bytes", std::string("\x00\x01\xFF", 3));
    folder_.Write("UILoading/UILoadingVIew.prefab", R"({"name": "UILoadingVIew"})");
    folder_.Write("Logo.texture", R"({"width": 4, "height": 2})");
    folder_.Write("Logo.json", R"({"text": true})");
    folder_.Write("Logo.meta", "not a resource kind");
    Resources::SetRoot(folder_.Path());
  }

  vostre::test::TempFolder folder_;
};

// Names are paths below the root without the extension. A second load returns the object already
// kept, and a field missing from the JSON stays at its initial value, here 0.
TEST_F(BuiltInResources, TypedSynchronousLoadsByNameWithoutExtension) {
  vostre::test::CapturedLog log;
  auto version = Resources::Load<BuiltInVersion>("VersionInfoAssets");
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->GetName(), "VersionInfoAssets");
  EXPECT_EQ(version->Version, "1.0.3");
  EXPECT_EQ(version->BundleVersionCode, 0);
  EXPECT_EQ(Resources::Load<BuiltInVersion>("VersionInfoAssets"), version);  // kept

  auto config = Resources::Load<engine::TextAsset>("AssetbundleConfig");
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->Bytes(), std::string("\x00\x01\xFF", 3));

  auto view = Resources::Load<engine::ObjectTemplate>("UILoading/UILoadingVIew");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetName(), "UILoadingVIew");
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(BuiltInResources, TheAskedTypePicksAmongFilesOfOneName) {
  // "Logo.json" sorts before "Logo.texture": untyped gives the text, typed finds the texture.
  EXPECT_NE(Resources::Load<engine::TextAsset>("Logo"), nullptr);
  EXPECT_EQ(Resources::Load("Logo"), Resources::Load<engine::TextAsset>("Logo"));
  auto texture = Resources::Load<engine::Texture2D>("Logo");
  ASSERT_NE(texture, nullptr);
  // The sprite is built on the texture already loaded, not on a second copy of it.
  EXPECT_EQ(Resources::Load<engine::Sprite>("Logo")->GetTexture(), texture);
  EXPECT_EQ(Resources::Load<BuiltInVersion>("Logo"), nullptr);
  EXPECT_EQ(Resources::Load<engine::Texture2D>("VersionInfoAssets"), nullptr);  // a wrong type is null
}

// A missing resource is an ordinary answer, so it is null and silent, while a file that can't be
// decoded or a name that leaves the root is logged as an error. Letter case counts, as
// "uiloading/uiloadingview" shows.
TEST_F(BuiltInResources, MissingIsNullWithoutALogButBadNamesAndFilesAreLogged) {
  vostre::test::CapturedLog log;
  EXPECT_EQ(Resources::Load("Nothing"), nullptr);
  EXPECT_EQ(Resources::Load("UILoading"), nullptr);               // a folder
  EXPECT_EQ(Resources::Load("VersionInfoAssets.asset"), nullptr);  // the extension is not part of the name
  EXPECT_EQ(Resources::Load("uiloading/uiloadingview"), nullptr);
  EXPECT_TRUE(log->Entries().empty());

  // Written after the root was set and still found, so the folder's contents aren't fixed at
  // SetRoot.
  folder_.Write("Broken.asset", R"({"type": "Test.BuiltInVersion", "value": [1]})");
  EXPECT_EQ(Resources::Load("Broken"), nullptr);
  EXPECT_EQ(Resources::Load("../VersionInfoAssets"), nullptr);
  EXPECT_EQ(log->Texts(LogChannel::Error),
            (std::vector<std::string>{"Resources: cannot load Broken.asset: the settings value is not an object",
                                      "Resources: refused the resource name \"../VersionInfoAssets\""}));
}

// The name "Self" leads back to the sprite's own file. Its texture is reported missing with one
// error, where a lookup that ignored the type could load the same file without end.
TEST_F(BuiltInResources, ASpriteNamingItsOwnFileDoesNotRecurse) {
  folder_.Write("Self.sprite", R"({"texture": "Self"})");
  vostre::test::CapturedLog log;
  EXPECT_EQ(Resources::Load<engine::Sprite>("Self"), nullptr);
  EXPECT_EQ(log->Texts(LogChannel::Error),
            std::vector<std::string>{"Resources: cannot load Self.sprite: the sprite's texture \"Self\" is missing"});
  // "Logo" also names a text file that sorts first, so the sprite must ask for a texture to get
  // the right one.
  folder_.Write("Cut.sprite", R"({"texture": "Logo", "rect": {"width": 2, "height": 2}})");
  auto cut = Resources::Load<engine::Sprite>("Cut");
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->GetTexture(), Resources::Load<engine::Texture2D>("Logo"));
}

// Both requests start in frame 1, stay open through that frame's phase and finish in frame 2. The
// one for a missing resource finishes as well, with a null asset.
TEST_F(BuiltInResources, AsynchronousLoadCompletesInALaterFrame) {
  engine::Scheduler scheduler;
  engine::Scheduler::SetCurrent(&scheduler);
  scheduler.Advance(1, 0, 0);
  auto request = Resources::LoadAsync<BuiltInVersion>("VersionInfoAssets");
  auto missing = Resources::LoadAsync("Nothing");
  int completed = 0;
  request->OnCompleted([&](engine::AssetRequest&) { ++completed; });
  scheduler.RunFramePhase();
  EXPECT_FALSE(request->IsDone());
  EXPECT_EQ(completed, 0);
  scheduler.Advance(2, 0, 0);
  scheduler.RunFramePhase();
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(request->AssetAs<BuiltInVersion>(), Resources::Load<BuiltInVersion>("VersionInfoAssets"));
  EXPECT_TRUE(missing->IsDone());
  EXPECT_EQ(missing->Asset(), nullptr);
  // The scheduler is a local variable, so it must stop being current before the test returns.
  engine::Scheduler::SetCurrent(nullptr);
}

TEST_F(BuiltInResources, UnloadUnusedAssetsForgetsOnlyWhatNobodyHolds) {
  auto held = Resources::Load<BuiltInVersion>("VersionInfoAssets");
  // Only the id is kept. The reference is gone at the end of this statement, so nothing holds the
  // text when unused assets are dropped.
  const int32_t textId = Resources::Load<engine::TextAsset>("AssetbundleConfig")->GetInstanceID();
  auto sprite = Resources::Load<engine::Sprite>("Logo");
  const auto texture = sprite->GetTexture().Get();
  auto request = Resources::UnloadUnusedAssets();  // no world: done at once
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(Resources::UnloadUnusedAssetsCount(), 1);
  EXPECT_EQ(Resources::Load<BuiltInVersion>("VersionInfoAssets"), held);
  // A different id shows that the text was dropped and read again from its file.
  EXPECT_NE(Resources::Load<engine::TextAsset>("AssetbundleConfig")->GetInstanceID(), textId);
  EXPECT_EQ(Resources::Load<engine::Texture2D>("Logo").Get(), texture);  // held through its sprite
  engine::GC::Collect();
  EXPECT_EQ(engine::GC::CollectCount(), 1);
}

// Neither an empty folder nor an empty root can serve the old object, even while the test still
// holds it.
TEST_F(BuiltInResources, ANewRootForgetsTheOldFolder) {
  auto old = Resources::Load("VersionInfoAssets");
  ASSERT_NE(old, nullptr);
  vostre::test::TempFolder other;
  Resources::SetRoot(other.Path());
  EXPECT_EQ(Resources::Load("VersionInfoAssets"), nullptr);
  Resources::SetRoot("");
  EXPECT_EQ(Resources::Load("VersionInfoAssets"), nullptr);
  Resources::SetRoot(folder_.Path());
  // Back at the first folder the file is read anew. As "old" is still held, the difference means a
  // second object and not reused memory.
  EXPECT_NE(Resources::Load("VersionInfoAssets"), old);
}

}  // namespace
