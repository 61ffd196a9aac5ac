/*
 * Checks how a value or failure passes from an awaited task to its awaiter, and in which frame and
 * phase the awaiter goes on. Fetch finishes or fails after a chosen number of frames; Consume
 * awaits it and records the value or error with the frame, so nested tasks can be followed step by
 * step. Awaiters of a finished task go on inside the call, others when the task finishes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Scheduler.h"
#include "engine/tasks/FrameWait.h"
#include "engine/tasks/FromResult.h"
#include "engine/tasks/Task.h"
#include "tests/engine/tasks/ManualFrameLoop.h"

namespace {

using engine::tasks::EndOfFrame;
using engine::tasks::FromResult;
using engine::tasks::NextFrame;
using engine::tasks::Task;

int64_t Frame() { return engine::Scheduler::Current()->FrameCount(); }

Task<std::string> Fetch(int frames, bool fail) {
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  if (fail) throw std::runtime_error("fetch failed");
  co_return "payload";
}

struct Seen {
  std::string value;
  std::string error;
  int64_t frame = -1;
};

Task<void> Consume(Task<std::string> task, Seen* seen) {
  try {
    seen->value = co_await task;
  } catch (const std::runtime_error& e) {
    seen->error = e.what();
  }
  // Outside the try, so the frame is recorded after a failure as well; -1 means the await has not
  // ended.
  seen->frame = Frame();
}

TEST(TaskAwait, AFinishedTaskGoesOnSynchronously) {
  vostre::test::ManualFrameLoop loop;
  Seen done, failed;
  auto a = Consume(FromResult(std::string("ready")), &done);
  auto b = Consume(Fetch(0, true), &failed);
  EXPECT_TRUE(a.IsCompleted());
  EXPECT_EQ(done.value, "ready");
  EXPECT_TRUE(b.IsCompleted());
  EXPECT_EQ(failed.error, "fetch failed");
}

TEST(TaskAwait, TheAwaiterResumesInTheFrameTheTaskFinishes) {
  vostre::test::ManualFrameLoop loop;
  Seen seen;
  auto consumer = Consume(Fetch(3, false), &seen);
  loop.Steps(2);
  EXPECT_EQ(seen.frame, -1);
  loop.Step();
  EXPECT_EQ(seen.value, "payload");
  EXPECT_EQ(seen.frame, 3);
  EXPECT_TRUE(consumer.IsCompleted());
}

TEST(TaskAwait, AFailureTravelsThroughEveryLevel) {
  vostre::test::ManualFrameLoop loop;
  Seen seen;
  auto consumer = Consume(Fetch(2, true), &seen);
  loop.Steps(2);
  EXPECT_EQ(seen.error, "fetch failed");
  EXPECT_EQ(seen.frame, 2);
  EXPECT_FALSE(consumer.IsFaulted()) << "caught at the await";
}

TEST(TaskAwait, SeveralAwaitersShareOneTaskInTheOrderTheyCame) {
  vostre::test::ManualFrameLoop loop;
  std::vector<std::string> order;
  auto shared = Fetch(1, false);
  // Nothing is captured; the coroutine's frame keeps its own copies of the parameters, and the
  // copied task refers to the same shared work.
  auto awaitNamed = [](Task<std::string> task, std::vector<std::string>* order,
                       std::string name) -> Task<void> { order->push_back(name + ":" + co_await task); };
  auto first = awaitNamed(shared, &order, "first");
  auto second = awaitNamed(shared, &order, "second");
  loop.Step();
  EXPECT_EQ(order, (std::vector<std::string>{"first:payload", "second:payload"}));
  // The shared task has finished by now, so this await does not suspend and the entry is there
  // without a step.
  auto late = awaitNamed(shared, &order, "late");
  EXPECT_EQ(order.back(), "late:payload");
}

Task<void> FinishAtEndOfFrame() { co_await EndOfFrame(); }

Task<void> AwaitEndOfFrameTask(int64_t* frame) {
  co_await FinishAtEndOfFrame();
  *frame = Frame();
  // Begun in the end-of-frame phase of frame 1, this wait must still last until frame 2.
  co_await NextFrame();
  *frame = Frame();
}

TEST(TaskAwait, AnAwaiterGoesOnInThePhaseTheTaskFinishedIn) {
  vostre::test::ManualFrameLoop loop;
  int64_t frame = -1;
  Task<void> task;
  loop.Step(0.125f, [&] { task = AwaitEndOfFrameTask(&frame); });
  EXPECT_EQ(frame, 1);
  loop.Step();
  EXPECT_EQ(frame, 2);
  EXPECT_TRUE(task.IsCompleted());
}

}  // namespace
