#pragma once
// Frames messages for a byte-stream connection.
//
// The two directions use DIFFERENT frames, and the peers rely on that:
//   outgoing (Create): a 4-byte little-endian signed length, then the message;
//   incoming (Input):  a 2-byte little-endian unsigned length, then the message.
// A length counts the message bytes only. Partial messages survive between Input calls.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace platform {

class Package {
 public:
  using Bytes = std::vector<uint8_t>;
  using OutputHandler = std::function<void(const void* sender, const Bytes& message)>;

  // The largest incoming message accepted; a longer frame is skipped whole.
  static inline int32_t MAX_SIZE = 0x20000;

  static Bytes Create(const Bytes& buffer);

  // Every complete incoming message goes to every subscriber, in subscription order.
  void Output(OutputHandler callback);
  void Input(const Bytes& buffer);

 private:
  void Cut();

  uint16_t count_ = 0;
  // Bytes of an oversized frame still to drop, so that the stream stays in step.
  std::size_t skip_ = 0;
  std::deque<uint8_t> bytes_;
  std::vector<OutputHandler> onOutputHandler_;
};

}  // namespace platform
