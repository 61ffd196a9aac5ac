#pragma once
// The world's libcurl multi handle. It drives every running engine web request from the routine
// phase of each frame, on the main thread: while transfers run it waits up to a few milliseconds
// for socket activity, so a frame loop with only network I/O pending neither spins nor stalls.
//
// A request that ends is made visible in a later frame than the one it was sent in, never inside
// the send. The client lives as long as the world that made it; requests still running then are
// dropped without completing.

#include <curl/curl.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

namespace detail {
class WebTransfer;
}

class WebClient {
 public:
  static constexpr std::chrono::milliseconds kFramePollWait{2};

  // The running world's client, made on first use. InvalidOperationError when no world runs.
  static WebClient& Current();
  static std::shared_ptr<WebClient> CurrentShared();

  // Replaces the time-out of every request that sets one (tests make a 10 s time-out short).
  // nullopt restores the requests' own.
  static void SetTimeoutOverride(std::optional<std::chrono::milliseconds> timeout);
  static std::optional<std::chrono::milliseconds> TimeoutOverride();

  WebClient();
  ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  void Start(const std::shared_ptr<detail::WebTransfer>& transfer);
  // Takes a running transfer off the handle; it never completes on its own then.
  void Cancel(detail::WebTransfer& transfer);

  // One frame's work: moves the transfers on, waiting up to wait for activity while some run, and
  // publishes those that ended before this frame.
  void Pump(std::chrono::milliseconds wait);
  // Waits up to wait for socket activity of the running transfers (a frame driver with nothing else
  // to do may call it instead of sleeping). False when none runs.
  bool WaitForActivity(std::chrono::milliseconds wait);

  // Running transfers and ended ones not yet published.
  size_t PendingCount() const { return running_.size() + ended_.size(); }

 private:
  void CollectEnded();
  void PublishDue(int64_t frame);

  CURLM* multi_ = nullptr;
  std::vector<std::shared_ptr<detail::WebTransfer>> running_;
  std::vector<std::shared_ptr<detail::WebTransfer>> ended_;
};

}  // namespace engine
