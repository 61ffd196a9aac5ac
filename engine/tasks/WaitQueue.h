#pragma once
// Tasks waiting for their turn, first come first served, with nothing polling while they wait.
//
//   T value = co_await queue.Wait();         parks the task until WakeFirst hands it a value
//   T value = co_await WaitQueue<T>::Ready(v);  goes on at once with v (a turn free right now)
//   if (queue.HasWaiting()) queue.WakeFirst(v);
//
// A parked task belongs to the frame loop (its frame is freed with the world, like any frame-loop
// wait); the queue keeps only its ticket. A woken task resumes in the next frame's routine phase,
// in the order it was woken. A value handed to a task that never resumes (its world ended) is
// destroyed with that task's frame, so a value that gives something back on destruction does.
// Main thread only.

#include <coroutine>
#include <deque>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Scheduler.h"
#include "engine/tasks/detail/FrameLoop.h"
#include "engine/tasks/detail/TaskPromiseBase.h"

namespace engine::tasks {

template <class T>
class WaitQueue {
  struct Box {
    std::optional<T> value;
  };

 public:
  class Awaiter {
   public:
    bool await_ready() const noexcept { return box_->value.has_value(); }
    template <detail::TaskPromiseType Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) {
      engine::Scheduler& scheduler = detail::FrameLoop::Running();
      detail::FrameLoop::Suspend(coroutine, [&](engine::Scheduler::Callback resume) {
        const engine::Scheduler::Ticket ticket = scheduler.Park(std::move(resume));
        queue_->waiting_.push_back({ticket, box_});
      });
    }
    T await_resume() { return std::move(*box_->value); }

   private:
    friend class WaitQueue;
    explicit Awaiter(WaitQueue* queue) : queue_(queue) {}

    WaitQueue* queue_;  // read only while suspending, when the caller holds the queue
    std::shared_ptr<Box> box_ = std::make_shared<Box>();
  };

  WaitQueue() = default;
  WaitQueue(const WaitQueue&) = delete;
  WaitQueue& operator=(const WaitQueue&) = delete;

  Awaiter Wait() { return Awaiter(this); }
  static Awaiter Ready(T value) {
    Awaiter ready(nullptr);
    ready.box_->value.emplace(std::move(value));
    return ready;
  }

  // A task is parked here on the running world (tickets of tasks freed with an earlier world are
  // dropped on the way).
  bool HasWaiting() {
    engine::Scheduler* scheduler = engine::Scheduler::Current();
    while (!waiting_.empty() && !(scheduler && scheduler->IsParked(waiting_.front().ticket))) waiting_.pop_front();
    return !waiting_.empty();
  }

  // Hands the value to the longest-waiting task and wakes it; false, dropping the value, when no
  // task waits.
  bool WakeFirst(T value) {
    if (!HasWaiting()) return false;
    Entry first = std::move(waiting_.front());
    waiting_.pop_front();
    first.box->value.emplace(std::move(value));
    engine::Scheduler::Current()->Signal(first.ticket);
    return true;
  }

 private:
  struct Entry {
    engine::Scheduler::Ticket ticket;
    std::shared_ptr<Box> box;
  };
  std::deque<Entry> waiting_;
};

}  // namespace engine::tasks
