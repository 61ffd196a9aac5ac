/*
 * Turns each kind of wait into one scheduler call. The factory functions record a kind with its
 * argument; at the await, await_ready may skip the suspension, Park queues the coroutine, and
 * await_resume rethrows what a polled condition raised.
 */
#include "engine/tasks/FrameWait.h"

#include "support/lang/Exceptions.h"
#include "engine/tasks/detail/FrameLoop.h"

namespace engine::tasks {

using detail::FrameLoop;
using Callback = engine::Scheduler::Callback;

// The kind is tested first because the other kinds hold an empty condition_, and calling that
// would raise std::bad_function_call. An exception from this first test needs no storing: the
// coroutine has not suspended yet, so it surfaces at the await directly.
bool FrameWait::await_ready() { return kind_ == Kind::Until && condition_(); }

void FrameWait::Park(std::coroutine_handle<> coroutine) {
  auto& scheduler = FrameLoop::Running();
  switch (kind_) {
    case Kind::NextFrame:
      FrameLoop::Suspend(coroutine, [&](Callback resume) { scheduler.NextFrame(std::move(resume)); });
      break;
    case Kind::GameSeconds:
      FrameLoop::Suspend(coroutine,
                         [&](Callback resume) { scheduler.WaitGameSeconds(seconds_, std::move(resume)); });
      break;
    case Kind::RealSeconds:
      FrameLoop::Suspend(coroutine,
                         [&](Callback resume) { scheduler.WaitRealSeconds(seconds_, std::move(resume)); });
      break;
    case Kind::Until:
      // A failing condition resumes the task with the failure instead of dropping it silently.
      // The wait lives in the suspended frame for as long as the condition can be called.
      FrameLoop::Suspend(coroutine, [&](Callback resume) {
        scheduler.WaitUntil(
            [this] {
              try {
                return condition_();
              } catch (...) {
                conditionError_ = std::current_exception();
                // True ends the polling, so the coroutine resumes and await_resume finds the
                // stored error.
                return true;
              }
            },
            std::move(resume));
      });
      break;
    case Kind::EndOfFrame:
      FrameLoop::Suspend(coroutine, [&](Callback resume) { scheduler.EndOfFrame(std::move(resume)); });
      break;
  }
}

void FrameWait::await_resume() {
  if (conditionError_) std::rethrow_exception(conditionError_);
}

FrameWait NextFrame() { return FrameWait(FrameWait::Kind::NextFrame); }
FrameWait Delay(float seconds) { return FrameWait(FrameWait::Kind::GameSeconds, seconds); }
FrameWait DelayRealtime(float seconds) { return FrameWait(FrameWait::Kind::RealSeconds, seconds); }
FrameWait EndOfFrame() { return FrameWait(FrameWait::Kind::EndOfFrame); }

FrameWait WaitUntil(std::function<bool()> condition) {
  // Tested at the call, so the error comes from WaitUntil itself and not from a later await.
  if (!condition) throw support::lang::ArgumentError("the wait condition is null");
  return FrameWait(FrameWait::Kind::Until, 0, std::move(condition));
}

}  // namespace engine::tasks
