// `vostre run` logs the player in through the channel SDK stand-in while the loading panel loads:
// the run's log shows the login state machine's steps in order, and never the session token.

#include <gtest/gtest.h>

#include <string>

#include "tests/app/RoadFixture.h"

namespace {

class ChannelLoginRunTest : public vostre::test::RoadFixture {};

TEST_F(ChannelLoginRunTest, TheLoadingPanelLogsInThroughTheScriptedChannel) {
  Build();
  const auto run = Run();
  ASSERT_EQ(run.status, 0) << run.err;
  size_t previous = 0;
  for (const char* step : {"[MyLog]00  click reInit",
                           "[MyLog]1  click reInit",
                           "[MyLog]hand-off to HotFix_Vostre.UI_Hot.LoadingPanel",
                           "[MyLog]MyChannelAdapter Init sdk",
                           "[MyLog]****   输出:  onInitSuccess, message: ",
                           "[MyLog]****   _autoLogin True",
                           "[MyLog]****   _hasinit  True",
                           "[MyLog]****   输出:   0  onLoginSuccess, message: uid: run-player ,username: vostre, msg: ",
                           "[MyLog]**** stringOauthId 0-1 5",
                           "[MyLog]***  非微信登录 ",
                           "[MyLog]****   输出:  channelType, message: 5",
                           "[MyLog]****   输出:  channelName, message: vostre-run",
                           "[MyLog]HotFix_Vostre LoadingPanel login complete"}) {
    const size_t at = run.err.find(step, previous);
    EXPECT_NE(at, std::string::npos) << "missing or out of order: " << step << "\n" << run.err;
    if (at != std::string::npos) previous = at;
  }
  EXPECT_EQ(run.err.find("run-session-token"), std::string::npos);
}

}  // namespace
