/*
 * Checks tasks completed from outside through a TaskCompletionSource, with a value or an
 * exception. With a scheduler in place, setting the outcome marks the task completed at once but
 * leaves the awaiters to a later routine phase; without one they resume inside the call. A source
 * takes one outcome, and a second attempt raises.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/core/Scheduler.h"
#include "support/lang/Exceptions.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "tests/engine/tasks/ManualFrameLoop.h"

namespace {

using support::lang::ArgumentError;
using support::lang::InvalidOperationError;
using engine::tasks::Task;
using engine::tasks::TaskCompletionSource;

struct Outcome {
  std::string value;
  std::string error;
  int64_t frame = -1;
};

Task<void> Await(Task<std::string> task, Outcome* outcome) {
  try {
    outcome->value = co_await task;
  } catch (const std::runtime_error& e) {
    outcome->error = e.what();
  }
  if (auto* scheduler = engine::Scheduler::Current()) outcome->frame = scheduler->FrameCount();
}

TEST(TaskCompletionSource, AwaitersResumeInTheNextRoutinePhaseNotInsideSetResult) {
  vostre::test::ManualFrameLoop loop;
  TaskCompletionSource<std::string> source;
  Outcome first, second;
  auto a = Await(source.GetTask(), &first);
  auto b = Await(source.GetTask(), &second);
  loop.Step(0.125f, [&] { source.SetResult("bytes"); });  // an operation finishing in frame 1's updates
  EXPECT_TRUE(source.GetTask().IsCompleted());
  // The routine phase of frame 1 ran after the update that set the result, yet the awaiters did
  // not go on in it; they resume in frame 2.
  EXPECT_EQ(first.frame, -1);
  loop.Step();
  EXPECT_EQ(first.value, "bytes");
  EXPECT_EQ(second.value, "bytes");
  EXPECT_EQ(first.frame, 2);
  EXPECT_THROW(source.SetResult("again"), InvalidOperationError);
}

TEST(TaskCompletionSource, AnExceptionReachesTheAwaiter) {
  vostre::test::ManualFrameLoop loop;
  TaskCompletionSource<std::string> source;
  Outcome outcome;
  auto awaiting = Await(source.GetTask(), &outcome);
  EXPECT_THROW(source.SetException(nullptr), ArgumentError);
  // The refused null above did not use up the source, so a real exception can still be set.
  source.SetException(std::make_exception_ptr(std::runtime_error("HTTP/1.1 404 Not Found")));
  loop.Step();
  EXPECT_EQ(outcome.error, "HTTP/1.1 404 Not Found");
  EXPECT_TRUE(source.GetTask().IsFaulted());
  EXPECT_THROW(source.SetException(std::make_exception_ptr(std::runtime_error("x"))), InvalidOperationError);
}

Task<void> AwaitVoid(Task<void> task, bool* resumed) {
  co_await task;
  *resumed = true;
}

TEST(TaskCompletionSource, WithoutAFrameLoopAwaitersResumeInline) {
  TaskCompletionSource<void> source;
  bool resumed = false;
  auto awaiting = AwaitVoid(source.GetTask(), &resumed);
  // No scheduler is current here to resume the awaiter later, so it runs to its end before
  // SetResult returns.
  source.SetResult();
  EXPECT_TRUE(resumed);
  EXPECT_TRUE(awaiting.IsCompleted());
}

}  // namespace
