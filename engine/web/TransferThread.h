#pragma once
// The libcurl multi handle of a web client, driven on a thread of its own, so that transfers keep
// moving while the frame loop or anything else is busy. The frame loop hands a prepared transfer
// in (Add), asks for one to be taken off (Remove) and collects those that ended (TakeEnded).
// Between Add and its return through TakeEnded a transfer belongs to this thread: libcurl's
// callbacks write its state here, and the frame loop reads only its atomic counters.

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
class WakeSignal;
}

namespace engine::detail {

class WebTransfer;

class TransferThread {
 public:
  enum class Outcome {
    Finished,  // libcurl ended it with code
    Removed,   // taken off on request before it ended
    Refused,   // the multi handle would not take it
  };
  struct Ended {
    std::shared_ptr<WebTransfer> transfer;
    Outcome outcome = Outcome::Finished;
    CURLcode code = CURLE_OK;
  };

  // wake is notified each time transfers end.
  explicit TransferThread(std::shared_ptr<WakeSignal> wake);
  // Stops the thread; transfers still on it are taken off unfinished and never come back.
  ~TransferThread();
  TransferThread(const TransferThread&) = delete;
  TransferThread& operator=(const TransferThread&) = delete;

  void Add(std::shared_ptr<WebTransfer> transfer);
  // The transfer comes back Removed, or Finished when it ended first.
  void Remove(const WebTransfer& transfer);
  std::vector<Ended> TakeEnded();

 private:
  void Run();
  void TakeRequests(std::vector<Ended>& ended);
  void CollectFinished(std::vector<Ended>& ended);

  // The longest the thread sleeps with nothing to do; libcurl's own timers and Add end it sooner.
  static constexpr int kIdleWaitMs = 1000;

  std::shared_ptr<WakeSignal> wake_;
  CURLM* multi_ = nullptr;
  std::mutex mutex_;
  std::vector<std::shared_ptr<WebTransfer>> toAdd_;
  std::vector<const WebTransfer*> toRemove_;
  std::vector<Ended> ended_;
  bool stop_ = false;
  std::vector<std::shared_ptr<WebTransfer>> running_;  // this thread only
  std::thread thread_;
};

}  // namespace engine::detail
