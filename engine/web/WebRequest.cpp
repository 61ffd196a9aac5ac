/*
 * Wraps a transfer object that is shared with the web client and guards access to it. The
 * factories fill in the settings, the setters change them until the send, and Start hands the
 * transfer to the running world's client. The getters read the same object back: result, error
 * text and digest wait for done, reply and headers for Settled, while the progress counters are
 * atomics that can be read at any time. Disposal cancels a transfer that still runs and lets go of
 * it.
 */
#include "engine/web/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/web/StreamDigest.h"
#include "engine/web/WebClient.h"
#include "engine/web/WebTransfer.h"
#include "support/lang/Exceptions.h"

namespace engine {
namespace {

std::shared_ptr<detail::WebTransfer> MakeTransfer(std::string method, std::string url) {
  detail::WebRequestSettings settings;
  settings.method = std::move(method);
  settings.url = std::move(url);
  return std::make_shared<detail::WebTransfer>(std::move(settings));
}

}  // namespace

WebRequest WebRequest::Get(std::string url) { return WebRequest(MakeTransfer("GET", std::move(url))); }

WebRequest WebRequest::Post(std::string url, std::string body, std::string contentType) {
  WebRequest request(MakeTransfer("POST", std::move(url)));
  request.transfer_->settings.body = std::move(body);
  request.transfer_->settings.contentType = std::move(contentType);
  return request;
}

WebRequest WebRequest::Head(std::string url) { return WebRequest(MakeTransfer("HEAD", std::move(url))); }

WebRequest::WebRequest(std::shared_ptr<detail::WebTransfer> transfer) : transfer_(std::move(transfer)) {}

WebRequest::WebRequest(WebRequest&& other) noexcept
    : transfer_(std::move(other.transfer_)), client_(std::move(other.client_)) {}

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
  // Without this test a self-assignment would dispose the very transfer it is meant to keep.
  if (this != &other) {
    Dispose();
    transfer_ = std::move(other.transfer_);
    client_ = std::move(other.client_);
  }
  return *this;
}

WebRequest::~WebRequest() { Dispose(); }

detail::WebTransfer& WebRequest::Checked() const {
  if (!transfer_) throw support::lang::NullReferenceError("the web request was disposed");
  return *transfer_;
}

detail::WebTransfer& WebRequest::Unsent() const {
  auto& transfer = Checked();
  if (transfer.sent) throw support::lang::InvalidOperationError("the web request was already sent");
  return transfer;
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
  // Each header later becomes one "name: value" C string. A line break inside it would start
  // another header, a zero byte would cut it short, and a colon in the name would move the split.
  const auto bad = [](char c) { return c == '\r' || c == '\n' || c == '\0'; };
  if (name.empty() || name.find(':') != std::string::npos || std::any_of(name.begin(), name.end(), bad) ||
      std::any_of(value.begin(), value.end(), bad))
    throw support::lang::ArgumentError("invalid header \"" + name + "\"");
  Unsent().settings.headers.emplace_back(name, value);
}

void WebRequest::SetTimeout(int32_t seconds) {
  if (seconds < 0) throw support::lang::ArgumentOutOfRangeError("the time-out cannot be negative");
  Unsent().settings.timeoutSeconds = seconds;
}

void WebRequest::SetDownloadFile(const std::string& path) { Unsent().settings.downloadPath = path; }

void WebRequest::SetReplyLimit(uint64_t bytes) { Unsent().settings.replyLimit = bytes; }

void WebRequest::SetCertificateHandler(std::shared_ptr<CertificateHandler> handler) {
  Unsent().settings.certificateHandler = std::move(handler);
}

void WebRequest::SetReplyDigest(const std::string& algorithm) {
  auto& transfer = Unsent();
  if (!detail::StreamDigest::Known(algorithm)) throw support::lang::ArgumentError("unknown digest \"" + algorithm + "\"");
  transfer.settings.replyDigest = algorithm;
}

void WebRequest::Start() {
  Unsent();
  auto client = WebClient::CurrentShared();
  // Held weakly, so a request that outlives the world does not keep its client alive; Dispose then
  // finds nothing to cancel.
  client_ = client;
  client->Start(transfer_);
}

// Not a coroutine: the request is sent even if nobody awaits the task, and a repeated send or a
// lacking world raises from the call itself. The task is taken before Start, so that it exists
// before any outcome can be published.
engine::tasks::Task<void> WebRequest::SendWebRequest() {
  Unsent();
  WebClient::CurrentShared();  // raises before anything is set up
  auto task = transfer_->AwaitableTask();
  Start();
  return task;
}

WaitUntil WebRequest::Send() {
  Start();
  // The wait captures the transfer and not this object, so it stays valid when the request is
  // moved or destroyed.
  return WaitUntil([transfer = transfer_] { return transfer->done; });
}

const std::string& WebRequest::url() const { return Checked().settings.url; }
const std::string& WebRequest::method() const { return Checked().settings.method; }
int32_t WebRequest::timeout() const { return Checked().settings.timeoutSeconds; }
bool WebRequest::isDone() const { return Checked().done; }
WebRequestResult WebRequest::result() const {
  auto& transfer = Checked();
  // The transfer's own result may be settled before it is published, so InProgress is reported
  // until done.
  return transfer.done ? transfer.result : WebRequestResult::InProgress;
}
const std::string& WebRequest::error() const {
  static const std::string none;
  auto& transfer = Checked();
  return transfer.done ? transfer.error : none;
}
long WebRequest::responseCode() const { return Checked().responseCode; }

float WebRequest::downloadProgress() const {
  auto& transfer = Checked();
  if (transfer.done) return 1.0f;
  const int64_t expected = transfer.expectedBytes.load(std::memory_order_relaxed);
  // Covers both the unknown length (-1) and an announced length of 0. With 250 of 1000 bytes the
  // quotient below is 0.25; the cap holds it at 1 should more bytes arrive than were announced.
  if (expected <= 0) return 0.0f;
  const uint64_t downloaded = transfer.downloadedBytes.load(std::memory_order_relaxed);
  return std::min(1.0f, static_cast<float>(static_cast<double>(downloaded) / static_cast<double>(expected)));
}

uint64_t WebRequest::downloadedBytes() const { return Checked().downloadedBytes.load(std::memory_order_relaxed); }

const std::vector<uint8_t>& WebRequest::data() const {
  static const std::vector<uint8_t> none;
  auto& transfer = Checked();
  return transfer.Settled() ? transfer.bytes : none;
}

std::vector<uint8_t> WebRequest::TakeData() {
  auto& transfer = Checked();
  if (!transfer.Settled()) return {};
  // Leaves an empty vector behind, so data, text and a second TakeData then give nothing.
  return std::exchange(transfer.bytes, {});
}

const std::string& WebRequest::replyDigest() const {
  static const std::string none;
  auto& transfer = Checked();
  return transfer.done ? transfer.replyDigestHex : none;
}

std::string WebRequest::text() const {
  const auto& bytes = data();
  return std::string(bytes.begin(), bytes.end());
}

std::string WebRequest::GetResponseHeader(const std::string& name) const {
  std::string key = name;
  // Stored names are lower case, so "Content-Type" must become "content-type" to match. When a
  // reply repeats a header, just one of its values is returned.
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const auto& transfer = Checked();
  if (!transfer.Settled()) return {};
  const auto& headers = transfer.responseHeaders;
  const auto found = headers.find(key);
  return found == headers.end() ? std::string() : found->second;
}

void WebRequest::Dispose() {
  if (!transfer_) return;
  // Emptied first, so that a second Dispose returns at once and reads through this object raise
  // from here on.
  auto transfer = std::move(transfer_);
  transfer_.reset();
  if (transfer->sent && !transfer->done) {
    if (auto client = client_.lock()) client->Cancel(*transfer);
  }
  client_.reset();
  // A transfer still on the transfer thread frees its reply when it is back.
  transfer->disposed = true;
  if (transfer->Settled()) transfer->ReleaseReply();
}

}  // namespace engine
