// The game manager components: the hot game manager's wake-up, resolution watch, analyser key and
// store report (against the loopback server, with the fixtures' RSA test key), the manager's
// camera reset and difficulty notice, and the keep-alive mark.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/hotload/HotAssembly.h"
#include "battle/camera/MainCamera.h"
#include "battle/ui/DamageNumberFactory.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/MsgDispatcher.h"
#include "framework/MsgType.h"
#include "framework/MyDebuger.h"
#include "framework/tool/MathTool.h"
#include "game/ConfigLoader.h"
#include "platform/RSATool.h"
#include "runtime/sdk/DeveloperConsole.h"
#include "startup/DontDestroy.h"
#include "startup/GameManager.h"
#include "startup/HotContract.h"
#include "startup/HotGameManagerComponent.h"
#include "startup/SamsungStoreSettings.h"
#include "support/lang/ByteView.h"
#include "tests/fixtures/ContentServer.h"
#include "tests/fixtures/HotStoreFixture.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/fixtures/WebPump.h"

namespace {

using engine::LogChannel;
using engine::Ref;
using engine::SceneObject;
using support::lang::Box;
using Vostrelin::HotGameManagerComponent;
using Vostrelin::SamsungStoreSettings;

// The hot-update battle manager of the test module: it keeps the objects it was made with.
class RecordedManager : public runtime::hotrt::HotObject {
 public:
  explicit RecordedManager(Ref<SceneObject> owner) { Owners().push_back(std::move(owner)); }
  static std::vector<Ref<SceneObject>>& Owners() {
    static std::vector<Ref<SceneObject>> owners;
    return owners;
  }
};

class GameManagerComponentsTest : public vostre::test::HotStoreFixture {
 protected:
  void SetUp() override {
    HotStoreFixture::SetUp();
    engine::Application::SetDataRoot(data.Path());  // the device id file goes here
    runtime::sdk::DeveloperConsole::Reset();
    HotGameManagerComponent::viewPresenter = [this](const std::string& view, const std::string& param) {
      shown.emplace_back(view, param);
    };
    HotGameManagerComponent::saveAnalizerInfo = [this](const std::string& path) { saved.push_back(path); };
    BrimelFrame::MsgDispatcher::Register(HotGameManagerComponent::UpdateResolutionKey,
                                         BrimelFrame::MsgHandler(this, [this](const Box&, const Box&, const Box&) {
                                           ++resolutionSends;
                                         }));
  }

  // Holds a module whose battle manager records its construction.
  void HoldModule() {
    runtime->RegisterModule("HotFix_Vostre", [](runtime::hotrt::HotRegistrar& registrar, const char*) {
      registrar.Class<RecordedManager>(std::string(HotContract::kHotGameManager)).Constructor<Ref<SceneObject>>();
      return true;
    });
    const std::string envelope = ModuleEnvelope();
    ASSERT_TRUE(runtime->LoadAssembly(support::lang::AsBytes(envelope), "HotFix_Vostre"));
    BrimelFrame::ABFrame::HotAssembly::LoadHotFixAssembly();
  }

  // The component on an object of its own; it wakes on creation unless the object starts inactive.
  Ref<HotGameManagerComponent> MakeComponent(bool active = true) {
    owner = SceneObject::Create("HotGameManager");
    if (!active) owner->SetActive(false);
    return owner->AddComponent<HotGameManagerComponent>();
  }

  bool Logged(const std::string& text) const { return world.log->Contains(LogChannel::Info, "[MyLog]" + text); }

  vostre::test::TempFolder data;
  Ref<SceneObject> owner;
  std::vector<std::pair<std::string, std::string>> shown;
  std::vector<std::string> saved;
  int32_t resolutionSends = 0;
};

TEST_F(GameManagerComponentsTest, WakingCreatesTheBattleManagerWithItsObjectAndLogsTheScreen) {
  HoldModule();
  auto component = MakeComponent();
  ASSERT_EQ(RecordedManager::Owners().size(), 1u);
  EXPECT_EQ(RecordedManager::Owners()[0], owner);
  EXPECT_EQ(HotGameManagerComponent::Instance(), component);
  EXPECT_TRUE(Logged("screen width 1080 screen height 1920"));
  EXPECT_TRUE(Logged("not found device id " + BrimelFrame::Tool::MathTool::GetUUIDByCreateFile()));
  EXPECT_FALSE(runtime::sdk::DeveloperConsole::IsInitialised());
}

TEST_F(GameManagerComponentsTest, InTheEditorTheConsoleIsSetUpAndEverythingIsLogged) {
  struct Case {
    bool editor;
    bool consoleVisible;
    bool useConsole;
    bool initialised;
  };
  const Case cases[] = {{true, false, true, true}, {false, true, true, true}, {true, false, false, false}};
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "editor " << test.editor << " console " << test.consoleVisible << " use "
                                    << test.useConsole);
    runtime::sdk::DeveloperConsole::Reset();
    MyDebuger::InitLogger(LogLevel::Error);
    engine::Application::SetPlatform(test.editor ? engine::RuntimePlatform::LinuxEditor
                                                 : engine::RuntimePlatform::LinuxPlayer);
    runtime::sdk::DeveloperConsole::SetEngineConsoleVisible(test.consoleVisible);
    auto component = MakeComponent(false);
    component->mUseDebugConle = test.useConsole;
    owner->SetActive(true);
    EXPECT_EQ(runtime::sdk::DeveloperConsole::IsInitialised(), test.initialised);
    if (test.initialised) {
      EXPECT_TRUE(runtime::sdk::DeveloperConsole::ShowsFrameCounter());
      EXPECT_EQ(runtime::sdk::DeveloperConsole::AssemblyName(), "HotFix_Vostre");
    }
    EXPECT_EQ(MyDebuger::Level(), LogLevel::All);
    engine::Object::DestroyImmediate(owner.Get());
  }
}

TEST_F(GameManagerComponentsTest, ARotationSendsTheResolutionNoticeOnceAndARefreshRateChangeNothing) {
  struct Case {
    std::string name;
    engine::Resolution to;
    int32_t sends;
  };
  const Case cases[] = {
      {"rotation", {1920, 1080, 60}, 1},
      {"refresh rate only", {1080, 1920, 90}, 0},
      {"the same", {1080, 1920, 60}, 0},
  };
  MakeComponent();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    engine::Screen::SetSize(1080, 1920);
    engine::Screen::SetRefreshRate(60);
    world.Step();
    resolutionSends = 0;
    shown.clear();
    engine::Screen::SetSize(test.to.width, test.to.height);
    engine::Screen::SetRefreshRate(test.to.refreshRate);
    world.Step(3);
    EXPECT_EQ(resolutionSends, test.sends);
    EXPECT_EQ(shown.size(), static_cast<size_t>(test.sends));
    if (test.sends == 1) {
      EXPECT_EQ(shown[0], std::make_pair(std::string("TopTips"), std::string("分辨率变更")));
    }
  }
}

TEST_F(GameManagerComponentsTest, HoldingSSavesTheAnalyserReportOnce) {
  MakeComponent();
  world.Step();
  engine::Input::Script().PressKey(engine::KeyCode::S);
  world.Step(3);
  engine::Input::Script().ReleaseKey(engine::KeyCode::S);
  world.Step();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_TRUE(saved[0].ends_with("/ABAnalizerInfo.xml")) << saved[0];
}

// Twenty queued numbers are served a frame; those of a hidden target are dropped as they are served.
TEST_F(GameManagerComponentsTest, EachFramePumpsTheDamageNumbers) {
  MakeComponent();
  world.Step();
  auto target = SceneObject::Create("Hidden");
  target->SetActive(false);
  for (int32_t i = 0; i < 25; ++i) {
    Vostrelin::DamageNumberFactory::GetDamageNumber(Vostrelin::DamageType::PlayerDamage, 10, target->transform());
  }
  world.Step();
  EXPECT_EQ(Vostrelin::DamageNumberFactory::WaitingCount(), 5u);
  world.Step();
  EXPECT_EQ(Vostrelin::DamageNumberFactory::WaitingCount(), 0u);
}

TEST_F(GameManagerComponentsTest, OnGuiDrawsTheConsole) {
  auto component = MakeComponent();
  component->OnGUI();
  EXPECT_EQ(runtime::sdk::DeveloperConsole::DrawCount(), 1);
}

// The store report against the loopback coupon service, signed with the fixtures' test key.
class StoreReportTest : public ::testing::Test {
 protected:
  StoreReportTest() {
    MyDebuger::InitLogger(LogLevel::All);
    std::ifstream in(VOSTRE_CRYPTO_FIXTURES "/rsa-test-key.json");
    const auto j = nlohmann::json::parse(in);
    keys = j.at("value").get<platform::RsaKeySettings>();
    knownSignature = j.at("knownAnswer").at("signature").get<std::string>();
    SamsungStoreSettings::Current() = {server.Url(""), "1", keys};
    engine::Application::SetIdentifier(SamsungStoreSettings::kPackageIdentifier);
  }

  std::vector<vostre::test::ServedRequest> Requests() const {
    return server.LogFor(HotGameManagerComponent::kCouponPath);
  }
  int32_t Lines(LogChannel channel, const std::string& start) const {
    int32_t n = 0;
    for (const auto& text : t.log->Texts(channel)) n += text.rfind("[MyLog]" + start, 0) == 0 ? 1 : 0;
    return n;
  }

  vostre::test::TestWorld t;
  vostre::test::TempFolder folder;
  vostre::test::ContentServer server{folder.Path()};
  platform::RsaKeySettings keys;
  std::string knownSignature;
};

TEST_F(StoreReportTest, InAnotherBuildNothingIsSentOrLogged) {
  engine::Application::SetIdentifier(engine::Application::kDefaultIdentifier);
  HotGameManagerComponent::SendEvtToSunSam(2, "u");
  t.Step(30);
  EXPECT_TRUE(Requests().empty());
  EXPECT_TRUE(t.log->Texts().empty());
}

TEST_F(StoreReportTest, TheBodyIsTheSignedRecordInKeyOrder) {
  server.Answer(HotGameManagerComponent::kCouponPath, R"({"code":0})");
  HotGameManagerComponent::SendEvtToSunSam(2, "u");
  ASSERT_TRUE(vostre::test::StepUntil(t, [&] { return Lines(LogChannel::Info, "UploadSamsunEvt ") == 1; }));
  EXPECT_TRUE(t.log->Contains(LogChannel::Info, R"([MyLog]UploadSamsunEvt {"code":0})"));
  const auto requests = Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].contentType, "application/json;charset=utf-8");
  EXPECT_EQ(requests[0].body,
            R"({"applyNo":"1","uid":"u","si":"0","bt":2,"sign":")" + knownSignature + R"("})");
  EXPECT_TRUE(platform::RSATool().Verify("applyNo=1&uid=u&si=0&bt=2", knownSignature, keys.PublicKey));
  for (const auto& text : t.log->Texts()) EXPECT_EQ(text.find(knownSignature), std::string::npos) << text;
}

TEST_F(StoreReportTest, AFailedTransferIsSentAgainASecondLater) {
  server.FailFirst(HotGameManagerComponent::kCouponPath, 2, 500);
  HotGameManagerComponent::SendEvtToSunSam(3, "u");
  std::vector<float> sentAt;
  ASSERT_TRUE(vostre::test::StepUntil(t, [&] {
    if (Requests().size() > sentAt.size()) sentAt.push_back(engine::Time::time());
    return Lines(LogChannel::Info, "UploadSamsunEvt ") == 1;
  }));
  ASSERT_EQ(Requests().size(), 3u);
  ASSERT_EQ(sentAt.size(), 3u);
  EXPECT_EQ(Lines(LogChannel::Error, "/www ERROR/"), 2);
  for (size_t i = 1; i < sentAt.size(); ++i) {
    EXPECT_GE(sentAt[i] - sentAt[i - 1], 1.0f);
    EXPECT_LT(sentAt[i] - sentAt[i - 1], 1.5f);
  }
}

TEST_F(StoreReportTest, AKeyThatDoesNotSignIsLoggedOnceAndNotRetried) {
  SamsungStoreSettings::Current().signingKey.PrivateKey = "%%%";
  HotGameManagerComponent::SendEvtToSunSam(2, "u");
  t.Step(200);
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(t.log->Texts(LogChannel::Error).size(), 1u);
}

TEST(GameManagerTest, TheDifficultyNoticeCarriesNoDataAndTheCameraResetGoesToTheMainCamera) {
  vostre::test::TestWorld t;
  MyDebuger::InitLogger(LogLevel::All);
  int32_t notices = 0;
  bool empty = false;
  BrimelFrame::MsgDispatcher::Register(BrimelFrame::MsgType::ChangeHard,
                                       BrimelFrame::MsgHandler(1, [&](const Box& a, const Box& b, const Box& c) {
                                         ++notices;
                                         empty = !a.has_value() && !b.has_value() && !c.has_value();
                                       }));
  auto cameraObject = SceneObject::Create("Main Camera");
  cameraObject->SetTag(engine::Camera::kMainCameraTag);
  auto camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographic = true;
  auto follow = cameraObject->AddComponent<MainCamera>();
  auto manager = SceneObject::Create("GameManager")->AddComponent<GameManager>();
  t.Step();
  manager->SetGameLevel(Vostrelin::GameLevel::demon);
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(empty);
  follow->SetFollowTarget(cameraObject->transform(), CameraType::PuzzleCamera);
  manager->ReflashCamera();
  EXPECT_EQ(manager->mMainCamera(), follow);
  EXPECT_EQ(camera->orthographicSize, 30);
  EXPECT_FALSE(follow->HasTarget());
  EXPECT_FALSE(GameManager::Instance());
}

// A manager that is the environment controller in the product environment loads the configuration
// tables at its start and then asks the window manager for the login view.
TEST(GameManagerTest, InTheProductEnvironmentTheTablesLoadAndThenTheLoginViewIsAskedFor) {
  vostre::test::TestWorld t;
  MyDebuger::InitLogger(LogLevel::All);
  auto object = SceneObject::Create("GameManager");
  object->SetActive(false);
  auto manager = object->AddComponent<GameManager>();
  manager->m_IsEnviormentCtr = true;
  manager->m_Enviorment = BrimelFrame::Enviormnet::Product;
  object->SetActive(true);
  t.Step(10);
  EXPECT_EQ(Vostrelin::ConfigLoader::Instance()->Progress(), 1);
  const std::vector<std::string> lines = t.log->Texts();
  const auto loaded = std::find_if(lines.begin(), lines.end(),
                                   [](const std::string& line) { return line.find("所有配置表信息加载完成") != std::string::npos; });
  const auto login = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("Assets/Prefabs/UI/InnerView/LoginPanel.prefab") != std::string::npos;
  });
  ASSERT_NE(loaded, lines.end());
  ASSERT_NE(login, lines.end());
  EXPECT_LT(loaded - lines.begin(), login - lines.begin());
}

TEST(GameManagerTest, InDevelopmentNothingLoads) {
  vostre::test::TestWorld t;
  auto manager = SceneObject::Create("GameManager")->AddComponent<GameManager>();
  t.Step(10);
  EXPECT_EQ(Vostrelin::ConfigLoader::Instance()->Progress(), 0);
}

TEST(DontDestroyTest, TheObjectSurvivesFromItsStartOn) {
  vostre::test::TestWorld t;
  auto object = SceneObject::Create("Kept");
  object->AddComponent<DontDestroy>();
  const auto before = object->scene();
  t.Step();
  EXPECT_NE(object->scene(), before);
}

}  // namespace
