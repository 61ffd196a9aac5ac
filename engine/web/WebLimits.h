#pragma once
// What a network transfer may cost before it fails, for the engine's web requests and the background
// client alike. A server that never stops sending, or that sends so slowly that the transfer would
// never end, must end in a failure the caller can retry, never in a process that grows or waits for
// ever. The defaults are the production values; tests make them small (process-wide, any thread).

#include <chrono>
#include <cstdint>

namespace engine {

struct WebLimits {
  // A transfer that moves fewer bytes than this a second on average over a whole window fails
  // ("Transfer too slow"). The slowest mobile links carry several KB a second; 1 KB a second for
  // half a minute is far below anything that would ever finish a bundle.
  int64_t floorBytesPerSecond = 1024;
  std::chrono::milliseconds floorWindow{30'000};
  // The most a request keeps in memory when it sets no limit of its own.
  uint64_t replyBytes = uint64_t{256} << 20;
  // The most the headers of one reply may take (every reply of a redirect chain counted).
  uint64_t headerBytes = uint64_t{256} << 10;

  static WebLimits Current();
  static void Set(const WebLimits& limits);
};

}  // namespace engine
