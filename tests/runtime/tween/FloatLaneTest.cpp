// The manager's lane for running float tweeners must be invisible: a tween stepped there shows
// exactly what a tween stepping on its own shows, under every control and re-entrant setter.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/lang/Exceptions.h"
#include "tests/fixtures/CapturedLog.h"
#include "tests/runtime/tween/TweenSteps.h"

namespace {

using runtime::tween::Ease;
using runtime::tween::LoopType;
using runtime::tween::To;
using runtime::tween::TweenManager;
using runtime::tween::Tweener;
using vostre::test::Animated;
using vostre::test::Step;
using vostre::test::Steps;

using Configure = std::function<void(Tweener<float>&)>;

// Two equal tweens; an update callback keeps the second off the lane, on the general path.
class Twins {
 public:
  // The update callback goes on before `configure` runs, so the second tween is off the lane from
  // its first step. Both tweens get the same settings in the same order and start from the same
  // value, which leaves the path they are stepped on as the difference between them.
  explicit Twins(const Configure& configure, float end = 5, float duration = 0.37f) {
    fast_.value = 1;
    slow_.value = 1;
    a = To<float>(fast_.Get(), fast_.Set(), end, duration);
    b = To<float>(slow_.Get(), slow_.Set(), end, duration);
    b->OnUpdate([] {});
    configure(*a);
    configure(*b);
  }

  // Values and positions must be equal to the last bit, so a lane that rounds in another order
  // fails here. The write counts catch a setter call that is skipped or made twice even when the
  // value comes out the same.
  void ExpectSame(const std::string& when) const {
    SCOPED_TRACE(when);
    EXPECT_EQ(fast_.value, slow_.value);
    EXPECT_EQ(fast_.writes, slow_.writes);
    EXPECT_EQ(a->Position(), b->Position());
    EXPECT_EQ(a->CompletedLoops(), b->CompletedLoops());
    EXPECT_EQ(a->IsActive(), b->IsActive());
    EXPECT_EQ(a->IsPlaying(), b->IsPlaying());
    EXPECT_EQ(a->IsComplete(), b->IsComplete());
  }

  // Public so that a test can apply a control to each: `a` is the one free to run in the lane, `b`
  // the reference.
  std::shared_ptr<Tweener<float>> a;
  std::shared_ptr<Tweener<float>> b;

 private:
  Animated<float> fast_;
  Animated<float> slow_;
};

// Frame deltas of a busy game: mostly short, sometimes none, now and then a long stall.
float FrameDelta(int frame) {
  // Frames 13, 110 and 207 of a 300-frame run. With the default duration of 0.37 s one such step
  // crosses at least three loop ends.
  if (frame % 97 == 13) return 1.3f;
  if (frame % 31 == 7) return 0;
  // Spreads the deltas over 0.004 to 0.044 s without a random source, so a failing frame number
  // can be reproduced. Frame 1 gives 7919 % 41 = 6, hence 0.010 s.
  return 0.004f + static_cast<float>((frame * 7919) % 41) * 0.001f;
}

// One loop configuration for both twins; -1 loops means endless.
struct LoopSetting {
  LoopType type;
  int loops;
};

// The ease travels as an int because ::testing::Range steps through numbers; the test casts it
// back.
class FloatLaneEquivalence : public ::testing::TestWithParam<std::tuple<int, LoopSetting>> {};

// Comparing after each frame names the first one that differs. The finite settings also cover the
// end and what follows: frames 0 to 12 add up to 0.269 s and the stall at frame 13 brings that to
// 1.569 s, past four loops of 0.37 s (1.48 s). From there on the twins must stay equal while
// nothing is left to run.
TEST_P(FloatLaneEquivalence, EveryEaseAndLoopShowsWhatTheGeneralPathShows) {
  const auto ease = static_cast<Ease>(std::get<0>(GetParam()));
  const LoopSetting loop = std::get<1>(GetParam());
  Twins twins([&](Tweener<float>& t) { t.SetEase(ease).SetLoops(loop.loops, loop.type); });
  for (int frame = 0; frame < 300; ++frame) {
    Step(FrameDelta(frame));
    twins.ExpectSame("frame " + std::to_string(frame));
  }
}

// The end of Range is exclusive, hence the + 1. This relies on the enum values from Linear to
// InOutBounce having no gaps; an ease added after InOutBounce needs a new upper bound here.
INSTANTIATE_TEST_SUITE_P(EasesAndLoops, FloatLaneEquivalence,
                         ::testing::Combine(::testing::Range(static_cast<int>(Ease::Linear),
                                                             static_cast<int>(Ease::InOutBounce) + 1),
                                            ::testing::Values(LoopSetting{LoopType::Restart, -1},
                                                              LoopSetting{LoopType::Yoyo, -1},
                                                              LoopSetting{LoopType::Incremental, 4},
                                                              LoopSetting{LoopType::Restart, 1})));

// The first argument of Step is the scaled delta, the second the real one. They differ from the
// first frame on (0 against 0.004), so a lane that took the scaled delta would part from its twin
// at once.
TEST(FloatLane, UnscaledTweensTakeTheRealDelta) {
  Twins twins([](Tweener<float>& t) { t.SetUnscaledTime().SetLoops(-1); });
  for (int frame = 0; frame < 120; ++frame) {
    Step(frame % 5 == 0 ? 0 : 0.01f, FrameDelta(frame));
    twins.ExpectSame("frame " + std::to_string(frame));
  }
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
struct Control {
  const char* name;
  std::function<void(Tweener<float>&)> apply;
};

class FloatLaneControl : public ::testing::TestWithParam<std::tuple<Control, int>> {};

// Applies a control in the middle of the first loop (0.2 s of 0.37 s) and compares twice: before
// any further step, for what the control itself writes, and then over 40 frames, for how the tween
// goes on. Those frames add 1.2 s, which takes an undisturbed three-loop tween past its end at
// 1.11 s.
TEST_P(FloatLaneControl, ActsOnARunningTweenAsOnAnyOther) {
  const Control& control = std::get<0>(GetParam());
  const int loops = std::get<1>(GetParam());
  // Without auto-kill a tween that completes stays usable, so the frames after its end are
  // compared too.
  Twins twins([loops](Tweener<float>& t) { t.SetAutoKill(false).SetLoops(loops); }, 100);
  Steps(4, 0.05f);  // running in the lane by now
  control.apply(*twins.a);
  control.apply(*twins.b);
  twins.ExpectSame("right after");
  for (int frame = 0; frame < 40; ++frame) {
    // Two different deltas, so that SetUnscaledTime visibly changes the pace.
    Step(0.03f, 0.02f);
    twins.ExpectSame("frame " + std::to_string(frame));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Controls, FloatLaneControl,
    ::testing::Combine(::testing::Values(Control{"Pause", [](Tweener<float>& t) { t.Pause(); }},
                      Control{"PauseAndPlay", [](Tweener<float>& t) { t.TogglePause(); t.Play(); }},
                      Control{"SetEase", [](Tweener<float>& t) { t.SetEase(Ease::InOutBack, 3); }},
                      Control{"SetLoops", [](Tweener<float>& t) { t.SetLoops(-1, LoopType::Yoyo); }},
                      Control{"SetUnscaledTime", [](Tweener<float>& t) { t.SetUnscaledTime(); }},
                      Control{"SetSnapping", [](Tweener<float>& t) { t.SetSnapping(); }},
                      Control{"GotoAndPlay", [](Tweener<float>& t) { t.Goto(0.6f, true); }},
                      Control{"Goto", [](Tweener<float>& t) { t.Goto(0.1f); }},
                      Control{"Rewind", [](Tweener<float>& t) { t.Rewind(); }},
                      Control{"RestartWithoutDelay", [](Tweener<float>& t) { t.Restart(false); }},
                      Control{"Complete", [](Tweener<float>& t) { t.Complete(); }},
                      Control{"Kill", [](Tweener<float>& t) { t.Kill(); }},
                      Control{"KillCompleting", [](Tweener<float>& t) { t.Kill(true); }},
                      Control{"TargetGone", [](Tweener<float>& t) { t.SetTarget(&t, [] { return false; }); }},
                      Control{"OnUpdateAdded", [](Tweener<float>& t) { t.OnUpdate([] {}); }},
                      Control{"SetFiniteLoops", [](Tweener<float>& t) { t.SetLoops(2); }}),
                       ::testing::Values(3, -1)),
    [](const auto& info) {
      // Each control runs with both loop counts, so the suffix is needed to keep the names apart:
      // "PauseThreeLoops" and "PauseEndless".
      const int loops = std::get<1>(info.param);
      return std::string(std::get<0>(info.param).name) + (loops < 0 ? "Endless" : "ThreeLoops");
    });

// The first three frames run without a callback. Setting one must take effect at the next step and
// must not make up for frames already past, so two more frames give a count of 2.
TEST(FloatLane, UpdateCallbackSetWhileRunningFiresFromTheNextFrame) {
  Animated<float> x;
  auto tween = To<float>(x.Get(), x.Set(), 1, 1);
  Steps(3, 0.1f);
  int updates = 0;
  tween->OnUpdate([&] { ++updates; });
  Steps(2, 0.1f);
  EXPECT_EQ(updates, 2);
}

// The callback is set at 0.25 s of a 0.5 s loop. Four more frames lead to 0.75 s and cross one
// loop end, at 0.5 s.
TEST(FloatLane, StepCompleteSetWhileRunningFiresAtTheNextLoopEnd) {
  Animated<float> x;
  auto tween = To<float>(x.Get(), x.Set(), 1, 0.5f);
  tween->SetLoops(-1);
  Steps(2, 0.125f);
  int steps = 0;
  tween->OnStepComplete([&] { ++steps; });
  Steps(4, 0.125f);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(tween->CompletedLoops(), 1);
}

// On its third write the setter adds 200 tweens to the manager that is calling it. Growing the
// list must not move or destroy the running setter, whose captures are used again after the loop.
TEST(FloatLane, SetterMakingTweensLeavesTheFrameIntact) {
  // The new tweens grow the manager's list while a setter in it runs.
  Animated<float> x;
  Animated<float> y;
  std::vector<std::shared_ptr<Tweener<float>>> made;
  auto tween = To<float>(x.Get(),
                         [&](float v) {
                           x.value = v;
                           if (++x.writes != 3) return;
                           for (int i = 0; i < 200; ++i) made.push_back(To<float>(y.Get(), y.Set(), 1, 1));
                           x.value = v;  // the setter's own state is still there
                         },
                         1, 1);
  tween->SetEase(Ease::Linear);
  Steps(3, 0.25f);
  EXPECT_EQ(x.value, 0.75f);
  // Tweens added during a frame take their first step in the next one, where each writes once: 200
  // writes.
  EXPECT_EQ(y.writes, 0);
  Step(0.125f);
  EXPECT_EQ(x.value, 0.875f);
  EXPECT_EQ(y.writes, 200);
}

// The manager is the sole owner once the inner block ends, so the weak pointer tells when it lets
// go. The third write kills the tween from inside its own setter, and that same Update must
// release it and leave the list empty.
TEST(FloatLane, SetterKillingItsTweenLetsTheManagerDropItThatFrame) {
  Animated<float> x;
  TweenManager manager;
  std::weak_ptr<Tweener<float>> watched;
  {
    // The setter goes through the weak pointer; capturing `tween` itself would make the tween own
    // itself and it would not expire.
    auto tween = std::make_shared<Tweener<float>>(x.Get(), [&](float v) {
      x.value = v;
      if (++x.writes == 3) watched.lock()->Kill();
    }, 1.0f, 1.0f);
    watched = tween;
    manager.Add(tween);
  }
  manager.Update(0.25f, 0.25f);
  manager.Update(0.25f, 0.25f);
  EXPECT_FALSE(watched.expired());
  manager.Update(0.25f, 0.25f);
  EXPECT_TRUE(watched.expired());
  EXPECT_EQ(manager.ActiveCount(), 0u);
}

// `first` is added first and so is stepped first. When its third write clears the manager, the
// loop over the list must end there: `last` keeps its two writes from the earlier frames, and a
// further frame moves neither.
TEST(FloatLane, SetterClearingTheManagerStopsTheFrame) {
  Animated<float> first;
  Animated<float> last;
  To<float>(first.Get(),
            [&](float v) {
              first.value = v;
              if (++first.writes == 3) TweenManager::Default().Clear();
            },
            1, 1);
  To<float>(last.Get(), last.Set(), 1, 1);
  Steps(3, 0.1f);
  EXPECT_EQ(last.writes, 2);
  EXPECT_EQ(TweenManager::Default().ActiveCount(), 0u);
  Step(0.1f);
  EXPECT_EQ(first.writes, 3);
}

// The third write throws before it stores its value. The exception must not leave the update: its
// text goes to the error log, the failing tween ends, and the other one takes all four steps to 4
// * 0.125 = 0.5.
TEST(FloatLane, ThrowingSetterIsLoggedAndKillsOnlyItsTween) {
  vostre::test::CapturedLog captured;
  Animated<float> x;
  Animated<float> y;
  auto failing = To<float>(x.Get(),
                           [&](float v) {
                             if (++x.writes == 3) throw support::lang::NullReferenceError("gone");
                             x.value = v;
                           },
                           1, 1);
  auto healthy = To<float>(y.Get(), y.Set(), 1, 1);
  healthy->SetEase(Ease::Linear);
  Steps(4, 0.125f);
  EXPECT_FALSE(failing->IsActive());
  EXPECT_EQ(y.value, 0.5f);
  EXPECT_EQ(captured->Texts(engine::LogChannel::Error), std::vector<std::string>{"gone"});
}

TEST(FloatLane, PositionIsCurrentInsideSettersAndAfterTheManagerGoes) {
  Animated<float> x;
  std::vector<float> seen;
  auto tween = std::make_shared<Tweener<float>>(x.Get(), [&](float) { seen.push_back(0); }, 1.0f, 1.0f);
  // Replaces the placeholder that the setter of `tween` pushed in the same frame. `tween`
  // therefore has to be added first; otherwise back() would be called on an empty vector.
  auto reader = [&tween, &seen](float) { seen.back() = tween->Position(); };
  auto other = std::make_shared<Tweener<float>>(x.Get(), reader, 1.0f, 1.0f);
  {
    TweenManager manager;
    manager.Add(tween);
    manager.Add(other);
    for (int i = 0; i < 4; ++i) manager.Update(0.125f, 0.125f);
  }
  EXPECT_EQ(seen, (std::vector<float>{0.125f, 0.25f, 0.375f, 0.5f}));
  // The manager is gone by now. The position it had advanced must have stayed with the tween,
  // which the test still holds.
  EXPECT_EQ(tween->Position(), 0.5f);
  tween->Goto(0.25f);  // still under control, detached
  EXPECT_EQ(tween->Position(), 0.25f);
}

// Killing the two tweens in front moves the third to another place in the list. Its position,
// pause and play must still reach the right entry: 0.375 after three frames, unchanged through the
// paused one, 0.5 after the next.
TEST(FloatLane, TweensKeepTheirPlaceWhenOthersLeaveTheList) {
  Animated<float> a;
  Animated<float> b;
  Animated<float> c;
  auto first = To<float>(a.Get(), a.Set(), 1, 1);
  auto second = To<float>(b.Get(), b.Set(), 1, 1);
  auto third = To<float>(c.Get(), c.Set(), 1, 1);
  third->SetEase(Ease::Linear);
  Steps(2, 0.125f);
  first->Kill();
  second->Kill();
  Step(0.125f);  // the list closes up behind this frame
  EXPECT_EQ(TweenManager::Default().ActiveCount(), 1u);
  EXPECT_EQ(third->Position(), 0.375f);
  third->Pause();
  Step(0.125f);
  EXPECT_EQ(c.value, 0.375f);
  third->Play();
  Step(0.125f);
  EXPECT_EQ(c.value, 0.5f);
}

}  // namespace
