#pragma once
// The frame-loop waits a task can await. Each parks the task on the running world's scheduler;
// with no world running the await raises InvalidOperationError.
//
//   co_await NextFrame();          the routine phase of the next frame, never the current one
//   co_await Delay(0.5f);          the first routine phase with game (scaled) time >= now + 0.5;
//                                  at time scale 0 it never ends; 0 s still waits for a later frame
//   co_await DelayRealtime(0.5f);  the same on unscaled real time
//   co_await WaitUntil(ready);     goes on at once when ready() holds, else tests it once a frame;
//                                  an exception from ready() is rethrown at the await
//   co_await EndOfFrame();         the end-of-frame phase of this frame (of the next when already
//                                  in it)

#include <coroutine>
#include <exception>
#include <functional>

#include "engine/tasks/detail/TaskPromiseBase.h"

namespace engine::tasks {

class FrameWait {
 public:
  bool await_ready();
  template <detail::TaskPromiseType Promise>
  void await_suspend(std::coroutine_handle<Promise> coroutine) {
    Park(coroutine);
  }
  void await_resume();

 private:
  enum class Kind { NextFrame, GameSeconds, RealSeconds, Until, EndOfFrame };

  friend FrameWait NextFrame();
  friend FrameWait Delay(float seconds);
  friend FrameWait DelayRealtime(float seconds);
  friend FrameWait WaitUntil(std::function<bool()> condition);
  friend FrameWait EndOfFrame();

  explicit FrameWait(Kind kind, float seconds = 0, std::function<bool()> condition = {})
      : kind_(kind), seconds_(seconds), condition_(std::move(condition)) {}
  void Park(std::coroutine_handle<> coroutine);

  Kind kind_ = Kind::NextFrame;
  float seconds_ = 0;
  std::function<bool()> condition_;
  std::exception_ptr conditionError_;
};

FrameWait NextFrame();
FrameWait Delay(float seconds);
FrameWait DelayRealtime(float seconds);
// A null condition raises ArgumentError.
FrameWait WaitUntil(std::function<bool()> condition);
FrameWait EndOfFrame();

}  // namespace engine::tasks
