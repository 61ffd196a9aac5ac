/*
 * Checks that Forget sends a task's failure to the log exactly once, whether it comes before or
 * after the call, and that a failure passed on to an awaiter is logged only where it surfaces.
 * Coroutines fail after a chosen number of frames, the loop steps them, and the captured log is
 * compared entry by entry.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tasks/FrameWait.h"
#include "engine/tasks/Task.h"
#include "tests/fixtures/CapturedLog.h"
#include "tests/engine/tasks/ManualFrameLoop.h"

namespace {

using engine::LogChannel;
using engine::tasks::NextFrame;
using engine::tasks::Task;

Task<int> FailAfter(int frames, std::string text) {
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  throw std::runtime_error(text);
  co_return 0;
}

Task<int> Succeed() {
  co_await NextFrame();
  co_return 1;
}

Task<void> AwaitAndRethrow(Task<int> inner) { co_await inner; }

Task<void> ThrowSomethingElse() {
  co_await NextFrame();
  // An int has no what(), so the log can carry only a fixed text for it.
  throw 42;
}

class Forget : public ::testing::Test {
 protected:
  // Declared before the loop so that it outlives it: members are destroyed in reverse order.
  vostre::test::CapturedLog log;
  vostre::test::ManualFrameLoop loop;
};

TEST_F(Forget, AFailureLaterIsLoggedOnceOnTheErrorChannel) {
  auto task = FailAfter(1, "lost request");
  task.Forget();
  task.Forget();
  loop.Steps(3);
  EXPECT_EQ(log->Texts(LogChannel::Error), std::vector<std::string>{"lost request"});
  EXPECT_EQ(log->Texts().size(), 1u);
}

TEST_F(Forget, AnAlreadyFailedTaskIsLoggedAtOnce) {
  // With zero frames no wait is reached and the task has failed when the call returns, yet nothing
  // is logged before Forget.
  auto task = FailAfter(0, "failed before");
  EXPECT_TRUE(log->Texts().empty());
  task.Forget();
  EXPECT_EQ(log->Texts(LogChannel::Error), std::vector<std::string>{"failed before"});
  task.Forget();
  EXPECT_EQ(log->Texts().size(), 1u);
}

TEST_F(Forget, AFailureAnAwaiterSawIsNotLoggedAgainBelow) {
  auto inner = FailAfter(1, "deep failure");
  inner.Forget();
  AwaitAndRethrow(inner).Forget();  // the failure surfaces once, at the top
  loop.Steps(2);
  EXPECT_EQ(log->Texts(), std::vector<std::string>{"deep failure"});
}

TEST_F(Forget, SuccessLogsNothingAndUnknownFailuresStillLogOnce) {
  Succeed().Forget();
  ThrowSomethingElse().Forget();
  loop.Steps(2);
  EXPECT_EQ(log->Texts(LogChannel::Error), std::vector<std::string>{"unknown exception in a forgotten task"});
  EXPECT_EQ(log->Texts().size(), 1u);
}

}  // namespace
