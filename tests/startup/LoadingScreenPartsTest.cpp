// The loading screen's parts that hold no scene: the bar, the hidden tap switches, the forced
// update decision and the one analytics start of a run.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/sdk/AnalyticsSdk.h"
#include "platform/SERVERURLConfig.h"
#include "startup/ForcedUpdateCheck.h"
#include "startup/HiddenTaps.h"
#include "startup/LoadingProgress.h"
#include "startup/LoadingTexts.h"
#include "startup/StartupAnalytics.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using vostre::app::ForcedUpdateCheck;
using vostre::app::HiddenTaps;
using vostre::app::LoadingProgress;
using vostre::app::StartupAnalytics;

// Each part is driven by hand with plain values, such as a frame length, a progress or a tap time,
// and its answers are read back at once. LoadingProgress first fills by simulated steps and then
// follows the hot progress, HiddenTaps counts per button over one shared last tap time, and the
// update decision and the texts are worked out from settings values. The analytics test alone
// needs a world; it works on state shared by the process, so it resets that state before it begins
// and resets StartupAnalytics again at its end.
constexpr float kFrame = 1.0f / 60.0f;

TEST(LoadingProgressTest, TheSimulatedFillRisesByAFrameOverSevenAndStopsAtThirtyPercent) {
  LoadingProgress bar;
  int grown = 0;
  for (int frame = 0; frame < 400; ++frame) {
    const float before = bar.SimulatedFill();
    bar.SimulatedStep(kFrame);
    // At the cap a step leaves the value untouched, so exact equality tells a held frame from a
    // growing one. The 400 frames leave more than 270 held ones.
    if (bar.SimulatedFill() == before) continue;
    ++grown;
    EXPECT_NEAR(bar.SimulatedFill() - before, 1.0f / 420.0f, 1e-6f);
  }
  // A share of 0.3 is 126 steps of 1/420. Float rounding decides whether the 126th sum already
  // reaches it or one more step is needed, so both counts pass.
  EXPECT_TRUE(grown == 126 || grown == 127) << grown;
  EXPECT_GE(bar.Value(), 0.3f);
  EXPECT_LT(bar.Value(), 0.3f + 1.0f / 420.0f);
  EXPECT_EQ(bar.Text(), "30%");
}

TEST(LoadingProgressTest, AfterTheHandOffTheBarFollowsTheShapedHotProgressAndIsFullAtOne) {
  // A curve that stays at 1 leaves the progress unscaled, so these cases show only the limits and
  // the rounding.
  const auto flat = engine::AnimationCurve::Constant(0, 10, 1);
  struct Case {
    float progress;
    float value;
    const char* text;
    bool full;
  };
  // The shown value stays between the simulated share and 1: 0.1, -2 and NaN all give 30%, and 1.5
  // gives 1. The text is rounded but full is not, so 0.999 reads 100% and still does not count as
  // full.
  const std::vector<Case> cases = {
      {0.5f, 0.5f, "50%", false},  {0.1f, 0.3f, "30%", false},  // never below the simulated share
      {0.999f, 0.999f, "100%", false}, {1.0f, 1.0f, "100%", true}, {1.5f, 1.0f, "100%", true},
      {-2.0f, 0.3f, "30%", false}, {std::nanf(""), 0.3f, "30%", false},
  };
  for (const Case& c : cases) {
    LoadingProgress bar;
    // The fill needs at most 127 steps, so 200 bring every case to the cap before the hand-off.
    for (int frame = 0; frame < 200; ++frame) bar.SimulatedStep(kFrame);
    const bool full = bar.HotStep(kFrame, c.progress, flat);
    EXPECT_EQ(full, c.full) << c.progress;
    EXPECT_NEAR(bar.Value(), c.value, 2e-3f) << c.progress;
    EXPECT_EQ(bar.Text(), c.text) << c.progress;
  }
}

TEST(LoadingProgressTest, TheCurveIsReadAtTheTimeSinceTheHandOff) {
  const auto rising = engine::AnimationCurve::Linear(0, 0, 1, 1);
  LoadingProgress bar;
  // The bar adds up the frame times given to HotStep. After 0.5 s the curve reads 0.5, so a
  // progress of 1 shows as 50%; the second call reaches 1 s, where the curve is 1 and the bar is
  // full.
  EXPECT_FALSE(bar.HotStep(0.5f, 1.0f, rising));
  EXPECT_EQ(bar.Text(), "50%");
  EXPECT_TRUE(bar.HotStep(0.5f, 1.0f, rising));
  EXPECT_EQ(bar.Text(), "100%");
}

TEST(HiddenTapsTest, TheEighthTapOfAQuickChainFiresOnce) {
  using Button = HiddenTaps::Button;
  struct Tap {
    Button button;
    float time;
    bool fires;
  };
  struct Case {
    const char* name;
    std::vector<Tap> taps;
  };
  // The firing position counts from 1: with 8, the tap at index 7 is the one expected to fire.
  // With 0 no tap matches, which describes a chain that never fires.
  auto chain = [](float start, float step, int count, Button button, int firing) {
    std::vector<Tap> taps;
    for (int i = 0; i < count; ++i) taps.push_back({button, start + step * static_cast<float>(i), i + 1 == firing});
    return taps;
  };
  // A gap of exactly one second keeps a chain going. A first tap at 10 s only starts the count, so
  // the eighth fires, while one at 0.5 s already counts, so the seventh does. The ninth tap of
  // both chains must stay silent.
  std::vector<Case> cases = {
      {"a second apart from 10 s fires on the eighth", chain(10, 1, 9, Button::Log, 8)},
      {"a chain begun within a second of start-up fires on the seventh", chain(0.5f, 1, 9, Button::LoginPanel, 7)},
      {"a gap of 1.01 s starts again", chain(10, 1.01f, 12, Button::Log, 0)},
  };
  // Alternating buttons share the last tap time but count apart: neither reaches seven.
  std::vector<Tap> alternating;
  // Of the 13 taps, 7 go to the login-panel button, whose first only starts its chain, and 6 to
  // the log button, whose first already follows within the shared second. That makes six counted
  // taps each.
  for (int i = 0; i < 13; ++i) alternating.push_back({i % 2 ? Button::Log : Button::LoginPanel, 10 + 0.5f * i, false});
  cases.push_back({"alternating buttons share the timer", alternating});
  // The log button's eighth quick tap fires although login-panel taps came between.
  std::vector<Tap> mixed = chain(20, 0.5f, 8, Button::Log, 8);
  // The tap at 21.2 s goes between those at 21 and 21.5 s to keep the times rising. The expected
  // firing moves along with its own tap, from the eighth place in the list to the ninth.
  mixed.insert(mixed.begin() + 3, Tap{Button::LoginPanel, 21.2f, false});
  cases.push_back({"a tap of the other button keeps the chain", mixed});
  for (const Case& c : cases) {
    // Counts and the last tap time live in the object, so each case needs a fresh one.
    HiddenTaps taps;
    for (std::size_t i = 0; i < c.taps.size(); ++i)
      EXPECT_EQ(taps.Tap(c.taps[i].button, c.taps[i].time), c.taps[i].fires) << c.name << ", tap " << i + 1;
  }
}

TEST(ForcedUpdateCheckTest, OnlyAForcedUpdateToAHigherCodeIsDue) {
  struct Case {
    bool force;
    int32_t installed;
    int32_t update;
    bool due;
  };
  // An equal code is not due: an install that already has code 6 is let through although the
  // information still forces 6.
  for (const Case& c : std::vector<Case>{{true, 5, 6, true}, {true, 6, 6, false}, {true, 7, 6, false}, {false, 5, 6, false}}) {
    BrimelFrame::ABFrame::CDNABUpdateInfo info;
    info.ForceUpdate = c.force;
    info.UpdateBundleCode = c.update;
    EXPECT_EQ(ForcedUpdateCheck::Due(info, c.installed), c.due) << c.force << " " << c.installed << " " << c.update;
  }
}

TEST(LoadingTextsTest, TheBuildAndContentTextsKeepTheirLeadingBlanks) {
  BrimelFrame::VersionInfo version;
  version.BundleVersionCode = 5;
  version.Version = "1.2.3";
  EXPECT_EQ(vostre::app::VersionText(version), " code 5 v 1.2.3");
  BrimelFrame::VersionPlatformInfo platform;
  platform.MAssetLoadModel = BrimelFrame::ABFrame::AssetLoadModel::AllCDN;
  platform.MPackageType = BrimelFrame::PackageType::Produce;
  // The leading blank of each part is what separates the two when joined. An empty content version
  // still leaves the label with its trailing blank.
  EXPECT_EQ(vostre::app::ResText(platform) + vostre::app::ResTextVersion(""), " M AllCDN T Produce v ");
  platform.MAssetLoadModel = BrimelFrame::ABFrame::AssetLoadModel::HotSingletonFix;
  platform.MPackageType = BrimelFrame::PackageType::TestIn;
  EXPECT_EQ(vostre::app::ResText(platform) + vostre::app::ResTextVersion("7"), " M HotSingletonFix T TestIn v 7");
}

TEST(StartupAnalyticsTest, StartsOnceAndHandsTheEventsTrackedBeforeToTheSdk) {
  vostre::test::TestWorld world;
  runtime::sdk::AnalyticsSdk::ResetCalls();
  StartupAnalytics::Reset();
  StartupAnalytics::TrackAndFlush("wx_ABgetconfig_success");
  StartupAnalytics::OpenWXAnalyticsLog();
  // The second call must add nothing to the recorded calls; another Start would break the
  // comparison below.
  StartupAnalytics::OpenWXAnalyticsLog();
  EXPECT_TRUE(StartupAnalytics::MHasInitUpdateData());
  using runtime::sdk::AnalyticsCall;
  const auto& calls = runtime::sdk::AnalyticsSdk::Calls();
  std::vector<std::pair<AnalyticsCall, std::string>> seen;
  // Only the first text of a call goes into this list, and a call without texts gets an empty
  // string. The other texts of Start are checked by index further down.
  for (const auto& call : calls) seen.emplace_back(call.call, call.texts.empty() ? std::string() : call.texts.front());
  // The order is part of the check: Add comes before any event, two events are tracked and flushed
  // ahead of Start, and wx_opendefaultscene follows once the SDK is running.
  const std::vector<std::pair<AnalyticsCall, std::string>> expected = {
      {AnalyticsCall::Add, ""},
      {AnalyticsCall::Track, "wx_ABgetconfig_success"},
      {AnalyticsCall::Flush, ""},
      {AnalyticsCall::Track, "wx_ABgetconfig_start"},
      {AnalyticsCall::Flush, ""},
      {AnalyticsCall::Start, StartupAnalytics::kAppId},
      {AnalyticsCall::EnableAutoTrack, ""},
      {AnalyticsCall::EnableLog, ""},
      {AnalyticsCall::Track, "wx_opendefaultscene"},
      {AnalyticsCall::Flush, ""},
  };
  EXPECT_EQ(seen, expected);
  // The indexes below are places in the expected list, 5 being Start and 8 the event after it. The
  // assertion ends the test on a different size, before a read past the end.
  ASSERT_EQ(calls.size(), expected.size());
  EXPECT_EQ(calls[5].texts, (std::vector<std::string>{StartupAnalytics::kAppId, SERVERURLConfig::Hosts().GN_AnalyticsURL, "normal",
                                                       StartupAnalytics::LocalTimeZone()}));
  EXPECT_EQ(calls[6].number, 51);
  EXPECT_EQ(calls[7].number, 0);
  EXPECT_TRUE(calls[8].started);
  StartupAnalytics::Reset();
}

}  // namespace
