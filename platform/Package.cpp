/*
 * Create builds an outgoing frame on its own, while Input appends received bytes to a buffer that
 * Cut turns into messages for the subscribers. count_ and skip_ remember a half-read frame, so a
 * frame may arrive split at any byte.
 */
#include "platform/Package.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace platform {

Package::Bytes Package::Create(const Bytes& buffer) {
  // The peer reads the length as signed, so 2147483647 is the limit.
  if (buffer.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
    throw std::length_error("a message longer than 2147483647 bytes cannot be framed");
  }
  const auto length = static_cast<uint32_t>(buffer.size());
  Bytes frame;
  frame.reserve(4 + buffer.size());
  // Lowest byte first: a length of 258 is written as 02 01 00 00.
  for (int shift = 0; shift < 32; shift += 8) {
    frame.push_back(static_cast<uint8_t>((length >> shift) & 0xFF));
  }
  frame.insert(frame.end(), buffer.begin(), buffer.end());
  return frame;
}

void Package::Output(OutputHandler callback) { onOutputHandler_.push_back(std::move(callback)); }

void Package::Input(const Bytes& buffer) {
  bytes_.insert(bytes_.end(), buffer.begin(), buffer.end());
  Cut();
}

void Package::Cut() {
  while (true) {
    if (skip_ > 0) {
      const std::size_t dropped = std::min(skip_, bytes_.size());
      bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(dropped));
      skip_ -= dropped;
      if (skip_ > 0) return;
    }
    if (count_ == 0) {
      if (bytes_.size() < 2) return;
      const auto length = static_cast<uint16_t>(bytes_[0] | (bytes_[1] << 8));
      bytes_.erase(bytes_.begin(), bytes_.begin() + 2);
      // A 16-bit length is at most 65535, so with the default MAX_SIZE of 131072 this applies only
      // once MAX_SIZE is lowered.
      if (length > MAX_SIZE) {
        engine::Log::Warning("Package: skipping a frame of " + std::to_string(length) + " bytes, above MAX_SIZE " +
                             std::to_string(MAX_SIZE));
        skip_ = length;
        continue;
      }
      // A zero-length frame carries nothing; the next two bytes are the next length.
      if (length == 0) continue;
      count_ = length;
    }
    if (bytes_.size() < count_) return;
    Bytes message(bytes_.begin(), bytes_.begin() + count_);
    // Removed before the handlers run, so one that throws does not get the same message again.
    bytes_.erase(bytes_.begin(), bytes_.begin() + count_);
    count_ = 0;
    // By index and by copy: a subscriber may subscribe another one while it runs.
    for (std::size_t i = 0, n = onOutputHandler_.size(); i < n; ++i) {
      const OutputHandler handler = onOutputHandler_[i];
      handler(nullptr, message);
    }
  }
}

}  // namespace platform
