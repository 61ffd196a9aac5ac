// Kill, pause, play, restart, rewind, complete and goto; targets and their liveness; the manager.

#include <gtest/gtest.h>

#include "tests/fixtures/CapturedLog.h"
#include "tests/runtime/tween/TweenSteps.h"
#include "support/lang/Exceptions.h"

namespace {

using runtime::tween::Ease;
using runtime::tween::LoopType;
using runtime::tween::To;
using runtime::tween::TweenManager;
using vostre::test::Animated;
using vostre::test::CallLog;
using vostre::test::Step;
using vostre::test::Steps;

// Shares one animated number and one call log. Tweens hold closures that point into both, so
// neither may go away while such a tween can still be stepped.
class TweenControl : public ::testing::Test {
 protected:
  // Linear ease makes the expected value plain arithmetic: from 0, the value after t seconds is
  // end * t / duration. Completion and kill are both noted, so a test can tell a bare kill from a
  // completed one.
  std::shared_ptr<runtime::tween::Tweener<float>> Make(float end = 1, float duration = 1) {
    auto tween = To<float>(x.Get(), x.Set(), end, duration);
    tween->SetEase(Ease::Linear).OnComplete(log.Note("complete")).OnKill(log.Note("kill"));
    return tween;
  }

  Animated<float> x;
  CallLog log;
};

TEST_F(TweenControl, KillWithoutCompletingStopsWhereItIs) {
  auto tween = Make();
  Step(0.25f);
  tween->Kill();
  Step(0.25f);
  EXPECT_EQ(x.value, 0.25f);
  EXPECT_EQ(log.calls, std::vector<std::string>{"kill"});
  tween->Kill(true);  // a killed tween ignores control
  tween->Restart();
  EXPECT_EQ(log.calls, std::vector<std::string>{"kill"});
  EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenControl, KillWithCompletingJumpsToTheEndOnce) {
  auto tween = Make(8);
  // The loops run 0 to 8, 8 to 0 and 0 to 8. With an even count, completing would land on 0
  // instead.
  tween->SetLoops(3, LoopType::Yoyo);
  Step(0.25f);
  tween->Kill(true);
  EXPECT_EQ(x.value, 8);  // the last of three yoyo loops runs forward
  EXPECT_EQ(log.calls, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenControl, KillWithCompletingAnUnstartedTweenCapturesItsStartFirst) {
  x.value = 3;
  auto tween = Make(5);
  // The delay has not passed, so no start was captured yet. Completing has to read 3 first and add
  // the relative 5; without that read the result could not be 8.
  tween->SetRelative().SetDelay(1);
  tween->Kill(true);
  EXPECT_EQ(x.value, 8);
}

TEST_F(TweenControl, KillByTargetTouchesOnlyThatTarget) {
  int a = 0;
  int b = 0;
  Animated<float> other;
  auto first = Make();
  first->SetTarget(&a);
  auto second = To<float>(other.Get(), other.Set(), 1, 1);
  second->SetTarget(&b);
  Step(0.5f);
  EXPECT_TRUE(runtime::tween::IsTweening(&a));
  // The return value counts the tweens killed. The one aimed at `b` keeps playing.
  EXPECT_EQ(runtime::tween::Kill(&a, true), 1);
  EXPECT_EQ(x.value, 1);
  EXPECT_FALSE(runtime::tween::IsTweening(&a));
  EXPECT_TRUE(second->IsPlaying());
  // A null target kills nothing, though `second` is still active.
  EXPECT_EQ(runtime::tween::Kill(nullptr), 0);
}

TEST_F(TweenControl, TweensMadeByKillCallbacksSurviveTheKill) {
  int target = 0;
  std::shared_ptr<runtime::tween::Tween> replacement;
  auto tween = Make();
  // The callback runs inside the kill and adds a tween with the same target. The kill covers just
  // the tweens that existed when it began, so it returns 1 and the replacement is left for KillAll
  // to count.
  tween->SetTarget(&target).OnKill([&] {
    replacement = To<float>(x.Get(), x.Set(), 0, 1);
    replacement->SetTarget(&target);
  });
  EXPECT_EQ(runtime::tween::Kill(&target), 1);
  ASSERT_TRUE(replacement);
  EXPECT_TRUE(replacement->IsActive());
  EXPECT_EQ(runtime::tween::KillAll(), 1);
  EXPECT_EQ(TweenManager::Default().ActiveCount(), 0u);
}

TEST_F(TweenControl, DestroyedTargetStopsTheTweenWithoutTouchingIt) {
  bool alive = true;
  auto tween = Make();
  // The second argument is a liveness check for the target. Once it returns false, the tween must
  // stop without calling its setter.
  tween->SetTarget(&alive, [&alive] { return alive; });
  Step(0.25f);
  // Write counts are compared instead of values, since a stray write of an unchanged value would
  // not show otherwise.
  const int writes = x.writes;
  alive = false;
  Step(0.25f);
  EXPECT_EQ(x.writes, writes);
  EXPECT_FALSE(tween->IsActive());
  EXPECT_TRUE(log.calls.empty());  // no complete, no kill callback
}

TEST_F(TweenControl, DestroyedBeforeStartIsNeverRead) {
  bool alive = false;
  int reads = 0;
  // This getter counts its own calls, so even one read of the dead target would show up.
  auto tween = To<float>([&] { return static_cast<float>(++reads); }, x.Set(), 1, 1);
  tween->SetTarget(&alive, [&alive] { return alive; });
  Step(0.5f);
  // On a living tween that has not started, this would read the start and write the end. With a
  // dead target it does neither.
  tween->Kill(true);
  EXPECT_EQ(reads, 0);
  EXPECT_EQ(x.writes, 0);
}

TEST_F(TweenControl, PauseAndPlay) {
  auto tween = Make();
  Step(0.25f);
  tween->Pause();
  Step(0.5f);
  EXPECT_EQ(x.value, 0.25f);
  EXPECT_FALSE(tween->IsPlaying());
  // Resumes from the paused position: 0.25 + 0.5 = 0.75, with the half second spent paused left
  // out.
  tween->TogglePause();
  Step(0.5f);
  EXPECT_EQ(x.value, 0.75f);
}

TEST_F(TweenControl, RestartAndRewindGoBackToTheStartAndReArmStart) {
  auto tween = Make();
  // Without auto-kill the finished tween stays active and can be rewound; a killed one would
  // ignore Rewind and Restart.
  tween->SetAutoKill(false).OnStart(log.Note("start"));
  Step(1);
  EXPECT_TRUE(tween->IsComplete());
  EXPECT_TRUE(tween->IsActive());
  // Rewind writes the start value at once and leaves the tween paused, so the next half second
  // changes nothing.
  tween->Rewind();
  EXPECT_EQ(x.value, 0);
  EXPECT_FALSE(tween->IsPlaying());
  Step(0.5f);
  EXPECT_EQ(x.value, 0);
  tween->Restart();
  Step(0.5f);
  EXPECT_EQ(x.value, 0.5f);
  // The second "start" comes from the run after Restart. There is no second "complete" because
  // that run got only halfway.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"start", "complete", "start"}));
}

TEST_F(TweenControl, RestartIncludesTheDelayUnlessTold) {
  auto tween = Make();
  tween->SetDelay(0.5f).SetAutoKill(false);
  // 0.5 s of delay plus 1 s of tween brings it exactly to the end.
  Step(1.5f);
  // The delay runs again: 0.25 s later the tween is still waiting, with the start value 0 already
  // back in place.
  tween->Restart();
  Step(0.25f);
  EXPECT_EQ(x.value, 0);
  // Passing false skips the delay, so 0.25 s moves the value to 0.25.
  tween->Restart(false);
  Step(0.25f);
  EXPECT_EQ(x.value, 0.25f);
}

TEST_F(TweenControl, CompleteFiresCompleteOnlyAndAutoKills) {
  auto tween = Make(4);
  tween->OnUpdate(log.Note("update"));
  // Completes without a single step: the end value is written and "update" is not noted. The
  // "kill" comes from auto-kill.
  tween->Complete();
  EXPECT_EQ(x.value, 4);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenControl, GotoJumpsPausesAndCompletesAtTheEnd) {
  auto tween = Make(1, 1);
  tween->SetLoops(2);
  // The position counts over all loops: 1.5 s is one finished loop and half of the second.
  tween->Goto(1.5f);
  EXPECT_EQ(x.value, 0.5f);
  EXPECT_EQ(tween->CompletedLoops(), 1);
  Step(0.25f);
  EXPECT_EQ(x.value, 0.5f);  // paused
  // Passing true keeps the tween playing after the jump, so 0.25 + 0.25 gives 0.5.
  tween->Goto(0.25f, true);
  Step(0.25f);
  EXPECT_EQ(x.value, 0.5f);
  // 2 s is the full length of both loops, so the jump completes the tween and auto-kill follows.
  tween->Goto(2);
  EXPECT_EQ(x.value, 1);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenControl, CallbacksMayControlTheirOwnTween) {
  auto tween = Make();
  // The tween is killed from inside its own update. At 1 s the order is update, loop end, kill;
  // "complete" is missing because endless loops have no last one.
  tween->SetLoops(-1).OnStepComplete([&] { tween->Kill(); });
  tween->OnUpdate(log.Note("update"));
  Step(1);
  EXPECT_FALSE(tween->IsActive());
  EXPECT_EQ(log.calls, (std::vector<std::string>{"update", "kill"}));

  Animated<float> y;
  auto again = To<float>(y.Get(), y.Set(), 1, 1);
  // The restart happens before the auto-kill that follows completion, and must cancel it.
  again->SetEase(Ease::Linear).OnComplete([&] { again->Restart(); });
  Step(1);
  EXPECT_TRUE(again->IsPlaying());  // restarted, not auto-killed
  Step(0.5f);
  EXPECT_EQ(y.value, 0.5f);
}

TEST_F(TweenControl, AFailingSetterIsLoggedAndKillsOnlyItsTween) {
  vostre::test::CapturedLog captured;
  // The setter throws in the middle of the manager's update. The exception has to be contained
  // there: its message is logged, this tween is killed, and `healthy`, made after it, still gets
  // its half second.
  auto failing = To<float>([] { return 0.0f; }, [](float) { throw support::lang::NullReferenceError("gone"); }, 1, 1);
  auto healthy = Make();
  Step(0.5f);
  EXPECT_FALSE(failing->IsActive());
  EXPECT_EQ(x.value, 0.5f);
  EXPECT_EQ(captured->Texts(engine::LogChannel::Error), std::vector<std::string>{"gone"});
}

TEST_F(TweenControl, TweensMadeDuringAnUpdateFirstMoveInTheNextOne) {
  std::shared_ptr<runtime::tween::Tweener<float>> late;
  Animated<float> y;
  auto tween = Make();
  // OnStart fires during an update, so `late` joins the manager while it is stepping. It must sit
  // out the rest of that update, otherwise y would have been written already and would be ahead by
  // 0.25.
  tween->OnStart([&] {
    late = To<float>(y.Get(), y.Set(), 1, 1);
    late->SetEase(Ease::Linear);
  });
  Step(0.25f);
  EXPECT_EQ(y.writes, 0);
  Step(0.25f);
  EXPECT_EQ(y.value, 0.25f);
}

TEST_F(TweenControl, ClearKillsEverythingSilentlyEvenFromACallback) {
  auto a = Make();
  Animated<float> y;
  auto b = To<float>(y.Get(), y.Set(), 1, 1);
  // Clear runs while the manager is walking its tweens. `b` was made after `a`, so it is dropped
  // before it is stepped, and no kill callback fires.
  a->OnUpdate([] { TweenManager::Default().Clear(); });
  Step(0.25f);
  EXPECT_FALSE(a->IsActive());
  EXPECT_FALSE(b->IsActive());
  EXPECT_EQ(y.writes, 0);  // cleared before its turn
  EXPECT_TRUE(log.calls.empty());
  EXPECT_EQ(TweenManager::Default().ActiveCount(), 0u);
  auto c = Make();  // the library works on afterwards
  Step(1);
  EXPECT_EQ(x.value, 1);
}

TEST_F(TweenControl, BadDeltasDoNotMoveTweens) {
  // The returned pointer is dropped; the manager alone keeps the tween alive.
  Make();
  // Negative, NaN and infinite deltas must leave no trace in the elapsed time. A single NaN added
  // to it would spoil every later step, so the plain 0.25 afterwards proves that none got in.
  Step(-1);
  Step(std::numeric_limits<float>::quiet_NaN());
  Step(std::numeric_limits<float>::infinity());
  Step(0.25f);
  EXPECT_EQ(x.value, 0.25f);
}

TEST(TweenManagerLocal, DetachesItsTweensWhenDestroyed) {
  Animated<float> x;
  // Built directly, not through To, so that it belongs to the local manager below and not to the
  // default one.
  auto tween = std::make_shared<runtime::tween::Tweener<float>>(x.Get(), x.Set(), 1.0f, 1.0f);
  {
    TweenManager manager;
    manager.Add(tween);
    // Only half of the tween has run, so the manager is destroyed while it still holds an active
    // tween.
    manager.Update(0.5f, 0.5f);
    EXPECT_EQ(manager.ActiveCount(), 1u);
  }
  tween->Kill();  // must not reach the destroyed manager
  EXPECT_FALSE(tween->IsActive());
}

}  // namespace
