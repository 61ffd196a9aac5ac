/*
 * Pins down tasks that are already finished when handed out, made by FromResult and CompletedTask:
 * they allocate nothing, are awaited without suspending, and give up their value only when moved
 * from. A replaced global operator new counts allocations for the whole program, and one test
 * compares the counter before and after. Tasks that failed at once are checked too, since their
 * copies share one failed state.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "support/lang/Exceptions.h"
#include "engine/tasks/FrameWait.h"
#include "engine/tasks/FromResult.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/WhenAll.h"
#include "tests/fixtures/CapturedLog.h"
#include "tests/engine/tasks/ManualFrameLoop.h"

namespace {

// Atomic: the tests of this program that run work on worker threads allocate there too.
std::atomic<std::size_t> allocations = 0;

}  // namespace

// Counts allocations so that a finished task can be shown to make none. Kept out of line: inlined
// into the library's allocators, optimised g++ 12 pairs their free with the operator new it calls
// and reports a mismatch that is not there.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  // malloc(0) may return null, which would look like exhausted memory, so a request for zero bytes
  // asks for one.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Memory from the replaced operator new comes from malloc, so both forms of delete must hand it to
// free.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using support::lang::NullReferenceError;
using engine::tasks::CompletedTask;
using engine::tasks::FromResult;
using engine::tasks::NextFrame;
using engine::tasks::Task;
using engine::tasks::WhenAll;

struct Seen {
  std::vector<std::string> values;
  bool resumed = false;
};

Task<void> AwaitTwice(Task<std::string> task, Seen* seen) {
  std::string first = co_await task;
  std::string second = co_await task;
  seen->values = {std::move(first), std::move(second)};
  seen->resumed = true;
}

Task<void> AwaitVoid(Task<void> task, Seen* seen) {
  co_await task;
  seen->resumed = true;
}

TEST(FinishedTask, MakesNoAllocation) {
  // The counter is never reset, so only the difference counts; the inner block ends before the
  // second reading so that destroying the tasks is covered too.
  const std::size_t before = allocations;
  {
    auto task = FromResult(7);
    EXPECT_EQ(task.Result(), 7);
    auto done = CompletedTask();
    done.Result();
  }
  EXPECT_EQ(allocations, before);
}

TEST(FinishedTask, IsAwaitedSynchronouslyEveryTimeWithItsOwnCopy) {
  vostre::test::ManualFrameLoop loop;
  auto task = FromResult(std::string("ready"));
  Seen seen;
  auto awaiting = AwaitTwice(task, &seen);
  EXPECT_TRUE(awaiting.IsCompleted());
  EXPECT_EQ(seen.values, (std::vector<std::string>{"ready", "ready"}));
  EXPECT_EQ(task.Result(), "ready") << "awaiting leaves the task's value in place";
}

TEST(FinishedTask, ACopyHoldsTheValueAndAMovedFromTaskIsEmpty) {
  auto task = FromResult(std::string("value"));
  Task<std::string> copy = task;
  ASSERT_TRUE(copy.IsCompleted());
  EXPECT_FALSE(copy.IsFaulted());
  EXPECT_EQ(copy.Result(), "value");

  Task<std::string> moved = std::move(task);
  EXPECT_EQ(moved.Result(), "value");
  EXPECT_FALSE(task.IsCompleted());  // NOLINT(bugprone-use-after-move): the moved-from state is the point
  EXPECT_THROW(task.Result(), NullReferenceError);
  copy = std::move(moved);
  EXPECT_EQ(copy.Result(), "value");
  EXPECT_THROW(moved.Result(), NullReferenceError);  // NOLINT(bugprone-use-after-move)
}

TEST(FinishedTask, AVoidOneIsCompletedAndAwaitable) {
  vostre::test::ManualFrameLoop loop;
  auto done = CompletedTask();
  EXPECT_TRUE(done.IsCompleted());
  EXPECT_FALSE(done.IsFaulted());
  EXPECT_NO_THROW(done.Result());
  done.Forget();
  Seen seen;
  auto awaiting = AwaitVoid(done, &seen);
  EXPECT_TRUE(seen.resumed);
  EXPECT_TRUE(awaiting.IsCompleted());

  Task<void> moved = std::move(done);
  EXPECT_TRUE(moved.IsCompleted());
  EXPECT_FALSE(done.IsCompleted());  // NOLINT(bugprone-use-after-move)
}

TEST(FinishedTask, JoinsAWhenAllWithPendingTasks) {
  vostre::test::ManualFrameLoop loop;
  // The lambda captures nothing: its count is a parameter, which the coroutine keeps in its own
  // frame after the closure is gone.
  auto pending = [](int frames) -> Task<int> {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    co_return 2;
  };
  auto finished = FromResult(1);
  // Two of the three are finished already, so the one-frame task alone holds the result back: open
  // after the call, complete after one step.
  auto all = WhenAll(finished, pending(1), CompletedTask());
  EXPECT_FALSE(all.IsCompleted());
  loop.Step();
  EXPECT_TRUE(all.IsCompleted());
  EXPECT_FALSE(all.IsFaulted());
  EXPECT_EQ(finished.Result(), 1);
}

Task<int> FailAtOnce() {
  throw std::runtime_error("failed at once");
  // Never reached, but a co_return makes the function a coroutine; without it the throw would
  // leave the call instead of being stored in the task.
  co_return 0;
}

TEST(FinishedTask, AFailureIsNeverHeldInline) {
  vostre::test::CapturedLog log;
  auto failed = FailAtOnce();
  ASSERT_TRUE(failed.IsCompleted());
  EXPECT_TRUE(failed.IsFaulted());
  EXPECT_THROW(failed.Result(), std::runtime_error);
  Task<int> copy = failed;
  EXPECT_TRUE(copy.IsFaulted()) << "copies share the one failed state";

  auto unseen = FailAtOnce();
  unseen.Forget();
  unseen.Forget();
  // Of the two failed tasks only the forgotten one is logged, and the second Forget adds nothing,
  // which leaves one entry.
  EXPECT_EQ(log->Texts(engine::LogChannel::Error), std::vector<std::string>{"failed at once"});
}

}  // namespace
