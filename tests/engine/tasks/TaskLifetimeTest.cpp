// Frames belong to whatever will resume them; when that goes away unfinished, they are freed
// (the sanitizer run checks that nothing leaks).

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "support/lang/Exceptions.h"
#include "engine/tasks/FrameWait.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "tests/engine/tasks/ManualFrameLoop.h"

namespace {

using engine::tasks::NextFrame;
using engine::tasks::Task;
using engine::tasks::TaskCompletionSource;

// Sets its flag when the frame holding it is freed.
struct FreedProbe {
  bool* freed;
  ~FreedProbe() { *freed = true; }
};

Task<int> ParkedForever(bool* freed) {
  FreedProbe probe{freed};
  for (;;) co_await NextFrame();
}

Task<void> AwaitChild(bool* parentFreed, bool* childFreed) {
  FreedProbe probe{parentFreed};
  auto child = ParkedForever(childFreed);  // the parent holds the child's task while waiting on it
  co_await child;
}

TEST(TaskLifetime, FramesParkedInADestroyedSchedulerAreFreed) {
  bool parentFreed = false, childFreed = false;
  Task<void> parent;
  {
    vostre::test::ManualFrameLoop loop;
    parent = AwaitChild(&parentFreed, &childFreed);
    loop.Steps(2);
    EXPECT_FALSE(childFreed);
  }
  EXPECT_TRUE(childFreed);
  EXPECT_TRUE(parentFreed);
  EXPECT_FALSE(parent.IsCompleted());
}

Task<void> AwaitSource(Task<void> task, bool* freed) {
  FreedProbe probe{freed};
  co_await task;
}

TEST(TaskLifetime, DroppingAnUnfinishedSourceFreesItsWaiters) {
  bool freed = false;
  std::optional<TaskCompletionSource<void>> source(std::in_place);
  auto task = source->GetTask();
  auto awaiting = AwaitSource(task, &freed);
  auto copy = *source;
  source.reset();
  EXPECT_FALSE(freed) << "a copy still shares the source";
  copy = TaskCompletionSource<void>();
  EXPECT_TRUE(freed);

  bool lateFreed = false;
  auto late = AwaitSource(task, &lateFreed);
  EXPECT_TRUE(late.IsFaulted());
  EXPECT_THROW(late.Result(), support::lang::InvalidOperationError);
  EXPECT_TRUE(lateFreed);
}

}  // namespace
