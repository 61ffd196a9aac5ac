#pragma once
// The state of one engine web request and its libcurl easy handle. Owned jointly by the request
// object and, while it runs, by the web client. The frame loop owns it, except while it runs on one
// of the web client's transfer threads (from the send until the client collects it; ended is still
// false then), when the frame loop reads only the atomic counters and its own flags below.

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/web/CertificateHandler.h"
#include "engine/web/DownloadFile.h"
#include "engine/web/SpeedFloor.h"
#include "engine/web/StreamDigest.h"
#include "engine/web/TlsVerification.h"
#include "engine/web/WebRequestResult.h"
#include "engine/web/WebUrl.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace engine::detail {

struct WebRequestSettings {
  std::string method = "GET";  // GET, POST or HEAD
  std::string url;
  std::string body;
  std::string contentType;
  std::vector<std::pair<std::string, std::string>> headers;
  int32_t timeoutSeconds = 0;  // 0: none
  std::string downloadPath;    // empty: keep the reply in memory
  std::optional<uint64_t> replyLimit;  // bytes kept in memory at most; none: WebLimits::replyBytes
  std::string replyDigest;             // OpenSSL digest name of the body to compute, or empty
  std::shared_ptr<CertificateHandler> certificateHandler;
};

class WebTransfer {
 public:
  explicit WebTransfer(WebRequestSettings settings);
  ~WebTransfer();
  WebTransfer(const WebTransfer&) = delete;
  WebTransfer& operator=(const WebTransfer&) = delete;

  // Builds the easy handle; null with the failure recorded (then Publish reports it).
  CURL* Prepare(std::optional<std::chrono::milliseconds> timeoutOverride);
  // The transfer ended with this code: works out result, status and error, keeps or drops the file.
  void Complete(CURLcode code);
  // Ends a transfer that will not run to its end.
  void Fail(WebRequestResult result, std::string error);
  // Makes the outcome visible: done, then the awaiting task.
  void Publish();
  // Drops the awaiting task without resuming it (the world is going away).
  void Abandon();
  engine::tasks::Task<void> AwaitableTask();
  // The reply's state may be read: not sent, or back from the transfer thread.
  bool Settled() const { return !sent || ended; }
  // Frees the reply kept in memory.
  void ReleaseReply();

  WebRequestSettings settings;
  WebUrl url;
  CURL* easy = nullptr;
  int64_t sentFrame = 0;
  bool sent = false;
  bool ended = false;  // the outcome is known; Publish makes it visible
  bool done = false;
  // The frame loop's own, also while the transfer runs:
  bool cancelRequested = false;
  bool disposed = false;  // the request let go of it: the reply is freed once it is back
  int32_t lane = 0;       // the web client's transfer thread it runs on
  WebRequestResult result = WebRequestResult::InProgress;
  std::string error;
  long responseCode = 0;
  std::vector<uint8_t> bytes;
  std::string replyDigestHex;  // of a successful reply, when settings.replyDigest names one
  std::atomic<uint64_t> downloadedBytes{0};
  std::atomic<int64_t> expectedBytes{-1};
  std::string statusLine;
  std::multimap<std::string, std::string> responseHeaders;  // lower-case names, of the last reply

 private:
  static size_t OnBody(char* data, size_t size, size_t count, void* self);
  static size_t OnHeader(char* data, size_t size, size_t count, void* self);
  // Appends a piece of the reply within the limit; false (with the reason kept) past it.
  bool Keep(const char* data, size_t length);
  std::string OverflowText() const;

  // Why the transfer was ended from inside a callback.
  enum class Overflow { None, Body, Headers, Memory };
  Overflow overflow_ = Overflow::None;
  uint64_t replyLimit_ = 0;
  uint64_t headerLimit_ = 0;
  uint64_t headerBytes_ = 0;

  char errorBuffer_[CURL_ERROR_SIZE] = {};
  std::unique_ptr<TlsVerification> tls_;
  SpeedFloor floor_;
  std::unique_ptr<DownloadFile> file_;
  std::unique_ptr<StreamDigest> digest_;
  curl_slist* headerList_ = nullptr;
  std::optional<engine::tasks::TaskCompletionSource<void>> completion_;
};

}  // namespace engine::detail
