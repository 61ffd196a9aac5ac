#include "engine/web/WebClient.h"

#include <algorithm>
#include <mutex>

#include "engine/core/FrameClock.h"
#include "engine/core/PhaseHooks.h"
#include "engine/core/RunningWorld.h"
#include "engine/web/CurlSetup.h"
#include "engine/web/WebTransfer.h"
#include "support/lang/Exceptions.h"

namespace engine {
namespace {

std::weak_ptr<WebClient> currentClient;
uint64_t clientWorld = 0;
std::mutex overrideMutex;
std::optional<std::chrono::milliseconds> timeoutOverride;

int64_t CurrentFrame() {
  const RunningWorld* world = RunningWorld::Find();
  return world ? world->clock().frameCount() : 0;
}

}  // namespace

std::shared_ptr<WebClient> WebClient::CurrentShared() {
  const RunningWorld& world = RunningWorld::Get();
  if (auto client = currentClient.lock(); client && clientWorld == world.serial()) return client;
  auto client = std::make_shared<WebClient>();
  // The hook owns the client, so it goes away with the world's hooks.
  world.hooks().Add(FramePhase::Routines, [client] { client->Pump(kFramePollWait); });
  currentClient = client;
  clientWorld = world.serial();
  return client;
}

WebClient& WebClient::Current() { return *CurrentShared(); }

void WebClient::SetTimeoutOverride(std::optional<std::chrono::milliseconds> timeout) {
  std::lock_guard lock(overrideMutex);
  timeoutOverride = timeout;
}

std::optional<std::chrono::milliseconds> WebClient::TimeoutOverride() {
  std::lock_guard lock(overrideMutex);
  return timeoutOverride;
}

WebClient::WebClient() {
  detail::EnsureCurl();
  multi_ = curl_multi_init();
  if (!multi_) throw support::lang::InvalidOperationError("the web client could not be created");
}

WebClient::~WebClient() {
  auto running = std::move(running_);
  auto ended = std::move(ended_);
  for (auto& transfer : running) {
    curl_multi_remove_handle(multi_, transfer->easy);
    transfer->Abandon();
  }
  for (auto& transfer : ended) transfer->Abandon();
  curl_multi_cleanup(multi_);
}

void WebClient::Start(const std::shared_ptr<detail::WebTransfer>& transfer) {
  transfer->sent = true;
  transfer->sentFrame = CurrentFrame();
  CURL* easy = transfer->Prepare(TimeoutOverride());
  if (easy && curl_multi_add_handle(multi_, easy) == CURLM_OK) {
    running_.push_back(transfer);
    return;
  }
  if (!transfer->ended) transfer->Fail(WebRequestResult::ConnectionError, "Unknown Error (" + transfer->url.location() + ")");
  ended_.push_back(transfer);
}

void WebClient::Cancel(detail::WebTransfer& transfer) {
  auto isThis = [&](const std::shared_ptr<detail::WebTransfer>& entry) { return entry.get() == &transfer; };
  auto found = std::find_if(running_.begin(), running_.end(), isThis);
  if (found != running_.end()) {
    auto keep = *found;
    running_.erase(found);
    curl_multi_remove_handle(multi_, transfer.easy);
    transfer.Fail(WebRequestResult::ConnectionError, "Request aborted (" + transfer.url.location() + ")");
    ended_.push_back(keep);
  }
  // An ended one is published at the next pump as it is.
}

void WebClient::Pump(std::chrono::milliseconds wait) {
  const int64_t frame = CurrentFrame();
  PublishDue(frame);
  if (running_.empty()) return;
  int active = 0;
  curl_multi_perform(multi_, &active);
  if (active > 0 && static_cast<size_t>(active) == running_.size()) {
    curl_multi_poll(multi_, nullptr, 0, static_cast<int>(wait.count()), nullptr);
    curl_multi_perform(multi_, &active);
  }
  CollectEnded();
  PublishDue(frame);
}

bool WebClient::WaitForActivity(std::chrono::milliseconds wait) {
  if (running_.empty()) return false;
  curl_multi_poll(multi_, nullptr, 0, static_cast<int>(wait.count()), nullptr);
  return true;
}

void WebClient::CollectEnded() {
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    CURL* easy = message->easy_handle;
    const CURLcode code = message->data.result;
    auto found = std::find_if(running_.begin(), running_.end(), [&](const auto& entry) { return entry->easy == easy; });
    curl_multi_remove_handle(multi_, easy);  // message points into the handle: read it first
    if (found == running_.end()) continue;
    auto transfer = *found;
    running_.erase(found);
    transfer->Complete(code);
    ended_.push_back(std::move(transfer));
  }
}

void WebClient::PublishDue(int64_t frame) {
  // Publishing resumes nothing inline (awaiters go to the next frame), but a handler may start new
  // requests: take the due ones out first.
  std::vector<std::shared_ptr<detail::WebTransfer>> due;
  auto notDue = std::stable_partition(ended_.begin(), ended_.end(), [&](const auto& t) { return t->sentFrame >= frame; });
  due.assign(std::make_move_iterator(notDue), std::make_move_iterator(ended_.end()));
  ended_.erase(notDue, ended_.end());
  for (auto& transfer : due) transfer->Publish();
}

}  // namespace engine
