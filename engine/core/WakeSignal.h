#pragma once
// Cuts short the frame loop's idle wait. Threads that hand something to the frame loop (the web
// client's transfer thread, the background workers) notify the world's signal; the web client's
// wait for network activity then ends at once instead of after its few milliseconds, so a result
// is picked up in the next frame rather than one wait later. Thread-safe.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace engine {

class WakeSignal {
 public:
  void Notify() {
    {
      std::lock_guard lock(mutex_);
      notified_ = true;
    }
    changed_.notify_all();
  }

  // Waits until notified since the last wait ended, or until the time has passed; true when
  // notified. A notification that came before the call ends it at once.
  bool WaitFor(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    const bool notified = changed_.wait_for(lock, timeout, [this] { return notified_; });
    notified_ = false;
    return notified;
  }

  // The frame loop's idle wait: WaitFor, at most once in a frame, so that the parts that wait for
  // background work (the web client, the worker pool) wait one after the other only once. Main
  // thread only.
  void WaitIdle(int64_t frame, std::chrono::milliseconds timeout) {
    if (waitedFrame_ == frame) return;
    waitedFrame_ = frame;
    WaitFor(timeout);
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool notified_ = false;
  int64_t waitedFrame_ = -1;  // main thread only
};

}  // namespace engine
