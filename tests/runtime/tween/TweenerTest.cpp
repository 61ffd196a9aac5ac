/*
 * Checks how a single tween turns elapsed time into values and callbacks, by stepping the default
 * manager by hand over plain variables. A typical test wraps a variable in a getter and setter
 * pair, makes a tween with To, which registers it with the default manager, sets options, then
 * steps and compares. Options are set before the first step, because that is when the start is
 * captured and relative ends and speed-based durations are worked out. The manager is shared by
 * all these tests, and the closures point at local variables, so a tween must not be stepped after
 * its test has returned. Steps are mostly binary fractions, which keeps the times exact.
 */
#include "runtime/tween/Tweener.h"

#include <gtest/gtest.h>

#include "tests/runtime/tween/TweenSteps.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "support/lang/Exceptions.h"

namespace {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;
using runtime::tween::Ease;
using runtime::tween::LoopType;
using runtime::tween::To;
using runtime::tween::TweenManager;
using vostre::test::Animated;
using vostre::test::CallLog;
using vostre::test::Step;
using vostre::test::Steps;

TEST(Tweener, RunsOnOutQuadByDefaultAndLandsExactlyOnTheEnd) {
  Animated<float> x{0.1f};
  auto tween = To<float>(x.Get(), x.Set(), 0.3f, 1);
  EXPECT_EQ(tween->GetEase(), Ease::OutQuad);
  Step(0.5f);
  // OutQuad at half time gives 1 - (1 - 0.5)^2 = 0.75 of the distance of 0.2.
  EXPECT_FLOAT_EQ(x.value, 0.1f + 0.2f * 0.75f);
  Step(0.5f);
  // Exact equality is intended: the last write must be the end value itself, not start plus
  // distance, which may differ by rounding.
  EXPECT_EQ(x.value, 0.3f);
  EXPECT_TRUE(tween->IsComplete());
  EXPECT_FALSE(tween->IsActive());  // auto-killed
  EXPECT_EQ(TweenManager::Default().ActiveCount(), 0u);
}

TEST(Tweener, CapturesTheStartAtItsFirstUpdateAndTheEndWhenMade) {
  // A number tweened to y + 60 and then moved up 51 before its first update rises only 9 more.
  Animated<float> y{100};
  // The end is fixed here at 160, while the start is read at the first step, after the value has
  // moved to 151. Halfway is then (151 + 160) / 2 = 155.5.
  auto tween = To<float>(y.Get(), y.Set(), y.value + 60, 1);
  tween->SetEase(Ease::Linear);
  y.value += 51;
  EXPECT_EQ(y.writes, 0);
  Step(0.5f);
  EXPECT_FLOAT_EQ(tween->StartValue(), 151);
  EXPECT_FLOAT_EQ(y.value, 155.5f);
  Step(0.5f);
  EXPECT_EQ(y.value, 160);
}

TEST(Tweener, DelayLeavesTheValueAloneAndDefersStartCapture) {
  Animated<float> x{0};
  CallLog log;
  auto tween = To<float>(x.Get(), x.Set(), 10, 1);
  tween->SetEase(Ease::Linear).SetDelay(0.5f).OnStart(log.Note("start"));
  Step(0.25f);
  x.value = 2;  // moved during the delay: this is where the tween starts
  // The two steps use up the 0.5 s delay with nothing left over. The tween still starts, captures
  // 2 and writes it back, which is the one write counted.
  Step(0.25f);
  EXPECT_EQ(x.writes, 1);  // the delay ended exactly: shown at its start
  EXPECT_EQ(x.value, 2);
  Step(0.5f);
  // From the captured 2, not the original 0: 2 + (10 - 2) * 0.5 = 6.
  EXPECT_FLOAT_EQ(x.value, 6);
  EXPECT_EQ(log.calls, std::vector<std::string>{"start"});
}

TEST(Tweener, CallbacksFireInOrder) {
  Animated<float> x;
  CallLog log;
  auto tween = To<float>(x.Get(), x.Set(), 1, 0.5f);
  tween->SetLoops(2)
      .OnStart(log.Note("start"))
      .OnUpdate(log.Note("update"))
      .OnStepComplete(log.Note("step"))
      .OnComplete(log.Note("complete"))
      .OnKill(log.Note("kill"));
  // Each 0.25 s step is half a loop, so every second step also ends one. The value update is
  // reported before the loop end, and completion and kill follow the last loop end.
  Steps(4, 0.25f);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"start", "update", "update", "step", "update", "update", "step",
                                                 "complete", "kill"}));
}

// One row of the loop table. Finite cases list samples past the end as well, to show that the
// value then stays put.
struct LoopCase {
  const char* name;
  LoopType type;
  int loops;
  std::vector<float> expected;  // linear 0 -> 1 over 1 s, sampled every 0.5 s
};

class TweenerLoops : public ::testing::TestWithParam<LoopCase> {};

TEST_P(TweenerLoops, FollowTheLoopType) {
  const auto& c = GetParam();
  Animated<float> x;
  To<float>(x.Get(), x.Set(), 1, 1)->SetEase(Ease::Linear).SetLoops(c.loops, c.type);
  std::vector<float> seen;
  for (size_t i = 0; i < c.expected.size(); ++i) {
    Step(0.5f);
    seen.push_back(x.value);
  }
  EXPECT_EQ(seen, c.expected);
}

// A sample on a loop boundary belongs to the next loop: Restart shows 0 at 1 s and reaches 1 only
// at the end of its last loop. Yoyo turns around there, so an even count ends on 0. Incremental
// starts each loop where the previous one ended, so three loops reach 3.
INSTANTIATE_TEST_SUITE_P(Types, TweenerLoops,
                         ::testing::Values(LoopCase{"Restart2", LoopType::Restart, 2, {0.5f, 0, 0.5f, 1, 1}},
                                           LoopCase{"Yoyo2", LoopType::Yoyo, 2, {0.5f, 1, 0.5f, 0, 0}},
                                           LoopCase{"Yoyo3", LoopType::Yoyo, 3, {0.5f, 1, 0.5f, 0, 0.5f, 1, 1}},
                                           LoopCase{"Incremental3", LoopType::Incremental, 3, {0.5f, 1, 1.5f, 2, 2.5f, 3, 3}},
                                           LoopCase{"Endless", LoopType::Restart, -1, {0.5f, 0, 0.5f, 0, 0.5f, 0, 0.5f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Tweener, EndlessLoopsKeepRunningAndCountLoops) {
  Animated<float> x;
  auto tween = To<float>(x.Get(), x.Set(), 1, 1);
  tween->SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear);
  // 41 steps make 10.25 s: ten loops are done, and the eleventh, running forward after an even
  // number, is at 0.25.
  Steps(41, 0.25f);
  EXPECT_TRUE(tween->IsPlaying());
  EXPECT_EQ(tween->CompletedLoops(), 10);
  EXPECT_FLOAT_EQ(x.value, 0.25f);
  tween->Complete();  // nothing to complete
  EXPECT_TRUE(tween->IsActive());
}

TEST(Tweener, OneLongStepCrossesSeveralLoopsAtOnce) {
  Animated<float> x;
  CallLog log;
  auto tween = To<float>(x.Get(), x.Set(), 1, 0.25f);
  tween->SetLoops(8).SetEase(Ease::Linear).OnStepComplete(log.Note("step")).OnComplete(log.Note("complete"));
  // 0.875 / 0.25 = 3.5, so three loops are finished and the fourth is halfway.
  Step(0.875f);
  EXPECT_EQ(tween->CompletedLoops(), 3);
  EXPECT_FLOAT_EQ(x.value, 0.5f);
  Step(100);
  EXPECT_EQ(x.value, 1);
  // A step reports a loop end once, however many loops it crosses: three in the first step, the
  // remaining five in the second.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"step", "step", "complete"}));
}

TEST(Tweener, FromStartsAtTheGivenValueAtOnceAndEndsAtTheCurrentOne) {
  Animated<Vector3> scale{Vector3(1, 1, 1)};
  auto tween = To<Vector3>(scale.Get(), scale.Set(), Vector3(0.5f, 0.5f, 0.5f), 1);
  // From swaps the ends: the value given to To becomes the start and is written immediately, and
  // the current value (1, 1, 1) becomes the end.
  tween->From().SetEase(Ease::Linear);
  EXPECT_EQ(scale.value, Vector3(0.5f, 0.5f, 0.5f));
  Step(0.5f);
  EXPECT_EQ(scale.value, Vector3(0.75f, 0.75f, 0.75f));
  Step(0.5f);
  EXPECT_EQ(scale.value.x, 1.0f);

  Animated<float> x{10};
  // With true the given value is an offset from the current one: the tween starts at 10 + 5 = 15
  // and returns to 10.
  To<float>(x.Get(), x.Set(), 5, 1)->From(true);
  EXPECT_EQ(x.value, 15);
  Step(1);
  EXPECT_EQ(x.value, 10);
}

TEST(Tweener, RelativeEndIsAddedToTheCapturedStart) {
  Animated<Vector3> position{Vector3(1, 2, 3)};
  auto tween = To<Vector3>(position.Get(), position.Set(), Vector3(0, 10, 0), 1);
  tween->SetRelative();
  // Changed before the first step, so the end is worked out from the new start: (4, 2, 3) + (0,
  // 10, 0) = (4, 12, 3).
  position.value.x = 4;
  Step(1);
  EXPECT_EQ(position.value, Vector3(4, 12, 3));
}

TEST(Tweener, SpeedBasedDurationComesFromTheDistance) {
  Animated<Vector3> position;
  auto tween = To<Vector3>(position.Get(), position.Set(), Vector3(6, 8, 0), 5);  // 10 units at 5 per second
  // The 5 passed as a duration is now read as units per second. The distance depends on the
  // captured start, so Duration() is checked after a step: 10 / 5 = 2 s.
  tween->SetSpeedBased().SetEase(Ease::Linear);
  Step(1);
  EXPECT_FLOAT_EQ(tween->Duration(), 2);
  EXPECT_EQ(position.value, Vector3(3, 4, 0));
  Step(1);
  EXPECT_TRUE(tween->IsComplete());
}

TEST(Tweener, UnscaledTweensRunOnRealTime) {
  Animated<float> scaled;
  Animated<float> real;
  To<float>(scaled.Get(), scaled.Set(), 1, 1)->SetEase(Ease::Linear);
  To<float>(real.Get(), real.Set(), 1, 1)->SetEase(Ease::Linear).SetUnscaledTime();
  Step(0, 0.5f);  // time scale 0
  EXPECT_EQ(scaled.value, 0);
  EXPECT_EQ(real.value, 0.5f);
}

TEST(Tweener, SnappingRoundsEveryWrite) {
  Animated<Vector3> position;
  To<Vector3>(position.Get(), position.Set(), Vector3(10, 3, 0), 1)->SetSnapping().SetEase(Ease::Linear);
  Step(0.25f);
  EXPECT_EQ(position.value, Vector3(2, 1, 0));  // 2.5 and 0.75 rounded half to even
}

TEST(Tweener, RotationsAndColoursInterpolate) {
  Animated<Quaternion> rotation{Quaternion::Identity()};
  To<Quaternion>(rotation.Get(), rotation.Set(), Quaternion::Euler(0, 90, 0), 1)->SetEase(Ease::Linear);
  Animated<Color> colour{Color(1, 1, 1, 0)};
  To<Color>(colour.Get(), colour.Set(), Color(0, 0, 0, 1), 1)->SetEase(Ease::Linear);
  Step(0.5f);
  // Compared as an angle with a small tolerance, since rounding can leave the components slightly
  // off.
  EXPECT_NEAR(Quaternion::Angle(rotation.value, Quaternion::Euler(0, 45, 0)), 0, 0.01f);
  EXPECT_EQ(colour.value, Color(0.5f, 0.5f, 0.5f, 0.5f));
}

TEST(Tweener, RelativeRotationComposes) {
  Animated<Quaternion> rotation{Quaternion::Euler(0, 30, 0)};
  // For rotations a relative end is composed with the start instead of being added component by
  // component: 30 degrees and then 60 about the same axis give 90.
  To<Quaternion>(rotation.Get(), rotation.Set(), Quaternion::Euler(0, 60, 0), 1)->SetRelative();
  Step(1);
  EXPECT_NEAR(Quaternion::Angle(rotation.value, Quaternion::Euler(0, 90, 0)), 0, 0.01f);
}

TEST(Tweener, NeedsAGetterAndASetter) {
  // The missing getter is rejected when the tween is made, not at its first step.
  EXPECT_THROW(To<float>(nullptr, [](float) {}, 1, 1), support::lang::ArgumentError);
}

}  // namespace
