/*
 * Checks in which frame each kind of wait ends: the next frame, a delay on the scaled or the real
 * clock, a condition, and the end of the current frame. One coroutine awaits the given wait and
 * writes down the frame count when it goes on, so -1 means it has not resumed. Failures are
 * covered as well: a condition that throws, and an await with no scheduler in place.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "engine/core/Scheduler.h"
#include "support/lang/Exceptions.h"
#include "engine/tasks/FrameWait.h"
#include "engine/tasks/Task.h"
#include "tests/fixtures/CapturedLog.h"
#include "tests/engine/tasks/ManualFrameLoop.h"

namespace {

using engine::tasks::Delay;
using engine::tasks::DelayRealtime;
using engine::tasks::EndOfFrame;
using engine::tasks::FrameWait;
using engine::tasks::NextFrame;
using engine::tasks::Task;
using engine::tasks::WaitUntil;

int64_t Frame() { return engine::Scheduler::Current()->FrameCount(); }

// Records the frame in which the wait ended.
Task<void> ResumeFrameAfter(FrameWait wait, int64_t* resumedIn) {
  co_await wait;
  *resumedIn = Frame();
}

TEST(FrameWait, NextFrameNeverEndsInTheFrameItBegan) {
  vostre::test::ManualFrameLoop loop;
  int64_t resumed = -1;
  Task<void> task;
  loop.Step(0.125f, [&] { task = ResumeFrameAfter(NextFrame(), &resumed); });  // started in frame 1
  EXPECT_EQ(resumed, -1);
  loop.Step();
  EXPECT_EQ(resumed, 2);
}

struct DelayCase {
  const char* name;
  bool realtime;
  float seconds;
  float timeScale;
  int64_t expectedFrame;  // -1: still waiting after 20 frames
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const DelayCase& c, std::ostream* os) { *os << c.name; }

class FrameWaitDelay : public ::testing::TestWithParam<DelayCase> {};

TEST_P(FrameWaitDelay, EndsOnTheFirstFrameItsClockReaches) {
  const auto& c = GetParam();
  vostre::test::ManualFrameLoop loop;
  loop.SetTimeScale(c.timeScale);
  int64_t resumed = -1;
  auto task = ResumeFrameAfter(c.realtime ? DelayRealtime(c.seconds) : Delay(c.seconds), &resumed);
  EXPECT_EQ(resumed, -1) << "never inside the call";
  loop.Steps(20, 0.125f);
  EXPECT_EQ(resumed, c.expectedFrame);
}

// A step adds 0.125 s to the real clock and 0.125 times the scale to the game clock. So 0.5 s
// takes 4 frames at scale 1, 8 at scale 0.5 (0.0625 a frame) and never ends at scale 0, while the
// real clock takes 4 whatever the scale. These values are exact in a float, so no rounding shifts
// the frame.
INSTANTIATE_TEST_SUITE_P(Clocks, FrameWaitDelay,
                         ::testing::Values(DelayCase{"Scaled", false, 0.5f, 1, 4},
                                           DelayCase{"ScaledAtHalfSpeed", false, 0.5f, 0.5f, 8},
                                           DelayCase{"ScaledStallsAtScaleZero", false, 0.5f, 0, -1},
                                           DelayCase{"ZeroSecondsWaitsForTheNextFrame", false, 0, 0, 1},
                                           DelayCase{"RealIgnoresTheScale", true, 0.5f, 0, 4},
                                           DelayCase{"RealAtDoubleSpeed", true, 0.5f, 2, 4}),
                         [](const auto& info) { return info.param.name; });

TEST(FrameWait, WaitUntilPassesAtOnceOrTestsOncePerFrame) {
  vostre::test::ManualFrameLoop loop;
  int64_t resumed = -1;
  auto atOnce = ResumeFrameAfter(WaitUntil([] { return true; }), &resumed);
  EXPECT_TRUE(atOnce.IsCompleted());
  EXPECT_EQ(resumed, 0);

  int calls = 0;
  auto later = ResumeFrameAfter(WaitUntil([&] { return ++calls == 4; }), &resumed);
  // The condition is tested once inside the call and then once a frame: calls is 3 after two
  // steps, and the fourth test, in frame 3, passes.
  EXPECT_EQ(calls, 1);
  loop.Steps(2);
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(later.IsCompleted());
  loop.Step();
  EXPECT_EQ(resumed, 3);
  loop.Steps(2);
  EXPECT_EQ(calls, 4);
}

TEST(FrameWait, AFailingConditionFailsTheTaskInsteadOfDroppingIt) {
  vostre::test::CapturedLog log;
  vostre::test::ManualFrameLoop loop;
  int calls = 0;
  int64_t resumed = -1;
  auto task = ResumeFrameAfter(WaitUntil([&]() -> bool {
                                 if (++calls == 2) throw std::runtime_error("condition broke");
                                 return false;
                               }),
                               &resumed);
  loop.Step();
  ASSERT_TRUE(task.IsFaulted());
  EXPECT_EQ(resumed, -1);
  EXPECT_THROW(task.Result(), std::runtime_error);
  EXPECT_TRUE(log->Texts().empty());
}

TEST(FrameWait, EndOfFrameEndsInTheSameFrame) {
  vostre::test::ManualFrameLoop loop;
  int64_t resumed = -1;
  Task<void> task;
  loop.Step(0.125f, [&] { task = ResumeFrameAfter(EndOfFrame(), &resumed); });
  EXPECT_EQ(resumed, 1);
}

TEST(FrameWait, WithoutAFrameLoopTheAwaitRaises) {
  ASSERT_EQ(engine::Scheduler::Current(), nullptr);
  int64_t resumed = -1;
  // The await raises inside the coroutine, so the error is stored in the task, and Frame() is not
  // reached.
  auto task = ResumeFrameAfter(NextFrame(), &resumed);
  EXPECT_TRUE(task.IsFaulted());
  EXPECT_THROW(task.Result(), support::lang::InvalidOperationError);
  // A null condition is refused by the WaitUntil call itself, before any task exists to store the
  // error.
  EXPECT_THROW((void)WaitUntil(nullptr), support::lang::ArgumentError);
}

}  // namespace
