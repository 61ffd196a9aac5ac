/*
 * Delivers a channel login and follows how the extension's identity text decides its path: a
 * usable open id and access token lead to a user info request for the union id, and other answers
 * skip that request. A test scripts the user info answer, calls LogInWithWeChat, then checks the
 * adapter's fields, the stored preference and the log. Tests that loop over cases must reset the
 * run state and the close counter before each login.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneObject.h"
#include "framework/tool/LocalPrefsTool.h"
#include "platform/WeChatLoginRecords.h"
#include "tests/platform/PlatformFixture.h"

namespace {

using BrimelFrame::Platform::MyChannelAdapter;
using BrimelFrame::Platform::PlatformServiceSettings;
using BrimelFrame::Tool::LocalPrefsTool;
using runtime::sdk::ChannelCallback;
using runtime::sdk::ChannelExtension;
using runtime::sdk::ChannelSdk;

// Matches the access_token in the identity texts below, so the log checks search for the token
// really sent.
constexpr const char* kAccessToken = "SECRET";

class WeChatLoginTest : public vostre::test::PlatformFixture {
 protected:
  // A WeChat login whose extension gives this identity; true once the close action ran.
  bool LogInWithWeChat(const std::string& identity) {
    ChannelSdk::SetChannel(MyChannelAdapter::kWeChatChannel, "wechat");
    // The answer for 202 is the identity text; the one for 0 ends up in cpsCode.
    ChannelExtension::SetAnswer(202, identity);
    ChannelExtension::SetAnswer(0, "cps-9");
    adapter = engine::SceneObject::Create("Channel")->AddComponent<MyChannelAdapter>();
    world.Step();
    // The close action is set before the login is delivered, because its counter is what the wait
    // below watches.
    adapter->reInit([this] { ++closed; });
    ChannelSdk::Deliver(ChannelCallback::Login({"u1", "player", "user-token", ""}));
    return vostre::test::StepUntil(world, [this] { return closed > 0; }, 2000);
  }

  std::string Stored() const { return LocalPrefsTool::GetStr(PlatformServiceSettings::Current().unionIdPreferenceKey); }

  engine::Ref<MyChannelAdapter> adapter;
  // A count rather than a flag, so a test can require exactly one close. Left above 0 it would end
  // the next login's wait at once.
  int closed = 0;
};

TEST_F(WeChatLoginTest, FirstLoginFetchesTheUnionIdAndStoresItWithItsOpenId) {
  server.Answer("/sns/userinfo", R"({"openid":"o","nickname":"nick","sex":1,"privilege":[],"unionid":"u-1"})");
  ASSERT_TRUE(LogInWithWeChat(R"({"open_id":"o","access_token":"SECRET"})"));
  const auto requests = server.LogFor("/sns/userinfo");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].query, "access_token=SECRET&openid=o");
  EXPECT_EQ(adapter->weChatOpenId, "o");
  EXPECT_EQ(adapter->weChatUnionId, "u-1");
  EXPECT_EQ(adapter->cpsCode, "cps-9");
  const auto stored = BrimelFrame::Platform::ParseStoredUnionId(Stored());
  EXPECT_EQ(stored.openId, "o");
  EXPECT_EQ(stored.unionId, "u-1");
  EXPECT_TRUE(LogHas("**** weChatOpenId  o"));
  EXPECT_FALSE(LogHas(kAccessToken));
  EXPECT_FALSE(LogHas("user-token"));
  EXPECT_EQ(closed, 1);
}

TEST_F(WeChatLoginTest, AFailedFetchLogsNoTokenAndTheLoginStillCompletes) {
  // Only the first request fails, with status 500. The token is part of that request's query, so
  // the logged error must leave it out.
  server.FailFirst("/sns/userinfo", 1, 500);
  ASSERT_TRUE(LogInWithWeChat(R"({"open_id":"o","access_token":"SECRET"})"));
  EXPECT_TRUE(LogHas("*** 微信登录，获取unionid  "));
  EXPECT_FALSE(LogHas(kAccessToken));
  EXPECT_EQ(adapter->weChatUnionId, "");
}

TEST_F(WeChatLoginTest, ExtensionAnswersWithoutAUsableIdentityTakeTheOtherPath) {
  // In turn: ids of "0", a missing access token, text that is not JSON, and no text. Each takes
  // the other path without a request.
  for (const char* identity : {R"({"open_id":"0","access_token":"0"})", R"({"open_id":"o"})", "not json", ""}) {
    SCOPED_TRACE(identity);
    MyChannelAdapter::ResetRunState();
    closed = 0;
    world.log->Clear();
    ASSERT_TRUE(LogInWithWeChat(identity));
    EXPECT_TRUE(LogHas("***  非微信登录 "));
    EXPECT_TRUE(server.LogFor("/sns/userinfo").empty());
    engine::Object::Destroy(adapter->sceneObject());
    world.Step();
  }
}

// The stored union id stands in only for an empty fresh one fetched for the same open id.
TEST_F(WeChatLoginTest, StoredUnionIdIsUsedOnlyForTheSameOpenIdAndAnEmptyFreshOne) {
  struct Case {
    const char* storedFor;
    const char* answer;
    const char* expected;
  };
  // With no fresh union id, the stored one is used for open id o but not when it was saved for
  // other; in the third case the fresh id wins although the stored one matches.
  for (const Case& c : {Case{"o", R"({"openid":"o"})", "u-stored"}, Case{"other", R"({"openid":"o"})", ""},
                        Case{"o", R"({"openid":"o","unionid":"u-fresh"})", "u-fresh"}}) {
    SCOPED_TRACE(std::string(c.storedFor) + " " + c.answer);
    MyChannelAdapter::ResetRunState();
    closed = 0;
    // Written anew in each round, since a login can itself overwrite this preference.
    LocalPrefsTool::SetStr(PlatformServiceSettings::Current().unionIdPreferenceKey,
                           BrimelFrame::Platform::StoredUnionIdText({c.storedFor, "u-stored"}));
    server.Answer("/sns/userinfo", c.answer);
    ASSERT_TRUE(LogInWithWeChat(R"({"open_id":"o","access_token":"SECRET"})"));
    EXPECT_EQ(adapter->weChatUnionId, c.expected);
    engine::Object::Destroy(adapter->sceneObject());
    world.Step();
  }
}

}  // namespace
