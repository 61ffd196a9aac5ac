#pragma once
// The running world's few worker threads, for work the frame loop should not wait on (saving and
// checking downloads). Work runs first in, first out; when it has ended, its finishing step runs on
// the frame loop, in the routine phase of this frame or the next one. While work is out and
// nothing is due, a frame waits up to a few milliseconds for it (the world's idle wait, shared with
// the web client, so a frame loop with only background work pending does not spin), and the wake
// signal ends that wait as soon as work ends. RunInBackground (Background.h) is the task form.
//
// The pool is made on first use and lives as long as its world: the world's end waits for the work
// that is running, drops the work not yet started and drops every finishing step unrun.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
class WakeSignal;
}

namespace engine::tasks {

class WorkerPool {
 public:
  // Saving, decrypting and checking a bundle take a few milliseconds each, much of it in the file
  // system, which serves several writers at once: half the cores (two to eight) keep up with a
  // loopback network and leave room for the frame loop and the transfer thread.
  static int WorkerCount();
  static constexpr std::chrono::milliseconds kIdleWait{2};

  // The running world's pool, made on first use. InvalidOperationError when no world runs.
  static WorkerPool& Current();

  explicit WorkerPool(std::shared_ptr<WakeSignal> wake);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Main thread. work runs on a worker and must not raise; finish runs on the frame loop once work
  // has ended, and is destroyed there.
  void Queue(std::function<void()> work, std::function<void()> finish);

  // Main thread: runs the finishing steps of the work that has ended, in the order it ended,
  // first waiting up to wait (once a frame, and not when a wake is due) while work is out and
  // none has ended.
  void Deliver(std::chrono::milliseconds wait);

 private:
  void Work();
  std::vector<uint64_t> TakeEnded();

  std::shared_ptr<WakeSignal> wake_;
  std::mutex mutex_;
  std::condition_variable queued_;
  std::deque<std::pair<uint64_t, std::function<void()>>> waiting_;
  std::vector<uint64_t> ended_;
  bool stop_ = false;
  uint64_t lastId_ = 0;
  std::unordered_map<uint64_t, std::function<void()>> finishes_;  // main thread only
  std::vector<std::thread> threads_;
};

}  // namespace engine::tasks
