#pragma once
// A plain blocking HTTP client for worker threads (the resumable downloader): a HEAD for the
// content length and a ranged GET streamed to a callback in pieces of at most 1,024 bytes. The same
// verification, time-outs and proxy rules as the engine's web requests. One client per thread; it
// touches no engine object, so it runs without a world.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/web/CertificateHandler.h"

namespace engine {

struct BackgroundHttpResponse {
  bool ok = false;             // a reply with a status below 400 arrived in full (or up to the stop)
  bool stopped = false;        // the stop flag ended the transfer
  long status = 0;             // 200, 206...; 0 without a reply
  int64_t contentLength = -1;  // the reply's announced length; -1 when unknown
  uint64_t receivedBytes = 0;  // body bytes handed to the callback
  std::string error;           // empty when ok; host and path, never the query
};

class BackgroundHttpClient {
 public:
  static constexpr size_t kChunkSize = 1024;
  // A piece of the body; false stops the transfer (a failed write, say).
  using ChunkCallback = std::function<bool(std::span<const uint8_t>)>;

  void SetCertificateHandler(std::shared_ptr<CertificateHandler> handler) { handler_ = std::move(handler); }
  // Seconds for the whole transfer; 0 (the default) sets none.
  void SetTimeout(int32_t seconds) { timeoutSeconds_ = seconds; }

  // HEAD: contentLength is -1 when the server announces none.
  BackgroundHttpResponse Head(const std::string& url);
  // GET from byte `from` on ("Range: bytes=from-"; no header for 0). The stop flag is read before
  // every piece; once set, no further piece is delivered. A server that ignores the range answers
  // 200 with the whole body: the caller sees the status and decides.
  BackgroundHttpResponse Get(const std::string& url, int64_t from, const ChunkCallback& onChunk,
                             const std::atomic<bool>& stop);

 private:
  std::shared_ptr<CertificateHandler> handler_;
  int32_t timeoutSeconds_ = 0;
};

}  // namespace engine
