// A tween without duration inside a sequence lies at a single time: the playhead reaching it must
// snap it to its end, once per pass of the timeline.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/tween/Sequence.h"
#include "tests/runtime/tween/TweenSteps.h"

namespace {

using runtime::tween::Ease;
using runtime::tween::NewSequence;
using runtime::tween::Sequence;
using runtime::tween::To;
using runtime::tween::Tweener;
using vostre::test::Animated;
using vostre::test::CallLog;
using vostre::test::Step;

constexpr float kStart = 2;
constexpr float kEnd = 5;
constexpr float kFrame = 0.25f;

struct Placement {
  const char* name;
  float insertAt;
  float delay;
  float filler;  // length of the ordinary tween that opens the sequence; 0 for none
};

const Placement kPlacements[] = {
    {"at the start", 0, 0, 1},         {"in the middle", 0.5f, 0, 1}, {"after its own delay", 0.25f, 0.25f, 1},
    {"at the end", 1, 0, 1},           {"alone", 0, 0, 0},
};

// The instant tween moves `instant` from kStart to kEnd and notes its callbacks.
struct InstantSequence {
  Animated<float> filler, instant{kStart};
  CallLog log;
  std::shared_ptr<Tweener<float>> tween;
  std::shared_ptr<Sequence> sequence = NewSequence();

  explicit InstantSequence(const Placement& placement) {
    tween = To<float>(instant.Get(), instant.Set(), kEnd, 0);
    tween->SetDelay(placement.delay)
        .OnStart(log.Note("start"))
        .OnUpdate(log.Note("update"))
        .OnStepComplete(log.Note("step"))
        .OnComplete(log.Note("complete"));
    if (placement.filler > 0) {
      auto other = To<float>(filler.Get(), filler.Set(), 1, placement.filler);
      other->SetEase(Ease::Linear);
      sequence->Append(other);
    }
    sequence->Insert(placement.insertAt, tween);
  }
};

const std::vector<std::string> kRunOnce{"start", "update", "step", "complete"};

TEST(SequenceInstantTween, SnapsToItsEndWhenThePlayheadReachesIt) {
  for (const auto& placement : kPlacements) {
    SCOPED_TRACE(placement.name);
    InstantSequence s(placement);
    const float at = placement.insertAt + placement.delay;
    float now = 0;
    while (s.sequence->IsActive() && now < 2) {
      Step(kFrame);
      now += kFrame;
      EXPECT_EQ(s.instant.value, now >= at ? kEnd : kStart) << "at " << now;
      EXPECT_EQ(s.log.calls, now >= at ? kRunOnce : std::vector<std::string>{}) << "at " << now;
    }
    EXPECT_FALSE(s.sequence->IsActive());
    EXPECT_EQ(s.instant.writes, 1);
    EXPECT_EQ(s.tween->StartValue(), kStart);
  }
}

TEST(SequenceInstantTween, CompletingTheSequenceAtOnceSetsItsEnd) {
  for (const auto& placement : kPlacements) {
    SCOPED_TRACE(placement.name);
    InstantSequence s(placement);
    s.sequence->Complete();
    EXPECT_EQ(s.instant.value, kEnd);
    EXPECT_TRUE(s.log.calls.empty());  // a jump fires only the sequence's own complete
    EXPECT_FALSE(s.sequence->IsActive());
  }
}

TEST(SequenceInstantTween, RunsOncePerLoopAndRewindsWithTheLoop) {
  Animated<float> first{kStart}, last{kStart}, filler;
  CallLog log;
  auto atStart = To<float>(first.Get(), first.Set(), kEnd, 0);
  atStart->OnComplete(log.Note("first"));
  auto atEnd = To<float>(last.Get(), last.Set(), kEnd, 0);
  atEnd->OnComplete(log.Note("last"));
  auto body = To<float>(filler.Get(), filler.Set(), 1, 0.5f);
  body->SetEase(Ease::Linear);
  auto sequence = NewSequence();
  sequence->Append(atStart).Append(body).Append(atEnd).SetLoops(3).OnStepComplete(log.Note("loop"));

  struct Frame {
    float first, last;
    std::vector<std::string> calls;
  };
  // A loop's end runs the last one, and the next loop puts both back to their start before it
  // reaches the first one again.
  const Frame expected[] = {
      {kEnd, kStart, {"first"}}, {kEnd, kStart, {"last", "first", "loop"}}, {kEnd, kStart, {}},
      {kEnd, kStart, {"last", "first", "loop"}}, {kEnd, kStart, {}}, {kEnd, kEnd, {"last", "loop"}},
  };
  for (const auto& frame : expected) {
    log.calls.clear();
    Step(kFrame);
    EXPECT_EQ(first.value, frame.first);
    EXPECT_EQ(last.value, frame.last);
    EXPECT_EQ(log.calls, frame.calls);
  }
  EXPECT_FALSE(sequence->IsActive());
}

}  // namespace
