// Tasks waiting for a turn in a WaitQueue: first come first served, resumed in the frame after
// they were woken with the value handed to them, and freed with their world.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/WaitQueue.h"

namespace {

using engine::tasks::Task;
using engine::tasks::WaitQueue;

Task<void> Wait(WaitQueue<std::string>* queue, std::string name, std::vector<std::string>* log) {
  std::string value = co_await queue->Wait();
  log->push_back(name + " got " + value + " in frame " + std::to_string(engine::World::Current()->clock().frameCount()));
}

TEST(WaitQueue, TasksGoOnInTheOrderTheyCameWithTheValueHandedToThem) {
  engine::World world;
  WaitQueue<std::string> queue;
  std::vector<std::string> log;
  EXPECT_FALSE(queue.HasWaiting());
  EXPECT_FALSE(queue.WakeFirst("nobody"));
  std::vector<Task<void>> tasks;
  for (const char* name : {"a", "b", "c"}) tasks.push_back(Wait(&queue, name, &log));
  world.Step(0.125f);
  EXPECT_TRUE(log.empty());  // nothing polls, nothing goes on by itself
  EXPECT_TRUE(queue.HasWaiting());
  EXPECT_TRUE(queue.WakeFirst("1"));
  EXPECT_TRUE(queue.WakeFirst("2"));
  EXPECT_TRUE(log.empty());  // never inside the wake
  world.Step(0.125f);
  EXPECT_EQ(log, (std::vector<std::string>{"a got 1 in frame 2", "b got 2 in frame 2"}));
  EXPECT_TRUE(queue.WakeFirst("3"));
  EXPECT_FALSE(queue.HasWaiting());
  world.Step(0.125f);
  EXPECT_EQ(log.back(), "c got 3 in frame 3");

  // A ready turn goes on at once.
  Task<void> ready = [](std::vector<std::string>* out) -> Task<void> {
    out->push_back(co_await WaitQueue<std::string>::Ready("now"));
  }(&log);
  EXPECT_TRUE(ready.IsCompleted());
  EXPECT_EQ(log.back(), "now");
}

Task<void> Hold(WaitQueue<std::shared_ptr<int>>* queue, bool* resumed) {
  std::shared_ptr<int> value = co_await queue->Wait();
  *resumed = true;
}

// A task whose world ends while it waits, or after it was woken, is freed with the world without
// resuming; a value handed to it goes with it, and a later world finds nobody waiting.
TEST(WaitQueue, TasksFreedWithTheirWorldDropTheirTurn) {
  WaitQueue<std::shared_ptr<int>> queue;
  auto value = std::make_shared<int>(7);
  bool wokenResumed = false;
  bool waitingResumed = false;
  {
    engine::World world;
    Task<void> woken = Hold(&queue, &wokenResumed);
    Task<void> waiting = Hold(&queue, &waitingResumed);
    EXPECT_TRUE(queue.WakeFirst(value));
    EXPECT_EQ(value.use_count(), 2);
  }
  EXPECT_FALSE(wokenResumed);
  EXPECT_FALSE(waitingResumed);
  EXPECT_EQ(value.use_count(), 1);
  engine::World later;
  EXPECT_FALSE(queue.HasWaiting());
  EXPECT_FALSE(queue.WakeFirst(value));
}

}  // namespace
