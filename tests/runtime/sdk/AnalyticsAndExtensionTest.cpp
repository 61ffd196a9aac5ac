#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/scene/SceneObject.h"
#include "runtime/sdk/AnalyticsSdk.h"
#include "runtime/sdk/AppJavaClasses.h"
#include "runtime/sdk/ChannelExtension.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using runtime::sdk::AnalyticsCall;
using runtime::sdk::AnalyticsSdk;
using runtime::sdk::ChannelExtension;

TEST(AnalyticsSdkTest, AcceptsTrackAndFlushBeforeStartAndRecordsEveryCall) {
  vostre::test::TestWorld world;
  // Must come before AddComponent, which is itself recorded as the Add call at index 0.
  AnalyticsSdk::ResetCalls();
  auto sdk = engine::SceneObject::Create("Analytics")->AddComponent<AnalyticsSdk>();
  sdk->Track("wx_ABgetconfig_start");
  sdk->Flush();
  sdk->StartSdk("0123456789abcdef0123456789abcdef", "https://receiver.test", "normal", "Asia/Shanghai");
  sdk->EnableAutoTrack(51);
  sdk->EnableLog(false);
  sdk->Track("wx_ABgetconfig_success", R"({"k":1})");
  const auto& calls = AnalyticsSdk::Calls();
  // Adding the component plus the six calls above.
  ASSERT_EQ(calls.size(), 7u);
  EXPECT_EQ(calls[0].call, AnalyticsCall::Add);
  EXPECT_EQ(calls[1].call, AnalyticsCall::Track);
  // Events sent before StartSdk are recorded, not dropped, and the flag tells them from later
  // ones.
  EXPECT_FALSE(calls[1].started);
  EXPECT_EQ(calls[2].call, AnalyticsCall::Flush);
  EXPECT_EQ(calls[3].texts, (std::vector<std::string>{"0123456789abcdef0123456789abcdef", "https://receiver.test",
                                                       "normal", "Asia/Shanghai"}));
  EXPECT_EQ(calls[4].number, 51);
  // EnableLog(false) is kept as the number 0.
  EXPECT_EQ(calls[5].number, 0);
  EXPECT_EQ(calls[6].texts, (std::vector<std::string>{"wx_ABgetconfig_success", R"({"k":1})"}));
  EXPECT_TRUE(calls[6].started);
}

TEST(ChannelExtensionTest, RaisesOffAndroidAndAnswersByNumberOnAndroid) {
  ChannelExtension::Reset();
  engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
  EXPECT_THROW(ChannelExtension::CurrentActivity(), runtime::sdk::AndroidJavaError);
  // The failed attempt must leave no record either.
  EXPECT_TRUE(ChannelExtension::Calls().empty());

  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  ChannelExtension::SetAnswer(202, R"({"open_id":"o","access_token":"SECRET"})");
  const auto activity = ChannelExtension::CurrentActivity();
  const auto extension = ChannelExtension::GetInstance();
  EXPECT_EQ(ChannelExtension::CallFunction(extension, activity, 202), R"({"open_id":"o","access_token":"SECRET"})");
  // Only number 202 has a scripted answer; any other number gets an empty string instead of an
  // error here.
  EXPECT_EQ(ChannelExtension::CallFunction(extension, activity, 0), "");
  // The first argument has to be the extension object, so passing the activity in its place
  // raises.
  EXPECT_THROW(ChannelExtension::CallFunction(activity, activity, 0), runtime::sdk::AndroidJavaError);
  // The answer contains a token; the records must not repeat it.
  for (const auto& call : ChannelExtension::Calls()) EXPECT_EQ(call.find("SECRET"), std::string::npos);
  // Five calls were made on Android, counting the one that threw, yet only four are recorded.
  EXPECT_EQ(ChannelExtension::Calls().size(), 4u);
  engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
  ChannelExtension::Reset();
}

}  // namespace

namespace {

using runtime::sdk::AppJavaClasses;

TEST(AppJavaClassesTest, KeepScreenOnShapeRunsInlineAndRecordsTheFlag) {
  AppJavaClasses::Reset();
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  const auto activity = ChannelExtension::CurrentActivity();
  // Capturing activity by reference is fine because the callback runs before RunOnUiThread
  // returns. That is also why its record comes first, followed by those of the calls made inside.
  AppJavaClasses::RunOnUiThread(activity, [&activity] { AppJavaClasses::AddFlags(AppJavaClasses::GetWindow(activity), 128); });
  AppJavaClasses::Share(activity, "hello", "/p/123.png");
  // Applies to one call only: the first InitAppLog throws, the second succeeds, and the list below
  // holds a single entry for the pair.
  AppJavaClasses::FailNext("InitAppLog", "no log service");
  EXPECT_THROW(AppJavaClasses::InitAppLog(activity), runtime::sdk::AndroidJavaError);
  AppJavaClasses::InitAppLog(activity);
  EXPECT_EQ(AppJavaClasses::Calls(),
            (std::vector<std::string>{"runOnUiThread(android.app.Activity)", "getWindow(android.app.Activity)", "addFlags(128)",
                                      "Share(android.app.Activity, hello, /p/123.png)", "InitAppLog(android.app.Activity)"}));
  engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
  // Placed after the comparison of the records, because it tests the platform check alone.
  EXPECT_THROW(AppJavaClasses::Share(activity, "x", "y"), runtime::sdk::AndroidJavaError);
  AppJavaClasses::Reset();
  ChannelExtension::Reset();
}

}  // namespace
