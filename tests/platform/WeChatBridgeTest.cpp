/*
 * Drives one WeChatAPIUse component against the fixture's test server and checks the requests it
 * sends, the lines it logs and the callbacks it runs. A test scripts the server's answers first,
 * then sets ids or starts a routine, and steps the world until the expected effect shows. Both ids
 * gate the reports, whether a test sets them by hand or an identity answer fills them in.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/MsgDispatcher.h"
#include "platform/WeChatAPIUse.h"
#include "tests/platform/PlatformFixture.h"

namespace {

using BrimelFrame::Platform::WeChatAPIUse;

// Compared as whole text, so member order counts too. The ids o and u are set by the test, ts 123
// comes from the source in SetUp, event_type 1 from FunOnShow(1), and pay_amount is 0 when no
// second argument is given.
constexpr const char* kReportBody =
    R"({"app_id":"tarv","open_id":"o","event_type":1,"app_version":"weixin","sub_app_id":"tarv","ts":123,)"
    R"("os":"android","pay_amount":0,"union_id":"u","other":"","request_id":""})";

class WeChatBridgeTest : public vostre::test::PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    server.Answer(WeChatAPIUse::kReportPath, "ok");
    api = engine::SceneObject::Create("WeChat")->AddComponent<WeChatAPIUse>();
    // A fixed time makes ts predictable; the optional lets a test supply no time at all.
    api->SetTimeStampSource([] { return std::optional<int64_t>(123); });
  }

  size_t Reports() const { return server.LogFor(WeChatAPIUse::kReportPath).size(); }
  // Waits for the server's count and for the component's own success line, because a request can
  // be logged by the server before its answer has been handled.
  bool StepUntilReports(size_t count) {
    return vostre::test::StepUntil(world, [&] { return Reports() >= count && LogHas("*** SendOnShowRequest    ok"); }, 2000);
  }

  engine::Ref<WeChatAPIUse> api;
};

TEST_F(WeChatBridgeTest, ReportsWaitForBothIdsAndGoOutInDeclarationOrder) {
  api->openId = "o";
  // These calls come while unionId is empty. They are held rather than dropped: setting unionId
  // later releases all five.
  for (int i = 0; i < 5; ++i) api->FunOnShow(1);
  world.Step(10);
  EXPECT_EQ(Reports(), 0u);
  api->unionId = "u";
  ASSERT_TRUE(StepUntilReports(5));
  // StepUntilReports accepts any count from five up, so a few more steps let a surplus report
  // arrive before the exact count is checked.
  world.Step(3);
  const auto reports = server.LogFor(WeChatAPIUse::kReportPath);
  ASSERT_EQ(reports.size(), 5u);
  for (const auto& report : reports) {
    EXPECT_EQ(report.method, "POST");
    EXPECT_EQ(report.body, kReportBody);
    EXPECT_EQ(report.contentType, "application/json;charset=utf-8");
  }
  EXPECT_TRUE(LogHas(std::string("*** SendOnShowRequest postData ") + kReportBody));
}

TEST_F(WeChatBridgeTest, AMissingTimeStampMethodSendsTsZeroWithAWarning) {
  // Replaces the source from SetUp with one that gives no value; the report must still go out,
  // with ts 0.
  api->SetTimeStampSource([] { return std::optional<int64_t>(); });
  api->openId = "o";
  api->unionId = "u";
  api->FunOnShow(2, 6);
  ASSERT_TRUE(StepUntilReports(1));
  const auto body = server.LogFor(WeChatAPIUse::kReportPath).at(0).body;
  EXPECT_NE(body.find(R"("event_type":2,)"), std::string::npos);
  EXPECT_NE(body.find(R"("ts":0,)"), std::string::npos);
  EXPECT_NE(body.find(R"("pay_amount":6,)"), std::string::npos);
  bool warned = false;
  for (const auto& line : world.log->Texts(engine::LogChannel::Warning)) warned |= line.find("NowTimeStamp") != std::string::npos;
  EXPECT_TRUE(warned);
}

TEST_F(WeChatBridgeTest, IdentityAnswerSetsTheIdsSendsOneReportAndRunsEachCallbackOnce) {
  // The login code and the session key are in the answer so that the log checks at the end have
  // something to catch.
  server.Answer("/gpays/code_to_session",
                R"({"msg":"ok","code":200,"data":{"appId":"a","platform":"wx","code":"LOGIN-CODE-1",)"
                R"("openid":"o","session_key":"SESSION-KEY-1","unionid":"u"}})");
  int first = 0;
  int second = 0;
  api->Init1([&first] { ++first; });
  EXPECT_EQ(first, 0) << "stored until the identity is known";
  api->StartRoutine(api->GetRequest(server.Url("/gpays/code_to_session?code=LOGIN-CODE-1")));
  ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return first > 0; }, 2000));
  EXPECT_EQ(api->openId, "o");
  EXPECT_EQ(api->unionId, "u");
  ASSERT_TRUE(StepUntilReports(1));
  api->Init1([&second] { ++second; });
  // The extra steps would reveal a first callback that ran again or a second report caused by the
  // later Init1.
  world.Step(5);
  EXPECT_EQ(first, 1) << "each callback runs once";
  EXPECT_EQ(second, 1) << "runs at once when the identity is known";
  EXPECT_EQ(Reports(), 1u);
  EXPECT_TRUE(LogHas("*** 获取成功  "));
  EXPECT_FALSE(LogHas("LOGIN-CODE-1"));
  EXPECT_FALSE(LogHas("SESSION-KEY-1"));
}

TEST_F(WeChatBridgeTest, AFailedIdentityAnswerStillRunsTheCallbacks) {
  // Status 200 carries its failure in the body's code 400, while 500 fails at the HTTP level;
  // callbacks run on both paths and the open id stays empty.
  for (const int status : {200, 500}) {
    SCOPED_TRACE(status);
    server.Answer("/gpays/code_to_session", R"({"msg":"bad","code":400})", status);
    int ran = 0;
    api->Init1([&ran] { ++ran; });
    api->StartRoutine(api->GetRequest(server.Url("/gpays/code_to_session?code=LOGIN-CODE-2")));
    ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return ran > 0; }, 2000));
    EXPECT_EQ(api->openId, "");
    EXPECT_FALSE(LogHas("LOGIN-CODE-2"));
  }
  world.Step(5);
  EXPECT_EQ(Reports(), 0u);
}

// The doubled separator before openid is checked in the built address and again in the query the
// server received, so tidying it at either point fails the test.
TEST_F(WeChatBridgeTest, InvitationAddressKeepsTheDoubleAmpersand) {
  EXPECT_EQ(WeChatAPIUse::InviteUrl("http://h/", "s1", "r1", "o", "u"),
            "http://h/ds_web/WeChatLoginInvite?serverid=s1&channel=wx&roleid=r1&&openid=o&unionid=u");
  server.Answer("/ds_web/WeChatLoginInvite", "invited");
  api->StartRoutine(api->SendGetInviteFriend("s1", "r1", "o", "u"));
  ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return LogHas("RRR SendGetInviteFriend GetMsg success: invited"); }, 2000));
  EXPECT_EQ(server.LogFor("/ds_web/WeChatLoginInvite").at(0).query, "serverid=s1&channel=wx&roleid=r1&&openid=o&unionid=u");
}

TEST_F(WeChatBridgeTest, PayResultHidesTheWaitViewAndLogsAnythingButPaid) {
  struct Case {
    std::string answer;
    int status;
    bool failureLine;
  };
  // Only code 200 inside an HTTP 200 answer counts as paid. Code 300 and an empty body with status
  // 500 both log the failure line, yet the wait view is hidden exactly once in each case.
  for (const Case& c : {Case{R"({"msg":"ok","code":200,"data":""})", 200, false},
                        Case{R"({"msg":"no","code":300,"data":""})", 200, true}, Case{"", 500, true}}) {
    SCOPED_TRACE(c.answer);
    // Without clearing both, the first round's "WaitMsgRespon" would end the next wait at once,
    // and an old failure line could answer for the new case.
    world.log->Clear();
    hidden.clear();
    server.Answer("/pay/result", c.answer, c.status);
    api->StartRoutine(api->GetPayOverInfo(server.Url("/pay/result?order=1")));
    ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return !hidden.empty(); }, 2000));
    EXPECT_THAT(hidden, testing::ElementsAre("WaitMsgRespon"));
    EXPECT_EQ(LogHas("*** 支付信息返回失败  "), c.failureLine);
  }
}

TEST_F(WeChatBridgeTest, LogoutNoticeAndShareLines) {
  std::vector<int32_t> data;
  BrimelFrame::MsgHandler handler{[&data](const std::any& d, const std::any&, const std::any&) {
    // any_cast throws unless the payload is exactly an int32_t, so this checks the type as well as
    // the value.
    data.push_back(std::any_cast<int32_t>(d));
  }};
  BrimelFrame::MsgDispatcher::Register(BrimelFrame::MsgType::OnLogoutSuccess, handler);
  api->OnLogoutSuccess();
  // The handler holds a reference to the local vector, so it has to be unregistered before the
  // test returns.
  BrimelFrame::MsgDispatcher::UnRegister(BrimelFrame::MsgType::OnLogoutSuccess, handler);
  EXPECT_THAT(data, testing::ElementsAre(0));
  EXPECT_EQ(static_cast<int32_t>(BrimelFrame::MsgType::OnLogoutSuccess), 60);

  api->ShareAppMessageWithQuery("t", "img", "q=1");
  EXPECT_TRUE(world.log->Contains(engine::LogChannel::Info, "RRR ShareAppMessageWithQuery _title: t"));
  EXPECT_TRUE(world.log->Contains(engine::LogChannel::Info, "RRR ShareAppMessageWithQuery _imageUrl: img"));
  EXPECT_TRUE(world.log->Contains(engine::LogChannel::Info, "RRR ShareAppMessageWithQuery query: q=1"));
}

}  // namespace
