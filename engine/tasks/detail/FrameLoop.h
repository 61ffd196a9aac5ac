#pragma once
// Parking task coroutines on the running world's scheduler.

#include <coroutine>
#include <memory>
#include <utility>

#include "engine/core/Scheduler.h"
#include "engine/tasks/detail/ParkedCoroutine.h"

namespace engine::tasks::detail {

class FrameLoop {
 public:
  // The running world's scheduler; raises InvalidOperationError when no world runs.
  static engine::Scheduler& Running();

  // Queues a resumption of `coroutine` through `park` (a Scheduler call taking the callback). The
  // queue owns the frame from then on. If parking fails the coroutine is left untouched, so that
  // the error reaches it at its await.
  template <class Park>
  static void Suspend(std::coroutine_handle<> coroutine, Park&& park) {
    auto parked = std::make_shared<ParkedCoroutine>(coroutine);
    try {
      std::forward<Park>(park)([parked] { parked->Resume(); });
    } catch (...) {
      parked->Release();
      throw;
    }
  }

  // Resumes a waiter in the next frame's routine phase, as a wake of the scheduler; inline when no
  // world runs, since nothing else would ever resume it.
  static void ResumeNextFrame(ParkedCoroutine waiter);
};

}  // namespace engine::tasks::detail
