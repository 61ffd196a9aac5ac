/*
 * Drives a MyChannelAdapter against a scripted ChannelSdk, which counts the calls it receives and
 * answers them with prepared callbacks, at once or a frame later. An adapter has to be stepped
 * once after it is created, as only then does it listen to the SDK. The tests then feed it
 * callbacks, bus messages and focus changes and look at its login state, the SDK call counts and
 * the log. Waits run on the world's manual clock, where 64 steps make a second.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/SceneObject.h"
#include "framework/MsgDispatcher.h"
#include "assets/VersionTool.h"
#include "framework/tool/LocalPrefsTool.h"
#include "platform/WeChatLoginRecords.h"
#include "tests/platform/PlatformFixture.h"

namespace {

using BrimelFrame::MsgDispatcher;
using BrimelFrame::MsgHandler;
using BrimelFrame::MsgType;
using BrimelFrame::Platform::LoginState;
using BrimelFrame::Platform::MyChannelAdapter;
using runtime::sdk::ChannelCall;
using runtime::sdk::ChannelCallback;
using runtime::sdk::ChannelSdk;
using runtime::sdk::Delivery;
using runtime::sdk::ListenerSlot;

// Every login the tests deliver carries this token, so a search of the log for it shows whether
// the adapter ever writes user credentials out.
constexpr const char* kSecretToken = "USER-TOKEN-7f3a";

class ChannelAdapterTest : public vostre::test::PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    MsgDispatcher::Register("ShowReLoiginBtnClick", showRelogin);
    MsgDispatcher::Register(MsgType::OnLogoutSuccess, logout);
  }
  // The handlers write to members of this fixture, and each test gets a new one, so they must be
  // off the bus before it goes away. Removal uses the same handler objects that were registered,
  // which is why they are members.
  void TearDown() override {
    MsgDispatcher::UnRegister("ShowReLoiginBtnClick", showRelogin);
    MsgDispatcher::UnRegister(MsgType::OnLogoutSuccess, logout);
    PlatformFixture::TearDown();
  }

  // An adapter past its start, so that it is the SDK's listener.
  engine::Ref<MyChannelAdapter> MakeAdapter() {
    auto adapter = engine::SceneObject::Create("Channel")->AddComponent<MyChannelAdapter>();
    world.Step();
    return adapter;
  }

  // Hands a login result straight to the listener, with no script and no Login call needed before
  // it.
  void LoginAs(const std::string& uid) {
    ChannelSdk::Deliver(ChannelCallback::Login({uid, "name-" + uid, kSecretToken, ""}));
  }

  int showReloginCount = 0;
  std::vector<int32_t> logoutData;
  MsgHandler showRelogin{[this](const std::any&, const std::any&, const std::any&) { ++showReloginCount; }};
  // The cast throws if the logout message carries anything but an int32_t, so the type of the data
  // is checked along with its value.
  MsgHandler logout{[this](const std::any& d, const std::any&, const std::any&) {
    logoutData.push_back(std::any_cast<int32_t>(d));
  }};
};

TEST_F(ChannelAdapterTest, ScriptedLoginRunsTheStateMachineAndTheCloseActionOnceTheChannelIsKnown) {
  // Each script entry answers one call. The three together lead from agreeing to the privacy text
  // through init to login, one frame apart, so the adapter has to wait in each state.
  ChannelSdk::Script(ChannelCall::ShowPrivacy, {ChannelCallback::Of(ListenerSlot::onPrivaceAgree)}, Delivery::NextFrame);
  ChannelSdk::Script(ChannelCall::Init, {ChannelCallback::Of(ListenerSlot::onInitSuccess)}, Delivery::NextFrame);
  ChannelSdk::Script(ChannelCall::Login, {ChannelCallback::Login({"u1", "player", kSecretToken, ""})},
                     Delivery::NextFrame);
  auto adapter = MakeAdapter();
  int closed = 0;
  adapter->reInit([&closed] { ++closed; });
  ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return adapter->loginState() == LoginState::LoginSuccess; }, 20));
  world.Step(5);
  EXPECT_EQ(closed, 0) << "the channel type is still unknown";
  // The login is long done by now; the channel type is the last thing the close action waits for.
  // It must then run once, and not again in the later steps.
  ChannelSdk::SetChannel(5, "store");
  world.Step(2);
  EXPECT_EQ(closed, 1);
  world.Step(5);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(adapter->loginState(), LoginState::LoginSuccess);
  EXPECT_EQ(adapter->channelType(), 5);
  EXPECT_EQ(adapter->userInfo().token, kSecretToken);

  const std::vector<std::string> steps{"[MyLog]00  click reInit",
                                       "[MyLog]1  click reInit",
                                       "[MyLog]MyChannelAdapter Init sdk",
                                       "[MyLog]****   输出:  onInitSuccess, message: ",
                                       "[MyLog]****   _autoLogin True",
                                       "[MyLog]****   Login ",
                                       "[MyLog]****   _hasinit  True",
                                       "[MyLog]****   输出:   0  onLoginSuccess, message: uid: u1 ,username: player, msg: ",
                                       "[MyLog]**** stringOauthId 0-1 -1000",
                                       "[MyLog]***  非微信登录 ",
                                       "[MyLog]****   输出:  channelName, message: "};
  const auto texts = world.log->Texts();
  auto at = texts.begin();
  for (const auto& step : steps) {
    // Each search starts where the last one ended, so other lines may stand between the steps but
    // their order is fixed. A missing step leaves `at` at the end, and all later steps then fail
    // as well: read the first failure.
    at = std::find(at, texts.end(), step);
    EXPECT_NE(at, texts.end()) << "missing or out of order: " << step;
  }
  EXPECT_FALSE(LogHas(kSecretToken));
}

TEST_F(ChannelAdapterTest, FailedInitialisationRetriesAfterOneSecondWithoutRecursion) {
  // Delivery::AtOnce calls back from inside Init itself, so a retry made directly in the failure
  // handler would nest one Init in another. The count of 1 after the call rules that out.
  for (int i = 0; i < 3; ++i)
    ChannelSdk::Script(ChannelCall::Init, {ChannelCallback::Of(ListenerSlot::onInitFailed, "down")}, Delivery::AtOnce);
  ChannelSdk::Script(ChannelCall::Init, {ChannelCallback::Of(ListenerSlot::onInitSuccess)}, Delivery::AtOnce);
  auto adapter = MakeAdapter();
  adapter->Init();
  EXPECT_EQ(ChannelSdk::CountOf(ChannelCall::Init), 1) << "no retry inside the failing call";
  EXPECT_EQ(adapter->loginState(), LoginState::InitFail);
  // Looked at half-way between the retries, each second shows exactly one more.
  world.Step(32);
  // The retries fall due at steps 64, 128 and 192, and the looks are at 32, 96, 160 and 224, half
  // a second away from each, so rounding in the clock cannot change a count.
  for (int expected = 2; expected <= 4; ++expected) {
    EXPECT_EQ(ChannelSdk::CountOf(ChannelCall::Init), expected - 1);
    world.Step(64);
    EXPECT_EQ(ChannelSdk::CountOf(ChannelCall::Init), expected);
  }
  // No answer is scripted for Login, so the state stays at Logining after the fourth Init
  // succeeds.
  EXPECT_EQ(adapter->loginState(), LoginState::Logining);
  EXPECT_EQ(ChannelSdk::CountOf(ChannelCall::Login), 1) << "the success logs in";
  EXPECT_TRUE(LogHas("****   输出:  onInitFailed, message: msg: down"));
}

TEST_F(ChannelAdapterTest, LoginFailureReloginFocusLogoutAndServerSelection) {
  // Only the first Login has an answer; the one after the re-login click stays open until LoginAs
  // answers it by hand.
  ChannelSdk::Script(ChannelCall::Login, {ChannelCallback::Of(ListenerSlot::onLoginFailed, "denied")}, Delivery::AtOnce);
  auto adapter = MakeAdapter();
  adapter->Init();
  adapter->Login();
  EXPECT_EQ(adapter->loginState(), LoginState::LoginFail);
  EXPECT_EQ(showReloginCount, 1);

  adapter->OnApplicationFocus(false);
  EXPECT_EQ(showReloginCount, 1);
  adapter->OnApplicationFocus(true);
  EXPECT_EQ(showReloginCount, 2);

  MsgDispatcher::Send("ReloginBtnClick");
  EXPECT_EQ(adapter->loginState(), LoginState::Relogin);
  EXPECT_EQ(ChannelSdk::CountOf(ChannelCall::Login), 1);
  // 60 steps are short of the second and 68 are past it, so the delayed SDK login falls between
  // the two looks.
  world.Step(60);
  EXPECT_EQ(ChannelSdk::CountOf(ChannelCall::Login), 1);
  world.Step(8);
  EXPECT_EQ(ChannelSdk::CountOf(ChannelCall::Login), 2) << "the SDK login one second later";

  LoginAs("u2");
  // The first click has already logged its lines; without clearing them the checks below could not
  // tell which click they came from.
  world.log->Clear();
  MsgDispatcher::Send("ReloginBtnClick");
  EXPECT_EQ(adapter->loginState(), LoginState::LoginSuccess);
  EXPECT_TRUE(LogHas("OnRelogin============="));
  EXPECT_FALSE(LogHas("OnLogoinFailReLogin"));
  adapter->OnApplicationFocus(true);
  EXPECT_EQ(showReloginCount, 2) << "focus outside a failed login sends nothing";

  ChannelSdk::Deliver(ChannelCallback::Of(ListenerSlot::onLogoutSuccess));
  EXPECT_EQ(adapter->loginState(), LoginState::LoginOut);
  EXPECT_THAT(logoutData, testing::ElementsAre(0));

  // Logging in again first makes the change to LoginOut visible, since the state was already that.
  // An account switch counts as a logout: the new user in the callback is not logged in, and the
  // bus gets another 0.
  LoginAs("u3");
  ChannelSdk::Deliver(ChannelCallback{ListenerSlot::onSwitchAccountSuccess, "", {"u4", "four", kSecretToken, "m"}, {}});
  EXPECT_EQ(adapter->loginState(), LoginState::LoginOut);
  EXPECT_THAT(logoutData, testing::ElementsAre(0, 0));
  EXPECT_TRUE(LogHas("****   输出:  onSwitchAccountSuccess, message: uid: u4 ,username: four, msg: m"));

  LoginAs("u5");
  MsgDispatcher::Send("OnSelectServer");
  EXPECT_EQ(adapter->loginState(), LoginState::LoginOut);
  EXPECT_FALSE(LogHas(kSecretToken));
}

TEST_F(ChannelAdapterTest, PayAnswersHideTheWaitViewAndLogTheOrder) {
  auto adapter = MakeAdapter();
  // A cancelled payment must still take down the wait view, or the player would stay behind it.
  ChannelSdk::Deliver(ChannelCallback::Pay(ListenerSlot::onPayCancel, {"o1", "cp1", "x"}));
  EXPECT_THAT(hidden, testing::ElementsAre("WaitMsgRespon"));
  EXPECT_TRUE(LogHas("****   输出:  *** 支付信息返回Cancel  onPayCancel, message: orderId: o1, cpOrderId: cp1 ,extraParamx"));
}

TEST_F(ChannelAdapterTest, DestroyTakesBackTheBusHandlersAndTheListener) {
  auto adapter = MakeAdapter();
  engine::Object::Destroy(adapter->sceneObject());
  world.Step();
  EXPECT_EQ(ChannelSdk::Listener(), nullptr);
  // With the log empty, a handler still on the bus would give itself away by the line it writes
  // when its message arrives.
  world.log->Clear();
  MsgDispatcher::Send("ReloginBtnClick");
  MsgDispatcher::Send("OnSelectServer");
  EXPECT_FALSE(LogHas("OnRelogin"));
  EXPECT_FALSE(LogHas("OnSelectServer"));
}

TEST_F(ChannelAdapterTest, ForwardsPaymentsAndRolesOnlyOnAndroid) {
  auto adapter = MakeAdapter();
  engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
  adapter->pay({}, {});
  adapter->updateRole({});
  MyChannelAdapter::ShowToolBar(1);
  MyChannelAdapter::HideToolBar();
  adapter->onCreatRole({});
  EXPECT_EQ(ChannelSdk::CountOf(ChannelCall::Pay), 0);
  EXPECT_EQ(ChannelSdk::CountOf(ChannelCall::UpdateRole), 0);
  EXPECT_EQ(ChannelSdk::CountOf(ChannelCall::ShowToolBar), 0);
  EXPECT_EQ(ChannelSdk::CountOf(ChannelCall::HideToolBar), 0);
  // Role creation is the one call here without a platform check, so its count is 1 while the
  // others are still 0.
  EXPECT_EQ(ChannelSdk::CountOf(ChannelCall::CreateRole), 1) << "role creation goes on every platform";
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  adapter->pay({"cp", "p", "gems", 6, ""}, {});
  MyChannelAdapter::ShowToolBar(3);
  EXPECT_EQ(ChannelSdk::CountOf(ChannelCall::Pay), 1);
  // The place number has to reach the SDK unchanged.
  EXPECT_EQ(ChannelSdk::Calls().back().place, 3);
}

// The build type is decided once a process; ctest runs each test in a process of its own.
TEST_F(ChannelAdapterTest, BusinessReviewBuildForwardsNothing) {
  const std::string version = engine::Application::Version();
  engine::Application::SetVersion(std::string(BrimelFrame::Tool::VersionTool::BusinessVersion));
  const bool business = BrimelFrame::Tool::VersionTool::GetVersionType() == BrimelFrame::Tool::VersionType::Business;
  // The real version goes back before the possible skip, so that leaving the test early does not
  // pass the business version on to later tests.
  engine::Application::SetVersion(version);
  if (!business) GTEST_SKIP() << "an earlier test of this process fixed the build type";
  auto adapter = MakeAdapter();
  adapter->pay({}, {});
  adapter->onCreatRole({});
  adapter->updateRole({});
  MyChannelAdapter::ShowToolBar(2);
  MyChannelAdapter::HideToolBar();
  // Role creation matters most in this list: it is forwarded on every platform otherwise, so its
  // zero can only come from the build type.
  for (const ChannelCall call : {ChannelCall::Pay, ChannelCall::CreateRole, ChannelCall::UpdateRole,
                                 ChannelCall::ShowToolBar, ChannelCall::HideToolBar})
    EXPECT_EQ(ChannelSdk::CountOf(call), 0);
}

}  // namespace
