/*
 * Drives the scripted ChannelSdk and checks which listener callbacks arrive, when, and in what
 * order. A test scripts answers for a call, makes the call, and reads what the listener noted;
 * answers marked NextFrame need a step of the test world before they arrive. Scripts, listener and
 * call records are static, so the fixture resets them around each test.
 */
#include "runtime/sdk/ChannelSdk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/fixtures/TestWorld.h"
#include "tests/runtime/sdk/RecordingListener.h"

namespace {

using runtime::sdk::ChannelCall;
using runtime::sdk::ChannelCallback;
using runtime::sdk::ChannelSdk;
using runtime::sdk::Delivery;
using runtime::sdk::ListenerSlot;
using testing::ElementsAre;
using testing::IsEmpty;

class ChannelSdkTest : public testing::Test {
 protected:
  void SetUp() override {
    ChannelSdk::Reset();
    // Comes after Reset, which takes the listener away. It is itself recorded, so it occupies
    // index 0 of Calls in every test here.
    ChannelSdk::SetListener(&listener);
  }
  // Runs while the listener member still exists, so the SDK is not left holding a pointer to a
  // destroyed object.
  void TearDown() override { ChannelSdk::Reset(); }

  vostre::test::TestWorld world;
  vostre::test::RecordingListener listener;
};

TEST_F(ChannelSdkTest, EverySlotReachesItsOwnCallback) {
  runtime::sdk::ChannelUser user{"u1", "name", "token", ""};
  runtime::sdk::ChannelPayResult pay{"o1", "cp1", "x"};
  // Callbacks go straight to Deliver without a script. Login always fills the onLoginSuccess slot,
  // so the account switch, which carries a user as well, is spelled out member by member.
  for (const auto& callback : {ChannelCallback::Of(ListenerSlot::onInitSuccess),
                               ChannelCallback::Of(ListenerSlot::onInitFailed, "e1"), ChannelCallback::Login(user),
                               ChannelCallback{ListenerSlot::onSwitchAccountSuccess, "", user, {}},
                               ChannelCallback::Of(ListenerSlot::onLoginFailed, "e2"),
                               ChannelCallback::Of(ListenerSlot::onLogoutSuccess),
                               ChannelCallback::Of(ListenerSlot::onSucceed, "s"),
                               ChannelCallback::Of(ListenerSlot::onFailed, "f"),
                               ChannelCallback::Pay(ListenerSlot::onPaySuccess, pay),
                               ChannelCallback::Pay(ListenerSlot::onPayFailed, pay),
                               ChannelCallback::Pay(ListenerSlot::onPayCancel, pay),
                               ChannelCallback::Of(ListenerSlot::onExitSuccess),
                               ChannelCallback::Of(ListenerSlot::onPrivaceAgree),
                               ChannelCallback::Of(ListenerSlot::onPrivaceRefuse)}) {
    ChannelSdk::Deliver(callback);
  }
  // ElementsAre demands the exact order and length, so two swapped slots or a callback delivered
  // twice would fail.
  EXPECT_THAT(listener.calls,
              ElementsAre("onInitSuccess", "onInitFailed e1", "onLoginSuccess u1", "onSwitchAccountSuccess u1",
                          "onLoginFailed e2", "onLogoutSuccess", "onSucceed s", "onFailed f", "onPaySuccess o1",
                          "onPayFailed o1", "onPayCancel o1", "onExitSuccess", "onPrivaceAgree", "onPrivaceRefuse"));
}

TEST_F(ChannelSdkTest, AtOnceAnswersInsideTheCallAndLaterAnswersInTheNextFrame) {
  // One-shot answers queue per call and are used in the order they were scripted: the first Init
  // takes "busy", the second takes the success.
  ChannelSdk::Script(ChannelCall::Init, {ChannelCallback::Of(ListenerSlot::onInitFailed, "busy")}, Delivery::AtOnce);
  ChannelSdk::Script(ChannelCall::Init, {ChannelCallback::Of(ListenerSlot::onInitSuccess)}, Delivery::NextFrame);
  ChannelSdk::Init();
  EXPECT_THAT(listener.calls, ElementsAre("onInitFailed busy"));
  ChannelSdk::Init();
  EXPECT_THAT(listener.calls, ElementsAre("onInitFailed busy")) << "a later answer never comes inside the call";
  world.Step();
  EXPECT_THAT(listener.calls, ElementsAre("onInitFailed busy", "onInitSuccess"));
  // The queue is empty by now, so this Init is counted but brings no callback, even after another
  // frame.
  ChannelSdk::Init();
  world.Step();
  EXPECT_EQ(listener.calls.size(), 2u) << "the one-shot answers are used up";
  EXPECT_EQ(ChannelSdk::CountOf(ChannelCall::Init), 3);
}

TEST_F(ChannelSdkTest, RepeatedAnswerServesAfterTheOneShots) {
  // The final true makes this answer repeat. It is scripted first on purpose: the one-shot added
  // after it is still served before it.
  ChannelSdk::Script(ChannelCall::Logout, {ChannelCallback::Of(ListenerSlot::onLogoutSuccess)}, Delivery::AtOnce, true);
  ChannelSdk::Script(ChannelCall::Logout, {ChannelCallback::Of(ListenerSlot::onFailed, "first")}, Delivery::AtOnce);
  ChannelSdk::Logout();
  ChannelSdk::Logout();
  ChannelSdk::Logout();
  EXPECT_THAT(listener.calls, ElementsAre("onFailed first", "onLogoutSuccess", "onLogoutSuccess"));
}

TEST_F(ChannelSdkTest, ResetDropsAnswersStillOnTheWay) {
  ChannelSdk::Script(ChannelCall::Login, {ChannelCallback::Login({"u", "n", "t", ""})}, Delivery::NextFrame);
  ChannelSdk::Login();
  ChannelSdk::Reset();
  // Reset has removed the listener, so it is set again; otherwise the list would stay empty even
  // if the old answer were still delivered.
  ChannelSdk::SetListener(&listener);
  // Two frames, one more than a NextFrame answer needs.
  world.Step(2);
  EXPECT_THAT(listener.calls, IsEmpty());
}

TEST_F(ChannelSdkTest, RecordsCallsWithTheirRecordsAndTheToolBarPlace) {
  ChannelSdk::Pay({"cp1", "p1", "gems", 600, ""}, {"r1", "hero", "s1", "server", 3});
  ChannelSdk::ShowToolBar(6);
  ChannelSdk::ShowToolBar(7);
  ChannelSdk::HideToolBar();
  const auto& calls = ChannelSdk::Calls();
  // Four calls made here, plus the SetListener from SetUp.
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].call, ChannelCall::SetListener);
  EXPECT_EQ(calls[1].call, ChannelCall::Pay);
  EXPECT_EQ(calls[1].order.amount, 600);
  EXPECT_EQ(calls[1].role.roleLevel, 3);
  EXPECT_EQ(calls[2].place, 6);
  // An unknown place brings a warning, but the call is recorded with the value it was given.
  EXPECT_EQ(calls[3].place, 7);
  EXPECT_TRUE(world.log->Contains(engine::LogChannel::Warning, "ChannelSdk ShowToolBar: no place 7"));
  EXPECT_EQ(calls[4].call, ChannelCall::HideToolBar);
}

TEST_F(ChannelSdkTest, ChannelIsUnknownUntilSet) {
  EXPECT_EQ(ChannelSdk::GetChannelType(), runtime::sdk::kUnknownChannelType);
  ChannelSdk::SetChannel(5, "store");
  EXPECT_EQ(ChannelSdk::GetChannelType(), 5);
  EXPECT_EQ(ChannelSdk::GetChannelName(), "store");
}

TEST_F(ChannelSdkTest, NoListenerDropsTheCallback) {
  // The SDK must cope with a null listener at delivery time; the scripted answer is simply lost.
  ChannelSdk::SetListener(nullptr);
  ChannelSdk::Script(ChannelCall::ExitGame, {ChannelCallback::Of(ListenerSlot::onExitSuccess)}, Delivery::AtOnce);
  ChannelSdk::ExitGame();
  EXPECT_THAT(listener.calls, IsEmpty());
}

}  // namespace
