// Work run off the frame loop: it runs on a worker thread, and its value or failure is handed to
// the frame loop whole, where the awaiting task goes on in a later frame; a world's end drops it.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/World.h"
#include "engine/tasks/Background.h"
#include "engine/tasks/Task.h"
#include "support/lang/Exceptions.h"

namespace {

using engine::tasks::RunInBackground;
using engine::tasks::Task;

struct Seen {
  std::string value;
  std::string error;
  std::thread::id resumedOn;
  int64_t frame = -1;
};

Task<void> Await(Task<std::string> work, Seen* seen) {
  try {
    seen->value = co_await work;
  } catch (const std::runtime_error& error) {
    seen->error = error.what();
  }
  seen->resumedOn = std::this_thread::get_id();
  seen->frame = engine::World::Current()->clock().frameCount();
}

// Steps until the condition holds; the work ends on its own thread, so the bound is generous.
template <class Condition>
bool StepUntil(engine::World& world, Condition done) {
  for (int frame = 0; frame < 100000 && !done(); ++frame) world.Step(0.125f);
  return done();
}

TEST(RunInBackground, TheValueOrFailureOfTheWorkReachesTheFrameLoop) {
  engine::World world;
  std::thread::id workedOn;
  Seen good;
  Seen bad;
  Task<void> a = Await(RunInBackground<std::string>([&] {
                         workedOn = std::this_thread::get_id();
                         return std::string("checked");
                       }),
                       &good);
  Task<void> b = Await(RunInBackground<std::string>([]() -> std::string { throw std::runtime_error("damaged"); }), &bad);
  EXPECT_FALSE(a.IsCompleted());  // never inside the call, even if the work was quick
  ASSERT_TRUE(StepUntil(world, [&] { return a.IsCompleted() && b.IsCompleted(); }));
  EXPECT_EQ(good.value, "checked");
  EXPECT_EQ(bad.error, "damaged");
  EXPECT_NE(workedOn, std::this_thread::get_id());
  EXPECT_EQ(good.resumedOn, std::this_thread::get_id());
  EXPECT_GE(good.frame, 2);  // handed over in one frame, resumed in the next
}

// The world's end waits for work that runs and drops its outcome: the awaiting task is freed
// without resuming, and what the work holds is released.
TEST(RunInBackground, AWorldsEndDropsTheOutcome) {
  auto held = std::make_shared<int>(1);
  std::atomic<bool> started = false;
  std::atomic<bool> release = false;
  Seen seen;
  {
    engine::World world;
    Task<void> awaiting = Await(RunInBackground<std::string>([held, &started, &release] {
                                  started = true;
                                  while (!release) std::this_thread::yield();
                                  return std::string("late");
                                }),
                                &seen);
    while (!started) std::this_thread::yield();
    release = true;
  }
  EXPECT_EQ(seen.frame, -1);
  EXPECT_EQ(held.use_count(), 1);
  EXPECT_THROW(RunInBackground<int>([] { return 1; }), support::lang::InvalidOperationError);
}

}  // namespace
