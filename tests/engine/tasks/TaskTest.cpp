/*
 * Checks the basic contract of Task: a coroutine runs to its first wait inside the call, stores
 * its failure instead of throwing it at the caller, and keeps running when its Task is dropped.
 * Result gives the value or rethrows the failure, and raises an error of its own while the task is
 * pending or empty.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "support/lang/Exceptions.h"
#include "engine/tasks/FrameWait.h"
#include "engine/tasks/Task.h"
#include "tests/engine/tasks/ManualFrameLoop.h"

namespace {

using support::lang::InvalidOperationError;
using support::lang::NullReferenceError;
using engine::tasks::NextFrame;
using engine::tasks::Task;

// The counter is written again after the wait, so it must outlive the coroutine, not just the
// Task.
Task<int> CountTwice(int* steps) {
  ++*steps;
  co_await NextFrame();
  ++*steps;
  co_return 7;
}

Task<void> FailBeforeWaiting() {
  throw std::runtime_error("failed at once");
  // Unreachable, but it makes the function a coroutine, without which the throw would reach the
  // caller.
  co_return;
}

TEST(Task, RunsToItsFirstWaitInsideTheCall) {
  vostre::test::ManualFrameLoop loop;
  int steps = 0;
  auto task = CountTwice(&steps);
  EXPECT_EQ(steps, 1);
  EXPECT_FALSE(task.IsCompleted());
  EXPECT_THROW(task.Result(), InvalidOperationError);
  loop.Step();
  EXPECT_EQ(steps, 2);
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_FALSE(task.IsFaulted());
  EXPECT_EQ(task.Result(), 7);
}

TEST(Task, AFailureBeforeTheFirstWaitIsStoredNotThrownFromTheCall) {
  Task<void> task;
  ASSERT_NO_THROW(task = FailBeforeWaiting());
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_TRUE(task.IsFaulted());
  EXPECT_THROW(
      {
        try {
          task.Result();
        } catch (const std::runtime_error& e) {
          // The message is checked here and the exception rethrown, so that the outer macro can
          // check its type.
          EXPECT_STREQ(e.what(), "failed at once");
          throw;
        }
      },
      std::runtime_error);
}

TEST(Task, DroppedWhilePendingStillRunsToTheEnd) {
  vostre::test::ManualFrameLoop loop;
  int steps = 0;
  { auto dropped = CountTwice(&steps); }
  EXPECT_EQ(steps, 1);
  loop.Step();
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(loop.Scheduler().HasPending());
}

Task<void> AwaitEmpty() {
  Task<int> empty;
  co_await empty;
}

TEST(Task, AnEmptyTaskRaisesNullReference) {
  Task<int> empty;
  EXPECT_FALSE(empty.IsCompleted());
  EXPECT_THROW(empty.Result(), NullReferenceError);
  empty.Forget();  // nothing to detach
  auto awaiting = AwaitEmpty();
  EXPECT_TRUE(awaiting.IsFaulted());
  EXPECT_THROW(awaiting.Result(), NullReferenceError);
}

}  // namespace
