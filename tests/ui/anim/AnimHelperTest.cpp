// Panel animations on the manual clock: 1/64 s frames, scaled and unscaled time apart.

#include "ui/anim/AnimHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/MyDebuger.h"
#include "runtime/tween/RefTarget.h"
#include "runtime/tween/TweenManager.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::LogChannel;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;
namespace tween = runtime::tween;

constexpr float kTime = 0.25f;  // 16 frames
// Has to stay kTime times 64, the number of 1/64 s frames in one animation. Both 0.25 and 1/64 are
// exact in binary, so sixteen steps add up to the duration without rounding, and an animation ends
// on its sixteenth frame and not one later.
constexpr int kFrames = 16;

Vector3 Uniform(float s) { return Vector3(s, s, s); }

// A panel with a child named "root" under a fresh world for each test. The world is declared
// before the two objects, so it is built first and destroyed last.
class PanelAnimations : public ::testing::Test {
 protected:
  void SetUp() override {
    MyDebuger::InitLogger();
    // False keeps the child's local values as they are, so the root's local scale is still one
    // when an animation starts.
    root->transform()->SetParent(panel->transform(), false);
  }
  // The time scale and the tween manager are reached through statics and outlive a test. An
  // endless pulse is still active when its test body returns, and its callback refers to locals of
  // that body, so the manager is emptied before the next test can step it.
  void TearDown() override {
    engine::Time::SetTimeScale(1);
    tween::TweenManager::Default().Clear();
  }

  void Frames(int n) { t.Step(n); }
  Vector3 RootScale() const { return root->transform()->localScale(); }
  Vector3 PanelScale() const { return panel->transform()->localScale(); }
  // Dereferences the component without a check, so the object must already carry a canvas group.
  // The tests read it only once an animation has put one there.
  static float Alpha(const Ref<SceneObject>& object) { return object->GetComponent<engine::CanvasGroup>()->alpha; }
  // Counts the groups rather than looking for one, so that a second group added by a repeated call
  // would show.
  static size_t Groups(const Ref<SceneObject>& object) { return object->GetComponents<engine::CanvasGroup>().size(); }

  vostre::test::TestWorld t;
  Ref<SceneObject> panel = SceneObject::Create("Panel");
  Ref<SceneObject> root = SceneObject::Create("root");
  // Callbacks append here, so a test sees both what was reported and how often.
  std::vector<std::string> calls;
};

TEST_F(PanelAnimations, PanelInAnimGrowsTheRootThenRunsTheCallbackAndRestsAtOne) {
  AnimHelper::PanelInAnim(kTime, panel, [&] { calls.push_back("in"); });
  EXPECT_EQ(RootScale(), Uniform(0.5f));
  EXPECT_EQ(Alpha(root), 0.3f);
  // The fade belongs to the root alone; the panel must not receive a group of its own.
  EXPECT_EQ(panel->GetComponent<engine::CanvasGroup>(), nullptr);
  Frames(4);  // a quarter: out-quad gives 0.4375 of the way
  // Out-quad is 1 - (1 - t)^2, so t = 0.25 gives 0.4375, and the scale is 0.5 + 0.5 * 0.4375 =
  // 0.71875. That value is exact in binary and is compared exactly; 0.3 is not, so the alpha gets
  // a tolerance.
  EXPECT_EQ(RootScale(), Uniform(0.71875f));
  EXPECT_FLOAT_EQ(Alpha(root), 0.3f + 0.7f * 0.4375f);
  EXPECT_EQ(PanelScale(), Uniform(1));
  // Stops at frame 15 of 16, the last moment at which the callback must still be silent.
  Frames(kFrames - 5);
  EXPECT_TRUE(calls.empty());
  Frames(1);
  EXPECT_EQ(calls, std::vector<std::string>{"in"});
  EXPECT_EQ(RootScale(), Uniform(1));
  EXPECT_EQ(Alpha(root), 1);
  // A further full duration shows that the callback does not come a second time.
  Frames(kFrames);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(PanelAnimations, PanelInAnimNoRootActivatesThePanelBeforeTheFirstStep) {
  panel->SetActive(false);
  // A scale that no animation uses, so the 0.5 read below can only come from the call itself.
  panel->transform()->SetLocalScale(Uniform(3));
  AnimHelper::PanelInAnimNoRoot(kTime, panel, [&] { calls.push_back("in"); });
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(PanelScale(), Uniform(0.5f));  // the reversed tween shows its start at once
  EXPECT_EQ(Alpha(panel), 0.3f);
  Frames(8);
  EXPECT_EQ(PanelScale(), Uniform(0.875f));  // half way, out-quad 0.75
  EXPECT_FLOAT_EQ(Alpha(panel), 0.3f + 0.7f * 0.75f);
  Frames(8);
  EXPECT_EQ(PanelScale(), Uniform(1));
  EXPECT_EQ(Alpha(panel), 1);
  EXPECT_EQ(calls, std::vector<std::string>{"in"});
  AnimHelper::PanelInAnimNoRoot(kTime, panel);
  EXPECT_EQ(Groups(panel), 1u);  // the group of the first call serves the second
}

TEST_F(PanelAnimations, PanelOutNotRootAnimHidesThePanelAfterTheCallbackAndResetsItsScale) {
  AnimHelper::PanelOutNotRootAnim(kTime, panel, [&] {
    calls.push_back("out at scale " + std::to_string(PanelScale().x) + " alpha " + std::to_string(Alpha(panel)) +
                    (panel->activeSelf() ? " shown" : " hidden"));
  });
  Frames(8);
  // Half way out-quad has covered 0.75, so the scale is 1 - 0.5 * 0.75 = 0.625 and the alpha 1 -
  // 0.75 = 0.25.
  EXPECT_EQ(PanelScale(), Uniform(0.625f));
  EXPECT_EQ(Alpha(panel), 0.25f);
  Frames(8);
  EXPECT_EQ(calls, std::vector<std::string>{"out at scale 0.500000 alpha 0.000000 shown"});
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(PanelScale(), Uniform(1));
  EXPECT_EQ(Alpha(panel), 1);
  EXPECT_EQ(Groups(panel), 1u);
  // The next opening starts clean.
  AnimHelper::PanelInAnimNoRoot(kTime, panel);
  Frames(kFrames);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(PanelScale(), Uniform(1));
}

// Here the root carries the scale and the fade, while the panel is only deactivated at the end.
// Both values on the root are back at one afterwards, ready for the next opening.
TEST_F(PanelAnimations, PanelOutAnimShrinksTheRootAndHidesThePanel) {
  AnimHelper::PanelOutAnim(kTime, panel, [&] { calls.push_back("out"); });
  Frames(kFrames);
  EXPECT_EQ(calls, std::vector<std::string>{"out"});
  EXPECT_EQ(RootScale(), Uniform(1));
  EXPECT_EQ(Alpha(root), 1);
  EXPECT_EQ(PanelScale(), Uniform(1));
  EXPECT_EQ(panel->GetComponent<engine::CanvasGroup>(), nullptr);
  EXPECT_FALSE(panel->activeSelf());
}

// Runs three animations one after another on the same root. Each has to leave the scale at one, or
// the next would start from a wrong shape.
TEST_F(PanelAnimations, HorizontalAndElasticVariantsShapeTheRoot) {
  AnimHelper::PanelInAnimHorizontal(kTime, panel);
  // Only y is animated, from 0 to 1; x and z stay at one throughout.
  EXPECT_EQ(RootScale(), Vector3(1, 0, 1));
  Frames(8);
  EXPECT_EQ(RootScale(), Vector3(1, 0.75f, 1));
  Frames(8);
  EXPECT_EQ(RootScale(), Uniform(1));

  AnimHelper::PanelInAnimElastic(kTime, panel);
  EXPECT_EQ(RootScale(), Uniform(0.3f));
  // The overshoot is gone by the last frame, so the largest width is collected frame by frame.
  float widest = 0;
  for (int i = 0; i < kFrames; ++i) {
    Frames(1);
    widest = std::max(widest, RootScale().x);
  }
  EXPECT_GT(widest, 1.01f);  // out-back overshoots, then settles
  EXPECT_EQ(RootScale(), Uniform(1));

  // The callback sees y at 0, before the reset that the scale check below finds.
  AnimHelper::PanelOutAnimHorizontal(kTime, panel, [&] { calls.push_back("folded " + std::to_string(RootScale().y)); });
  Frames(kFrames);
  EXPECT_EQ(calls, std::vector<std::string>{"folded 0.000000"});
  EXPECT_EQ(RootScale(), Uniform(1));
  EXPECT_FALSE(panel->activeSelf());
}

// Which operations keep running while the game's time scale is 0.
struct TimeKindCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  std::function<void(const Ref<SceneObject>&)> start;
  // Tells which transform to watch: the root's when true, otherwise the panel's own.
  bool onRoot;
  // True when the animation is expected to move on while the time scale is 0.
  bool unscaled;
};

class PanelAnimationTimeKinds : public PanelAnimations, public ::testing::WithParamInterface<TimeKindCase> {};

TEST_P(PanelAnimationTimeKinds, OnlyTheViewDefaultsRunAtTimeScaleZero) {
  const TimeKindCase& c = GetParam();
  c.start(panel);
  const Ref<Transform> animated = c.onRoot ? root->transform() : panel->transform();
  // Taken after the start, because the opening animations set their first scale at once. Read
  // earlier, that jump, such as 1 to 0.5, would pass for movement.
  const Vector3 before = animated->localScale();
  engine::Time::SetTimeScale(0);
  // Half the duration on purpose. A closing animation starts at scale one and is reset to one at
  // its end, so after all sixteen frames an animation that had run would look like one that had
  // not.
  Frames(kFrames / 2);
  if (c.unscaled) {
    EXPECT_NE(animated->localScale(), before) << c.name;
  } else {
    EXPECT_EQ(animated->localScale(), before) << c.name;
  }
  engine::Time::SetTimeScale(1);
}

// Opening and closing do not share a time kind: PanelInAnim is scaled while PanelOutAnim is
// unscaled, though both animate the root. The empty callbacks are not reached, since the test
// stops half way.
INSTANTIATE_TEST_SUITE_P(
    Operations, PanelAnimationTimeKinds,
    ::testing::Values(
        TimeKindCase{"PanelInAnim", [](const auto& p) { AnimHelper::PanelInAnim(kTime, p); }, true, false},
        TimeKindCase{"PanelInAnimHorizontal", [](const auto& p) { AnimHelper::PanelInAnimHorizontal(kTime, p); },
                     true, false},
        TimeKindCase{"PanelInAnimElastic", [](const auto& p) { AnimHelper::PanelInAnimElastic(kTime, p); }, true,
                     false},
        TimeKindCase{"PanelOutAnimHorizontal",
                     [](const auto& p) { AnimHelper::PanelOutAnimHorizontal(kTime, p, {}); }, true, false},
        TimeKindCase{"PanelInAnimNoRoot", [](const auto& p) { AnimHelper::PanelInAnimNoRoot(kTime, p); }, false,
                     true},
        TimeKindCase{"PanelOutAnim", [](const auto& p) { AnimHelper::PanelOutAnim(kTime, p, {}); }, true, true},
        TimeKindCase{"PanelOutNotRootAnim", [](const auto& p) { AnimHelper::PanelOutNotRootAnim(kTime, p, {}); },
                     false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The operations that animate "root", given a panel without one.
struct RootlessCase {
  // Also goes into the expected log text, so it must match the method name that AnimHelper
  // reports.
  const char* name;
  std::function<void(const Ref<SceneObject>&, AnimHelper::Callback)> start;
};

class RootlessPanels : public PanelAnimations, public ::testing::WithParamInterface<RootlessCase> {};

// Without a root the call must leave no trace but one error: no tween, no change to the panel and
// no callback, so a caller waiting for the callback would wait for good.
TEST_P(RootlessPanels, LogAnErrorAndStartNothing) {
  Ref<SceneObject> bare = SceneObject::Create("Bare");
  int finished = 0;
  GetParam().start(bare, [&] { ++finished; });
  // Twice the duration, so anything started by mistake would have finished and called back by now.
  Frames(kFrames * 2);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(bare->activeSelf());
  EXPECT_EQ(bare->transform()->localScale(), Uniform(1));
  EXPECT_EQ(tween::TweenManager::Default().ActiveCount(), 0u);
  const auto errors = t.log->Texts(LogChannel::Error);
  // An assertion that ends the test, because the next line reads the first entry.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], std::string("[MyLog]AnimHelper.") + GetParam().name +
                           ": panel 'Bare' has no child named \"root\"; nothing is animated");
}

INSTANTIATE_TEST_SUITE_P(
    Operations, RootlessPanels,
    ::testing::Values(
        RootlessCase{"PanelInAnim", [](const auto& p, auto f) { AnimHelper::PanelInAnim(kTime, p, f); }},
        RootlessCase{"PanelOutAnim", [](const auto& p, auto f) { AnimHelper::PanelOutAnim(kTime, p, f); }},
        RootlessCase{"PanelInAnimHorizontal", [](const auto& p, auto) { AnimHelper::PanelInAnimHorizontal(kTime, p); }},
        RootlessCase{"PanelInAnimElastic", [](const auto& p, auto) { AnimHelper::PanelInAnimElastic(kTime, p); }},
        RootlessCase{"PanelOutAnimHorizontal",
                     [](const auto& p, auto f) { AnimHelper::PanelOutAnimHorizontal(kTime, p, f); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelAnimations, ADestroyedPanelStopsItsAnimationWithoutCallbacks) {
  AnimHelper::PanelOutNotRootAnim(kTime, panel, [&] { calls.push_back("out"); });
  Frames(4);
  // Destroyed on frame 4 of 16. The frames that follow pass the point where the callback would
  // have been due.
  engine::Object::DestroyImmediate(panel);
  Frames(kFrames);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(t.log->Texts(LogChannel::Error).empty());
}

// The floor of the quotient in single precision: near whole multiples the float quotient decides.
TEST(ShakeVibrato, IsTheFloorOfTheSinglePrecisionQuotient) {
  struct Case {
    float shake;
    int32_t vibrato;
  };
  // The pairs fit a unit of 0.06: 0.3 gives 5, 0.059 stays below one unit and gives 0, and 1 gives
  // 16 from about 16.67. The negative case tells floor from truncation, as -0.1 is about -1.67
  // units and must give -2, not -1.
  for (const Case c : {Case{0.3f, 5}, Case{0.06f, 1}, Case{0.12f, 2}, Case{0.059f, 0}, Case{0, 0}, Case{0.5f, 8},
                       Case{1, 16}, Case{-0.1f, -2}}) {
    EXPECT_EQ(AnimHelper::ShakeVibrato(c.shake), c.vibrato) << c.shake;
  }
}

class PulseAnimations : public PanelAnimations {
 protected:
  Ref<Transform> tr = panel->transform();
};

// 0.25 s up, a 0.3 s punch, 0.25 s down: 0.8 s a loop. A punch of vibrato 5 visits eight points
// in equal steps of its eased ratio (out-quad by default): out to the punch (0, 0, -10), then five
// swings of 5/6, 4/6, ... of it, alternating in direction, then rest.
TEST_F(PulseAnimations, DaLangAnimPulsesShakesWithVibratoFiveAndFinishesOnceAfterTheLastLoop) {
  int finished = 0;
  AnimHelper::DaLangAnim(tr, 0.25f, 1, 0.3f, 2, [&] { ++finished; });
  Frames(16);
  EXPECT_EQ(tr->localScale(), Uniform(2));
  // The z angles at points 1 to 6: -10, 8.33, -6.67, 5, -3.33 and 1.67. Point 7 is the rest
  // position.
  const float swings[] = {-10, 10.0f * 5 / 6, -10.0f * 4 / 6, 10.0f * 3 / 6, -10.0f * 2 / 6, 10.0f / 6};
  float at = 0;
  for (int k = 1; k <= 6; ++k) {
    // Turns the easing round to find when point k is reached: k/7 = 1 - (1 - u)^2 gives u = 1 -
    // sqrt(1 - k/7). For k = 1 that is about 0.074, or 0.022 s into the punch.
    const float next = 0.3f * (1 - std::sqrt(1 - static_cast<float>(k) / 7));
    // One frame of just the missing length lands on the point itself, where a 1/64 s frame would
    // fall between points.
    t.Step(1, next - at);
    at = next;
    float z = tr->localEulerAngles().z;
    // Euler angles read from 0 to 360, so -10 comes back as 350 and is folded to a signed angle.
    if (z > 180) z -= 360;
    EXPECT_NEAR(z, swings[k - 1], 0.05f) << "point " << k;
  }
  // One step crosses from the punch into the shrinking part and ends the first loop; the callback
  // has to wait for the second.
  t.Step(1, 0.3f - at + 0.25f);
  EXPECT_EQ(tr->localScale(), Uniform(1));
  EXPECT_EQ(finished, 0);
  t.Step(1, 0.8f);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(tr->localScale(), Uniform(1));
  EXPECT_EQ(tr->localRotation(), engine::Quaternion::Identity());
  t.Step(4, 0.8f);
  EXPECT_EQ(finished, 1);
}

TEST_F(PulseAnimations, ANewPulseKillsTheRunningOneAndEndlessPulsesNeverFinish) {
  int first = 0;
  int second = 0;
  AnimHelper::DaLangAnim(tr, 0.25f, 1, 0.3f, 1, [&] { ++first; });
  Frames(8);
  AnimHelper::DaLangAnim(tr, 0.25f, 1, 0.3f, -1, [&] { ++second; });
  EXPECT_EQ(tween::TweenManager::Default().ActiveCount(), 1u);
  // Ten seconds are more than twelve loops of 0.8 s, so the killed pulse would long have finished
  // its single loop.
  t.Step(20, 0.5f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 0);
  EXPECT_TRUE(tween::IsTweening(tr));
}

}  // namespace
