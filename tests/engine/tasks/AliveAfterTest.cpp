/*
 * Checks that awaiting through AliveAfter tells a task, on resuming, whether its owner still
 * lives. A bare wait yields a bool and a wait with a value yields something that tests false once
 * the owner is gone, so each coroutine leaves before it touches the owner again. The manual loop
 * provides the frames in which the waits end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/AliveAfter.h"
#include "engine/tasks/FrameWait.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "tests/engine/tasks/ManualFrameLoop.h"

namespace {

using engine::tasks::AliveAfter;
using engine::tasks::NextFrame;
using engine::tasks::Task;
using engine::tasks::TaskCompletionSource;

// Stands for an engine Ref: memory stays while held, reads false once the object is destroyed.
struct Blinker {
  bool destroyed = false;
  int blinks = 0;
  std::vector<std::string> loaded;
};
struct BlinkerRef {
  std::shared_ptr<Blinker> target;
  explicit operator bool() const { return target && !target->destroyed; }
  Blinker* operator->() const { return target.get(); }
};

Task<void> Blink(BlinkerRef self) {
  for (;;) {
    bool alive = co_await AliveAfter(self, NextFrame());
    // The owner is used only past this test; once destroyed is set, the next resume ends the loop
    // and the task completes.
    if (!alive) break;
    ++self->blinks;
  }
}

Task<void> Load(BlinkerRef self, Task<std::string> asset) {
  auto value = co_await AliveAfter(self, asset);
  if (!value) co_return;
  self->loaded.push_back(*value);
}

TEST(AliveAfter, StopsTheTaskOnceItsOwnerIsDestroyed) {
  vostre::test::ManualFrameLoop loop;
  BlinkerRef self{std::make_shared<Blinker>()};
  auto blinking = Blink(self);
  loop.Steps(3);
  EXPECT_EQ(self->blinks, 3);
  self->destroyed = true;
  loop.Step();
  EXPECT_TRUE(blinking.IsCompleted());
  loop.Step();
  EXPECT_EQ(self->blinks, 3);
}

TEST(AliveAfter, AValueArrivesOnlyWhileTheOwnerLives) {
  vostre::test::ManualFrameLoop loop;
  BlinkerRef alive{std::make_shared<Blinker>()}, gone{std::make_shared<Blinker>()};
  TaskCompletionSource<std::string> source;
  auto a = Load(alive, source.GetTask());
  auto b = Load(gone, source.GetTask());
  // Both loads are already waiting here, so the owner's state counts when the wait ends, not when
  // it began.
  gone->destroyed = true;
  source.SetResult("sprite");
  loop.Step();
  EXPECT_EQ(alive->loaded, std::vector<std::string>{"sprite"});
  EXPECT_TRUE(gone->loaded.empty());
  EXPECT_TRUE(b.IsCompleted());
}

}  // namespace
