#pragma once
// Runs numbered jobs on a few worker threads and hands each result, whole, to the calling thread.
// The workers share with the caller only the locked queue of job numbers and the locked queue of
// finished results. Jobs start in number order. When a job raises, no later job starts; the jobs
// already running finish, and the failure of the lowest number is raised to the caller, the one a
// single worker would have met first. A failure in the caller's own handling (or a thread that
// cannot start) stops the workers the same way and is raised once they have all returned.

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace vostre::content {

template <class Result>
class ParallelJobs {
 public:
  using Job = std::function<Result(size_t)>;
  using Collect = std::function<void(size_t, Result&&)>;

  // Runs job(0) ... job(count - 1) on `workers` threads (at least one) and calls collect(n, result)
  // on the calling thread as each job finishes, in the order they finish.
  static void Run(size_t count, size_t workers, const Job& job, const Collect& collect) {
    ParallelJobs jobs(count, job);
    std::vector<std::thread> threads;
    std::exception_ptr callerFailure;
    try {
      const size_t wanted = std::clamp<size_t>(workers, 1, std::max<size_t>(count, 1));
      while (threads.size() < wanted) threads.emplace_back([&jobs] { jobs.Work(); });
      while (auto finished = jobs.NextFinished()) collect(finished->first, std::move(finished->second));
    } catch (...) {  // a thread that could not start, or the caller's own handling
      callerFailure = std::current_exception();
      jobs.StopAll();
    }
    for (std::thread& thread : threads) thread.join();
    if (callerFailure) std::rethrow_exception(callerFailure);
    if (jobs.failure_) std::rethrow_exception(jobs.failure_);
  }

 private:
  ParallelJobs(size_t count, const Job& job) : count_(count), job_(job) {}

  void Work() {
    for (;;) {
      size_t number = 0;
      {
        std::lock_guard lock(mutex_);
        if (next_ >= count_ || stopped_) break;
        number = next_++;
        ++running_;
      }
      std::optional<Result> result;
      std::exception_ptr failure;
      try {
        result.emplace(job_(number));
      } catch (...) {
        failure = std::current_exception();
      }
      std::lock_guard lock(mutex_);
      --running_;
      if (failure) {
        // Every lower number was taken before this one; only they may still fail and come first.
        if (!failure_ || number < failedNumber_) {
          failure_ = failure;
          failedNumber_ = number;
        }
        stopped_ = true;
      } else {
        finished_.emplace_back(number, std::move(*result));
      }
      changed_.notify_all();
    }
  }

  // The next finished result, or nothing once every worker has stopped and every result was taken.
  std::optional<std::pair<size_t, Result>> NextFinished() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !finished_.empty() || stopped_ || (running_ == 0 && next_ >= count_); });
    if (finished_.empty() || stopped_) return std::nullopt;
    std::pair<size_t, Result> finished = std::move(finished_.front());
    finished_.pop_front();
    return finished;
  }

  void StopAll() {
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }

  const size_t count_;
  const Job& job_;
  std::mutex mutex_;
  std::condition_variable changed_;
  size_t next_ = 0;
  size_t running_ = 0;
  bool stopped_ = false;
  std::deque<std::pair<size_t, Result>> finished_;
  std::exception_ptr failure_;
  size_t failedNumber_ = 0;
};

}  // namespace vostre::content
