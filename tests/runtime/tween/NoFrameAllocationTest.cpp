// Tweens allocate nothing once made: not at start-up, not per frame.

#include <gtest/gtest.h>

#include "tests/runtime/tween/AllocationCounter.h"
#include "tests/runtime/tween/TweenSteps.h"

namespace {

using engine::Vector3;
using runtime::tween::LoopType;
using vostre::test::Animated;
using vostre::test::Step;

// The 200 frames of 1/64 s make 3.125 s, so the 0.5 s loops and the 0.375 s sequence pass their
// ends several times and loop changes are covered too.
TEST(NoFrameAllocation, RunningTweensSequencesAndVibrations) {
  Animated<float> x;
  Animated<Vector3> position;
  Animated<Vector3> shaken;
  int updates = 0;
  bool alive = true;
  auto plain = runtime::tween::To<float>(x.Get(), x.Set(), 1, 0.5f);
  plain->SetLoops(-1, LoopType::Yoyo).SetTarget(&x, [&alive] { return alive; }).OnUpdate([&] { ++updates; });
  auto sequence = runtime::tween::NewSequence();
  sequence->Append(runtime::tween::To<Vector3>(position.Get(), position.Set(), Vector3(1, 2, 3), 0.25f))
      .AppendCallback([&] { ++updates; })
      .AppendInterval(0.125f)
      .SetLoops(-1);
  runtime::tween::Shake(shaken.Get(), shaken.Set(), 0.5f, Vector3(1, 1, 1))->SetLoops(-1, LoopType::Restart);
  vostre::test::AllocationCounter counter;  // from the first step on: start-up included
  for (int frame = 0; frame < 200; ++frame) Step(0.015625f);
  EXPECT_EQ(counter.Count(), 0);
  // The update callback of `plain` accounts for one count per frame, 200 at most. More than that
  // shows that the callback inside the sequence ran as well, so the zero above was not measured on
  // idle tweens.
  EXPECT_GT(updates, 200);
}

}  // namespace
