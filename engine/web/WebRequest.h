#pragma once
// The engine's web request: GET, POST (a raw UTF-8 body with its content type) or HEAD of an http,
// https or file address, kept in memory or written to a file, on the world's web client.
//
//   auto request = engine::WebRequest::Get(url);
//   request.SetTimeout(10);
//   co_await request.SendWebRequest();      // tasks: raises WebRequestError on any failure
//   use(request.text());
//
//   co_yield request.Send();                // routines: waits for done, raises nothing
//   if (request.result() != engine::WebRequestResult::Success) log(request.error());
//
// The outcome shows in the routine phase of a later frame, never inside the send. A reply with a
// status of 400 or above is a protocol error. Error texts name the host and path, never the query.
// Certificates are always verified; a certificate handler can only add a check (it runs on the web
// client's transfer thread). The object is movable; its end (or Dispose) stops a running transfer.
// Reading a disposed request raises NullReferenceError. The reply (data, text, headers) reads as
// empty until the request is done; the byte counts and the progress move while it runs. Main
// thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/YieldInstructions.h"
#include "engine/web/CertificateHandler.h"
#include "engine/web/WebRequestResult.h"
#include "engine/tasks/Task.h"

namespace engine {

class WebClient;

namespace detail {
class WebTransfer;
}

class WebRequest {
 public:
  static WebRequest Get(std::string url);
  static WebRequest Post(std::string url, std::string body, std::string contentType);
  static WebRequest Head(std::string url);

  WebRequest(WebRequest&& other) noexcept;
  WebRequest& operator=(WebRequest&& other) noexcept;
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;
  ~WebRequest();

  // Settings: before the send only (InvalidOperationError after).
  void SetRequestHeader(const std::string& name, const std::string& value);
  // Whole seconds for the whole transfer; 0 (the default) sets none. Negative raises ArgumentOutOfRangeError.
  void SetTimeout(int32_t seconds);
  // Writes the reply to this file (through a temporary name, renamed when complete) instead of memory.
  void SetDownloadFile(const std::string& path);
  // The most of the reply kept in memory (when not set: WebLimits::replyBytes for http and https, none
  // for a file address): past it, or when memory runs out first, the request fails as a data
  // processing error ("Reply too large: ...").
  void SetReplyLimit(uint64_t bytes);
  void SetCertificateHandler(std::shared_ptr<CertificateHandler> handler);
  // Computes a digest of the reply's body while it arrives (an OpenSSL digest name: "MD5",
  // "SHA256", ...), so that a download checked against a table needs no second pass over its
  // bytes. An unknown name raises ArgumentError.
  void SetReplyDigest(const std::string& algorithm);

  // Sends; the task fails with WebRequestError on a connection error, an HTTP error status or a
  // failed file write. A second send raises InvalidOperationError, so does a send with no world.
  engine::tasks::Task<void> SendWebRequest();
  // Sends and hands back the wait for done, for routines.
  WaitUntil Send();

  const std::string& url() const;
  const std::string& method() const;
  int32_t timeout() const;
  bool isDone() const;
  WebRequestResult result() const;
  const std::string& error() const;  // empty on success
  long responseCode() const;         // 0 before a reply and for file addresses
  // 0..1: the share of the announced length received so far, 1 once done; 0 while the length is unknown.
  float downloadProgress() const;
  uint64_t downloadedBytes() const;
  // The reply kept in memory (empty for a file download).
  const std::vector<uint8_t>& data() const;
  // Moves the reply kept in memory out of the request, which holds none afterwards.
  std::vector<uint8_t> TakeData();
  // The lower-case hex digest of the body of a successful reply, when SetReplyDigest asked for
  // one; empty otherwise.
  const std::string& replyDigest() const;
  std::string text() const;
  // The named header of the last reply (any case), or empty.
  std::string GetResponseHeader(const std::string& name) const;

  // Stops a running transfer (it ends as a connection error "Request aborted") and frees the reply.
  void Dispose();

 private:
  explicit WebRequest(std::shared_ptr<detail::WebTransfer> transfer);
  detail::WebTransfer& Checked() const;
  detail::WebTransfer& Unsent() const;
  void Start();

  std::shared_ptr<detail::WebTransfer> transfer_;
  std::weak_ptr<WebClient> client_;
};

}  // namespace engine
