/*
 * Builds sequences from short tweens, intervals and callbacks, steps the default manager by hand
 * and compares values and callback order after the steps. The nested tweens are mostly linear and
 * the step sizes are exact binary fractions, so a value follows directly from the time passed and
 * can be compared with EXPECT_EQ. A sequence is filled before its first step; the tests near the
 * end pin down what it refuses and what its nested tweens ignore.
 */
#include "runtime/tween/Sequence.h"

#include <gtest/gtest.h>

#include "support/lang/Exceptions.h"
#include "tests/runtime/tween/TweenSteps.h"

namespace {

using support::lang::ArgumentError;
using support::lang::InvalidOperationError;
using runtime::tween::Ease;
using runtime::tween::LoopType;
using runtime::tween::NewSequence;
using runtime::tween::To;
using runtime::tween::TweenManager;
using runtime::tween::Tweener;
using vostre::test::Animated;
using vostre::test::CallLog;
using vostre::test::Step;
using vostre::test::Steps;

// A tween whose value is proportional to the time passed. To puts it under the default manager,
// where it runs by itself unless a sequence takes it over.
std::shared_ptr<Tweener<float>> Linear(Animated<float>& value, float end, float duration) {
  auto tween = To<float>(value.Get(), value.Set(), end, duration);
  tween->SetEase(Ease::Linear);
  return tween;
}

// The slots are a 0 to 1, b 0 to 0.5, c 1 to 2, d 0.25 to 0.75 and e 0.25 to 0.5. Join starts
// together with the tween placed last, which for `e` is the inserted `d` and not `c`.
TEST(Sequence, AppendJoinAndInsertPlaceTheirSlots) {
  Animated<float> a, b, c, d, e;
  auto sequence = NewSequence();
  sequence->Append(Linear(a, 1, 1))
      .Join(Linear(b, 1, 0.5f))
      .Append(Linear(c, 1, 1))
      .Insert(0.25f, Linear(d, 1, 0.5f))
      .Join(Linear(e, 1, 0.25f));  // with the tween placed last: at 0.25
  EXPECT_EQ(sequence->Duration(), 2);
  EXPECT_EQ(TweenManager::Default().ActiveCount(), 1u);  // nested tweens belong to the sequence

  struct Sample {
    float a, b, c, d, e;
  };
  // One row for each step of 0.25 s; in the second, at 0.5 s, d is halfway and e is done.
  const Sample expected[] = {
      {0.25f, 0.5f, 0, 0, 0}, {0.5f, 1, 0, 0.5f, 1}, {0.75f, 1, 0, 1, 1}, {1, 1, 0, 1, 1},
      {1, 1, 0.25f, 1, 1},    {1, 1, 0.5f, 1, 1},    {1, 1, 0.75f, 1, 1}, {1, 1, 1, 1, 1},
  };
  for (const auto& s : expected) {
    Step(0.25f);
    EXPECT_EQ(a.value, s.a);
    EXPECT_EQ(b.value, s.b);
    EXPECT_EQ(c.value, s.c);
    EXPECT_EQ(d.value, s.d);
    EXPECT_EQ(e.value, s.e);
  }
  EXPECT_FALSE(sequence->IsActive());
}

// The second slot begins at 1 s, after the value was moved to 5. At 1.5 s it is halfway from 5 to
// 1, hence 3; a start captured when the tween was made would give 0.5.
TEST(Sequence, NestedTweensCaptureTheirStartWhenReached) {
  Animated<float> first, second;
  auto sequence = NewSequence();
  sequence->Append(Linear(first, 1, 1)).Append(Linear(second, 1, 1));
  Step(0.5f);
  EXPECT_EQ(second.writes, 0);
  second.value = 5;  // moved before its slot begins
  Steps(2, 0.5f);
  EXPECT_EQ(second.value, 3);
}

// Before the prepends the callbacks lie at 0, 0.25 and 1.5 s. Prepending 0.5 s and then 0.25 s
// moves everything by 0.75 s: to 0.75, 1 and 2.25 s, the last being the new duration.
TEST(Sequence, IntervalsCallbacksAndPrependShiftTheTimeline) {
  Animated<float> a, p;
  CallLog log;
  float now = 0;
  // The name is copied into the callback because the parameter is gone when it fires; `now` is a
  // reference, so the entry shows the time of the frame that fired it.
  auto at = [&](std::string name) { return [&log, &now, name] { log.calls.push_back(name + "@" + std::to_string(now)); }; };
  auto sequence = NewSequence();
  sequence->AppendCallback(at("first"))
      .Append(Linear(a, 1, 1))
      .AppendInterval(0.5f)
      .AppendCallback(at("last"))
      .InsertCallback(0.25f, at("inserted"))
      .Prepend(Linear(p, 1, 0.5f))
      .PrependInterval(0.25f);
  EXPECT_EQ(sequence->Duration(), 2.25f);
  for (int i = 0; i < 10; ++i) {
    now += 0.25f;
    Step(0.25f);
  }
  EXPECT_EQ(log.calls, (std::vector<std::string>{"first@0.750000", "inserted@1.000000", "last@2.250000"}));
  EXPECT_EQ(p.value, 1);
  EXPECT_EQ(a.value, 1);
}

// The playhead starts on this callback, so it must count as reached and not as already passed. The
// sequence has no length and completes in the same step.
TEST(Sequence, CallbacksAtTimeZeroFireOnTheFirstUpdate) {
  CallLog log;
  auto sequence = NewSequence();
  sequence->AppendCallback(log.Note("now"));
  Step(0.015625f);
  EXPECT_EQ(log.calls, std::vector<std::string>{"now"});
  EXPECT_TRUE(sequence->IsComplete());
}

// The inner sequence occupies 0.5 to 1.5 s of the outer one, so at 1 s it is halfway. Once nested
// and running it takes no more tweens.
TEST(Sequence, NestedSequencesRunInsideTheirSlot) {
  Animated<float> x, y;
  auto inner = NewSequence();
  inner->Append(Linear(x, 1, 1));
  auto outer = NewSequence();
  outer->Append(Linear(y, 1, 0.5f)).Append(inner);
  EXPECT_EQ(outer->Duration(), 1.5f);
  Step(1);
  EXPECT_EQ(x.value, 0.5f);
  Step(0.5f);
  EXPECT_EQ(x.value, 1);
  EXPECT_THROW(inner->Append(Linear(y, 0, 1)), InvalidOperationError);
}

// Every second step lands on a loop end. There the next loop has already put the value back to 0,
// except after the last loop, where it stays at 1. The callback at the end of the timeline fires
// before the loop's own step callback.
TEST(Sequence, RestartLoopsRewindTheirTweensAndCompleteOnceAtTheEnd) {
  Animated<float> a;
  CallLog log;
  auto sequence = NewSequence();
  sequence->Append(Linear(a, 1, 0.5f)).AppendCallback(log.Note("end of loop"));
  sequence->SetLoops(3).OnStepComplete(log.Note("step")).OnComplete(log.Note("complete"));
  std::vector<float> seen;
  for (int i = 0; i < 6; ++i) {
    Step(0.25f);
    seen.push_back(a.value);
  }
  EXPECT_EQ(seen, (std::vector<float>{0.5f, 0, 0.5f, 0, 0.5f, 1}));
  EXPECT_EQ(log.calls, (std::vector<std::string>{"end of loop", "step", "end of loop", "step", "end of loop", "step",
                                                 "complete"}));
}

// The callback at 0.25 s is passed twice, at 0.25 s on the way out and at 1.75 s on the way back.
// The value is 1 at the turn and ends at 0.
TEST(Sequence, YoyoLoopsRunBackAndFireCallbacksBothWays) {
  Animated<float> a;
  CallLog log;
  auto sequence = NewSequence();
  sequence->Append(Linear(a, 1, 1)).InsertCallback(0.25f, log.Note("quarter"));
  sequence->SetLoops(2, LoopType::Yoyo);
  std::vector<float> seen;
  for (int i = 0; i < 4; ++i) {
    Step(0.5f);
    seen.push_back(a.value);
  }
  EXPECT_EQ(seen, (std::vector<float>{0.5f, 1, 0.5f, 0}));
  EXPECT_EQ(log.Count("quarter"), 2);
}

// The main tween and the sequence end in the same frame; the nested complete must come first.
TEST(Sequence, NestedCallbacksFireAsTheTimelinePasses) {
  Animated<float> main, side;
  CallLog log;
  auto sequence = NewSequence();
  auto mainTween = Linear(main, 60, 1);
  mainTween->OnStart(log.Note("main start")).OnComplete(log.Note("main complete"));
  sequence->Append(mainTween).Join(Linear(side, 1, 0.5f));
  sequence->OnComplete(log.Note("sequence complete"));
  Steps(4, 0.25f);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"main start", "main complete", "sequence complete"}));
}

// The jump starts at 0.25 s, before the second slot. It must still start that tween, taking the
// current 1 as its start value, and set it to its end, but without firing the tween's own complete
// callback.
TEST(Sequence, KillWithCompletingSetsEveryEndAndFiresOnlyItsOwnComplete) {
  Animated<float> a, b;
  CallLog log;
  auto second = Linear(b, 2, 1);
  second->OnComplete(log.Note("second complete"));
  auto sequence = NewSequence();
  sequence->Append(Linear(a, 1, 1)).Append(second).OnComplete(log.Note("complete")).OnKill(log.Note("kill"));
  Step(0.25f);
  b.value = 1;
  sequence->Kill(true);
  EXPECT_EQ(a.value, 1);
  EXPECT_EQ(b.value, 2);
  EXPECT_EQ(second->StartValue(), 1);  // reached by the jump
  EXPECT_EQ(log.calls, (std::vector<std::string>{"complete", "kill"}));
  EXPECT_FALSE(second->IsActive());
}

// The target is set on the sequence itself, which is how the kill by target finds it. The value
// stays at the 0.25 of the only step it took.
TEST(Sequence, KillWithoutCompletingLeavesValuesWhereTheyAre) {
  Animated<float> a;
  CallLog log;
  auto sequence = NewSequence();
  sequence->Append(Linear(a, 1, 1)).OnComplete(log.Note("complete"));
  sequence->SetTarget(&a);
  Step(0.25f);
  EXPECT_EQ(runtime::tween::Kill(&a), 1);
  Step(1);
  EXPECT_EQ(a.value, 0.25f);
  EXPECT_TRUE(log.calls.empty());
}

TEST(Sequence, ANestedTargetGoneKillsTheSequenceSilently) {
  Animated<float> a, b;
  bool alive = true;
  CallLog log;
  auto second = Linear(b, 1, 1);
  second->SetTarget(&alive, [&alive] { return alive; });
  auto sequence = NewSequence();
  sequence->Append(Linear(a, 1, 1)).Append(second).OnComplete(log.Note("complete")).OnKill(log.Note("kill"));
  alive = false;
  Step(0.5f);  // not reached yet: the sequence goes on
  EXPECT_TRUE(sequence->IsActive());
  Step(1);
  EXPECT_FALSE(sequence->IsActive());
  EXPECT_EQ(b.writes, 0);
  EXPECT_TRUE(log.calls.empty());
}

TEST(Sequence, RewindAndRestartReplayFromTheStart) {
  Animated<float> a, b;
  CallLog log;
  auto sequence = NewSequence();
  sequence->Append(Linear(a, 1, 0.5f)).Append(Linear(b, 1, 0.5f)).AppendCallback(log.Note("end"));
  // Step(1) runs to the end; without this the sequence would be killed there and could not be
  // replayed.
  sequence->SetAutoKill(false);
  Step(1);
  sequence->Rewind();
  EXPECT_EQ(a.value, 0);
  EXPECT_EQ(b.value, 0);
  // The replay reaches 0.75 s, a quarter second into the second tween. Complete then jumps over
  // the end callback, so its count stays at the 1 of the first pass.
  sequence->Restart();
  Step(0.75f);
  EXPECT_EQ(a.value, 1);
  EXPECT_EQ(b.value, 0.5f);
  sequence->Complete();
  EXPECT_EQ(b.value, 1);
  EXPECT_EQ(log.Count("end"), 1);  // jumps fire no timeline callbacks
}

// Refused are null, the sequence itself, a tween that has already stepped, a killed one and one
// that belongs to another sequence. From its own first step on the sequence refuses further tweens
// and intervals too.
TEST(Sequence, OnlyFreshTweensJoinAnOpenSequence) {
  Animated<float> x;
  auto started = Linear(x, 1, 1);
  Step(0.25f);
  auto sequence = NewSequence();
  EXPECT_THROW(sequence->Append(nullptr), ArgumentError);
  EXPECT_THROW(sequence->Append(sequence), InvalidOperationError);
  EXPECT_THROW(sequence->Append(started), InvalidOperationError);

  auto killed = Linear(x, 1, 1);
  killed->Kill();
  EXPECT_THROW(sequence->Append(killed), InvalidOperationError);

  auto nested = Linear(x, 1, 1);
  sequence->Append(nested);
  EXPECT_THROW(NewSequence()->Append(nested), InvalidOperationError);

  Step(0.25f);  // the sequence starts
  EXPECT_THROW(sequence->Append(Linear(x, 1, 1)), InvalidOperationError);
  EXPECT_THROW(sequence->AppendInterval(1), InvalidOperationError);
}

// An endless tween would give the timeline no end, so it counts as one loop of 1 s. Once nested,
// its Pause and Kill have no effect: the sequence still carries it to 0.5.
TEST(Sequence, NestedTweensIgnoreTheirOwnControlsAndEndlessLoopsCountOnce) {
  Animated<float> x;
  auto tween = Linear(x, 1, 1);
  tween->SetLoops(-1);
  auto sequence = NewSequence();
  sequence->Append(tween);
  EXPECT_EQ(sequence->Duration(), 1);
  tween->Pause();
  tween->Kill();
  Step(0.5f);
  EXPECT_TRUE(tween->IsActive());
  EXPECT_EQ(x.value, 0.5f);
}

}  // namespace
