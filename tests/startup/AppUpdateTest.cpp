// The whole-app update against the loopback content server: the package is fetched, checked and
// handed to the install tool stand-in, which takes only the running app's signer; the refusals
// delete the file and fetch again; the panel's first state.

#include "startup/AppUpdate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/web/StreamDigest.h"
#include "runtime/sdk/AppInstallTool.h"
#include "startup/MainAppUpdatePanel.h"
#include "tests/fixtures/ContentServer.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/fixtures/TestWorld.h"
#include "tests/fixtures/WebPump.h"
#include "tests/startup/KeptVersionSettings.h"
#include "tools/content/writers/ZipArchiveWriter.h"

namespace {

using BrimelFrame::ABFrame::AppUpdate;
using runtime::sdk::AppInstallTool;

constexpr int32_t kCode = 7;
const std::string kPackagePath = "/com.test.app/7.apk";

std::string Package(const std::string& signer) {
  engine::ZipArchiveWriter writer;
  writer.Add("classes.dex", "the new app");
  writer.Add(AppInstallTool::kSignerEntry, signer);
  return writer.Write();
}

std::string Sha256(const std::string& bytes) {
  engine::detail::StreamDigest digest("SHA256");
  digest.Update(bytes.data(), bytes.size());
  return digest.FinishHex();
}

// Error lines that start with the prefix.
int32_t Starting(const vostre::test::TestWorld& world, const std::string& prefix) {
  int32_t count = 0;
  for (const auto& text : world.log->Texts(engine::LogChannel::Error)) count += text.rfind(prefix, 0) == 0 ? 1 : 0;
  return count;
}

class AppUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppInstallTool::Reset();
    AppUpdate::Instance().Destory();
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    engine::Application::SetPersistentDataPath(persistent.Path());
    std::filesystem::create_directories(content.File("com.test.app"));
    package = Package(AppInstallTool::RunningSigner());
    content.Write("com.test.app/7.apk", package);
  }
  void TearDown() override {
    AppUpdate::Instance().Destory();
    AppInstallTool::Reset();
    engine::Application::Reset();
  }

  std::string LocalPath() const { return persistent.File("7.apk"); }
  void Check(std::optional<std::string> sha256 = std::nullopt) {
    AppUpdate::Instance().CheckUpdate(server.Url(kPackagePath), kCode, std::move(sha256));
  }
  bool StepUntilInstalls(size_t count) {
    return vostre::test::StepUntil(world, [&] { return AppInstallTool::Installs().size() >= count; });
  }
  size_t Requests() const { return server.LogFor(kPackagePath).size(); }

  vostre::test::TestWorld world;
  vostre::test::TempFolder persistent;
  vostre::test::TempFolder content;
  vostre::test::ContentServer server{content.Path()};
  std::string package;
};

TEST_F(AppUpdateTest, ADownloadedPackageIsWrittenInstalledAndTheAppQuitsThreeAndAHalfSecondsLater) {
  EXPECT_EQ(AppUpdate::Instance().DownLoadProgress(), 1.0f);
  Check(Sha256(package));
  EXPECT_TRUE(AppUpdate::Instance().updating());
  ASSERT_TRUE(StepUntilInstalls(1));
  const auto installs = AppInstallTool::Installs();
  EXPECT_EQ(installs[0].path, LocalPath());
  EXPECT_TRUE(installs[0].accepted);
  EXPECT_EQ(vostre::test::TempFolder::ReadBytes(LocalPath()).size(), package.size());
  EXPECT_EQ(Requests(), 1u);
  EXPECT_FALSE(AppUpdate::Instance().updating());
  EXPECT_TRUE(world.log->Contains(engine::LogChannel::Info, "AndoridInstallApk"));
  EXPECT_EQ(world.log->Texts(engine::LogChannel::Warning),
            std::vector<std::string>{"AppUpdate: the package address " + server.Url(kPackagePath) + " is not HTTPS"});

  const float installedAt = world.world.clock().realtimeSinceStartup();
  ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return world.world.quitRequested(); }));
  EXPECT_NEAR(world.world.clock().realtimeSinceStartup() - installedAt, AppUpdate::kQuitDelaySeconds, 0.05f);
}

TEST_F(AppUpdateTest, AStoredPackageThatVerifiesIsInstalledAtOnceWithoutARequestOrAQuit) {
  persistent.Write("7.apk", package);
  Check(Sha256(package));
  ASSERT_EQ(AppInstallTool::Installs().size(), 1u);
  EXPECT_TRUE(AppInstallTool::Installs()[0].accepted);
  world.Step(400);
  EXPECT_EQ(Requests(), 0u);
  EXPECT_FALSE(world.world.quitRequested());
}

TEST_F(AppUpdateTest, FailedDownloadsAreRetriedASecondApartAndOnlyTheInstallingOneQuits) {
  server.FailFirst(kPackagePath, 2, 404);
  Check();
  ASSERT_TRUE(StepUntilInstalls(1));
  const auto served = server.LogFor(kPackagePath);
  ASSERT_EQ(served.size(), 3u);
  EXPECT_EQ(Starting(world, "AppUpdate error:"), 2);
  ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return world.world.quitRequested(); }));
  EXPECT_EQ(AppInstallTool::Installs().size(), 1u);
}

TEST_F(AppUpdateTest, ASecondCheckDuringADownloadStartsNoSecondRequest) {
  server.Hold(kPackagePath);
  Check();
  Check();
  ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return server.HeldCount() >= 1; }));
  world.Step(10);
  EXPECT_EQ(server.HeldCount(), 1);
  server.Release(kPackagePath);
  ASSERT_TRUE(StepUntilInstalls(1));
  EXPECT_EQ(Requests(), 1u);
}

TEST_F(AppUpdateTest, PackagesThatFailTheirChecksAreDeletedAndFetchedAgain) {
  struct Case {
    std::string name;
    std::string served;
    std::string digest;
    std::string error;
  };
  const std::string foreign = Package("0000000000000000000000000000000000000000000000000000000000000000");
  const std::vector<Case> cases{
      {"digest mismatch", package, Sha256("another package"), "the package's digest does not match the update information"},
      {"foreign signer", foreign, Sha256(foreign), "the installer refused the package"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AppUpdate::Instance().Destory();
    AppInstallTool::Reset();
    server.ClearLog();
    world.log->Clear();
    content.Write("com.test.app/7.apk", c.served);
    Check(c.digest);
    ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return Requests() >= 2; }));
    for (const auto& install : AppInstallTool::Installs()) EXPECT_FALSE(install.accepted);
    EXPECT_TRUE(world.log->Contains(engine::LogChannel::Error, "AppUpdate error:" + c.error));
    EXPECT_FALSE(world.world.quitRequested());
    EXPECT_TRUE(AppUpdate::Instance().updating());
  }
}

TEST_F(AppUpdateTest, AStoredPackageThatDoesNotVerifyIsDeletedAndDownloaded) {
  persistent.Write("7.apk", "a planted file");
  Check(Sha256(package));
  EXPECT_TRUE(AppInstallTool::Installs().empty());
  ASSERT_TRUE(StepUntilInstalls(1));
  EXPECT_TRUE(AppInstallTool::Installs()[0].accepted);
  EXPECT_EQ(Requests(), 1u);
}

TEST_F(AppUpdateTest, OffAndroidTheToolSetUpFailsOnceAndNothingIsInstalled) {
  engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
  Check();
  EXPECT_EQ(Starting(world, "CheckUpdate "), 1);
  ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return !AppUpdate::Instance().updating(); }));
  EXPECT_TRUE(AppInstallTool::Installs().empty());
  EXPECT_TRUE(world.log->Contains(engine::LogChannel::Info, "AndoridInstallApk"));
  world.Step(400);
  EXPECT_FALSE(world.world.quitRequested());
  EXPECT_EQ(Requests(), 1u);
}

TEST(AppUpdateAddressTest, LogsShowNeitherCredentialsNorTheQuery) {
  EXPECT_EQ(BrimelFrame::ABFrame::LoggableAddress("https://user:secret@cdn.example.com/app/7.apk?token=abc"),
            "https://cdn.example.com/app/7.apk");
}

using Element = BrimelFrame::ABFrame::MainAppUpdatePanelViewElement;

// The object under root at the path, made (with its parents) when missing.
engine::Ref<engine::SceneObject> ChildAt(const engine::Ref<engine::SceneObject>& root, const std::string& path) {
  engine::Ref<engine::Transform> parent = root->transform();
  size_t from = 0;
  for (;;) {
    const size_t slash = path.find('/', from);
    const std::string name = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
    engine::Ref<engine::Transform> next = parent->Find(name);
    if (!next) {
      auto made = engine::SceneObject::CreateUI(name);
      made->transform()->SetParent(parent, false);
      next = made->transform();
    }
    parent = next;
    if (slash == std::string::npos) return parent->sceneObject();
    from = slash + 1;
  }
}

// An inactive panel as the built-in template has it: the five children, the button hidden.
engine::Ref<engine::SceneObject> PanelObject() {
  auto root = engine::SceneObject::CreateUI("AppUpdatePanel");
  root->SetActive(false);
  ChildAt(root, Element::kTitlePath)->AddComponent<engine::Text>()->SetText("template title");
  ChildAt(root, Element::kContentPath)->AddComponent<engine::Text>();
  ChildAt(root, Element::kSliderPath)->AddComponent<engine::Slider>();
  ChildAt(root, Element::kProgressPath)->AddComponent<engine::Text>();
  auto button = ChildAt(root, Element::kConfirmPath);
  button->AddComponent<engine::Button>();
  button->SetActive(false);
  return root;
}

TEST(MainAppUpdatePanelTest, OnEnterHidesTheSliderShowsTheButtonAndSetsTheContent) {
  vostre::test::TestWorld world;
  auto root = PanelObject();
  BrimelFrame::ABFrame::MainAppUpdatePanel panel(root);
  panel.OnEnter({});
  const Element& view = *panel.view();
  EXPECT_TRUE(root->activeSelf());
  EXPECT_FALSE(view.m_AppProgressSlider_Slider->sceneObject()->activeSelf());
  EXPECT_TRUE(view.m_NewVersioConfirm_Btn->sceneObject()->activeSelf());
  EXPECT_EQ(view.m_NewVersioConfirm_Btn->onClick.listenerCount(), 1u);
  EXPECT_EQ(view.m_Content_Txt->text(), "当前游戏版本已落后,请安装最新版");
  EXPECT_EQ(view.m_Title_Txt->text(), "template title");
  panel.UpdateShow();
  EXPECT_EQ(view.m_Progress_Txt->text(), "100%");
}

TEST_F(AppUpdateTest, ConfirmingThePanelFetchesThePackageOfTheUpdateBundleCodeAndShowsItsProgress) {
  vostre::test::ForgetVersionSettings();
  vostre::test::TempFolder resources;
  resources.Write("VersionInfoAssets.asset",
                  R"({"type": "BrimelFrame.VersionInfo", "value": {"BundleVersionCode": 6, "PlatformInfos": [)"
                  R"({"CDNUrl": ")" + server.Url("/") + R"(", "MRuntimePlatform": 11, "MAssetLoadModel": 3}]}})");
  engine::Resources::SetRoot(resources.Path());
  engine::Application::SetIdentifier("com.test.app");
  BrimelFrame::ABFrame::CDNABUpdateInfo info;
  info.UseMainUpdate = info.ForceUpdate = true;
  info.UpdateBundleCode = kCode;
  info.UpdatePackageSha256 = Sha256(package);

  BrimelFrame::ABFrame::MainAppUpdatePanel panel(PanelObject());
  panel.OnEnter(info);
  const Element& view = *panel.view();
  view.m_NewVersioConfirm_Btn->onClick.Invoke();
  EXPECT_TRUE(view.m_AppProgressSlider_Slider->sceneObject()->activeSelf());
  EXPECT_FALSE(view.m_NewVersioConfirm_Btn->sceneObject()->activeSelf());
  EXPECT_TRUE(world.log->Contains(engine::LogChannel::Info, "OnNewVersionClick " + server.Url(kPackagePath)));
  EXPECT_EQ(view.m_Progress_Txt->text(), "0%");
  ASSERT_TRUE(StepUntilInstalls(1));
  panel.UpdateShow();
  EXPECT_EQ(view.m_Progress_Txt->text(), "100%");
  EXPECT_EQ(view.m_AppProgressSlider_Slider->value(), 1.0f);
  EXPECT_TRUE(AppInstallTool::Installs()[0].accepted);
  ASSERT_EQ(Requests(), 1u);
  EXPECT_EQ(server.LogFor(kPackagePath)[0].method, "GET");
  vostre::test::ForgetVersionSettings();
}

}  // namespace
