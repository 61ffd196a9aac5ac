#pragma once
// The world's web client. Its transfers run on a few libcurl multi handles, each driven by a
// thread of its own (TransferThread; a new transfer goes to the least busy), so they move on while
// the frame loop is busy; the frame loop observes them: the routine phase of each frame collects
// the transfers that ended and makes them visible. While transfers run and nothing ended, a frame
// waits up to a few milliseconds for one to end, or for anything else handed to the frame loop
// (the world's idle wait, WakeSignal), so a frame loop with only network I/O pending neither spins
// nor stalls; it does not wait when a completion is already due in the next frame.
//
// A request that ends is made visible in a later frame than the one it was sent in, never inside
// the send. The client lives as long as the world that made it; requests still running then are
// dropped without completing.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class WakeSignal;

namespace detail {
class TransferThread;
class WebTransfer;
}

class WebClient {
 public:
  static constexpr std::chrono::milliseconds kFramePollWait{2};
  // Transfer threads: receiving and hashing twenty replies at once keeps more than one core busy,
  // and a thread busy with its replies would be slow to take on a new transfer.
  static constexpr int kLanes = 4;

  // The running world's client, made on first use. InvalidOperationError when no world runs.
  static WebClient& Current();
  static std::shared_ptr<WebClient> CurrentShared();

  // Replaces the time-out of every request that sets one (tests make a 10 s time-out short).
  // nullopt restores the requests' own.
  static void SetTimeoutOverride(std::optional<std::chrono::milliseconds> timeout);
  static std::optional<std::chrono::milliseconds> TimeoutOverride();

  // wake is the signal that ends the frame's wait; the world's by default.
  explicit WebClient(std::shared_ptr<WakeSignal> wake);
  ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  void Start(const std::shared_ptr<detail::WebTransfer>& transfer);
  // Takes a running transfer off; it ends as "Request aborted" (or as it was, when it had ended
  // already) and is made visible at a later pump.
  void Cancel(detail::WebTransfer& transfer);

  // One frame's work: collects the transfers that ended, waiting up to wait while some run and
  // none ended, and publishes those that ended and were sent before this frame.
  void Pump(std::chrono::milliseconds wait);
  // Waits up to wait for a transfer to end (a frame driver with nothing else to do may call it
  // instead of sleeping). False when none runs.
  bool WaitForActivity(std::chrono::milliseconds wait);

  // Running transfers and ended ones not yet published.
  size_t PendingCount() const { return running_.size() + ended_.size(); }

 private:
  // Completes what the transfer threads handed back; true when anything came.
  bool Collect();
  void PublishDue(int64_t frame);

  std::shared_ptr<WakeSignal> wake_;
  std::vector<std::unique_ptr<detail::TransferThread>> lanes_;
  std::vector<int32_t> laneLoad_;  // running transfers of each lane
  std::vector<std::shared_ptr<detail::WebTransfer>> running_;  // on a transfer thread
  std::vector<std::shared_ptr<detail::WebTransfer>> ended_;
};

}  // namespace engine
