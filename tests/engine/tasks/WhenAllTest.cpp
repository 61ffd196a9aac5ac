/*
 * Checks when a combined task finishes and what it then holds. The inputs finish on chosen frames
 * of a loop that moves only when a test steps it, so a test can look just before and just after
 * the last input is done. The first two tests rely on the loop being created before the tasks that
 * wait on frames.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Scheduler.h"
#include "engine/tasks/FrameWait.h"
#include "engine/tasks/FromResult.h"
#include "engine/tasks/WhenAll.h"
#include "tests/engine/tasks/ManualFrameLoop.h"

namespace {

using engine::tasks::CompletedTask;
using engine::tasks::FromResult;
using engine::tasks::NextFrame;
using engine::tasks::Task;
using engine::tasks::WhenAll;

Task<int> ValueAfter(int frames, int value) {
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  co_return value;
}

Task<void> FailAfter(int frames, std::string text) {
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  throw std::runtime_error(text);
}

// Swallows the task's exception so that the finishing frame is written for a failed task too. The
// pointer must stay valid until the task ends.
template <class T>
Task<void> RecordFrame(Task<T> task, int64_t* frame) {
  try {
    co_await task;
  } catch (...) {
  }
  *frame = engine::Scheduler::Current()->FrameCount();
}

TEST(WhenAll, GivesTheValuesInTaskOrderWhenTheLastFinishes) {
  vostre::test::ManualFrameLoop loop;
  // The inputs finish on frames 3, 0 and 1, so a result gathered in finishing order would read 10,
  // 20, 30.
  auto all = WhenAll(std::vector<Task<int>>{ValueAfter(3, 30), FromResult(10), ValueAfter(1, 20)});
  int64_t frame = -1;
  auto recorder = RecordFrame(all, &frame);
  loop.Steps(2);
  EXPECT_FALSE(all.IsCompleted());
  loop.Step();
  ASSERT_TRUE(all.IsCompleted());
  EXPECT_EQ(all.Result(), (std::vector<int>{30, 10, 20}));
  EXPECT_EQ(frame, 3);
}

TEST(WhenAll, WaitsForAllThenRethrowsTheFirstFailureInArgumentOrder) {
  vostre::test::ManualFrameLoop loop;
  auto slow = ValueAfter(4, 1);
  // "third" fails on frame 1, before "second" on frame 3, yet "second" is rethrown because it
  // stands earlier in the arguments. The slow task holds the result back until frame 4.
  auto all = WhenAll(ValueAfter(1, 0), FailAfter(3, "second"), FailAfter(1, "third"), slow);
  loop.Steps(3);
  EXPECT_FALSE(all.IsCompleted()) << "a failure does not cut the wait short";
  loop.Step();
  ASSERT_TRUE(all.IsFaulted());
  EXPECT_TRUE(slow.IsCompleted());
  try {
    all.Result();
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "second");
  }
}

TEST(WhenAll, NothingToWaitForIsFinishedAtOnce) {
  EXPECT_TRUE(WhenAll().IsCompleted());
  EXPECT_TRUE(WhenAll(std::vector<Task<void>>{}).IsCompleted());
  auto none = WhenAll(std::vector<Task<int>>{});
  ASSERT_TRUE(none.IsCompleted());
  EXPECT_TRUE(none.Result().empty());
  EXPECT_TRUE(WhenAll(std::vector<Task<void>>{CompletedTask(), CompletedTask()}).IsCompleted());
}

}  // namespace
