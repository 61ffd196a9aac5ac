/*
 * Spreads web requests over several transfer threads and publishes their results on the frame
 * loop. Start prepares a transfer and gives it to a lane, Collect takes ended ones back and sets
 * their result, and PublishDue announces them in a later frame than the one they were sent in.
 * Pump ties these together once a frame from a world hook. The transfer lists and lane loads have
 * no lock and belong to the frame loop's thread; only the time-out override is guarded.
 */
#include "engine/web/WebClient.h"

#include <algorithm>
#include <mutex>

#include "engine/core/FrameClock.h"
#include "engine/core/PhaseHooks.h"
#include "engine/core/RunningWorld.h"
#include "engine/core/Scheduler.h"
#include "engine/core/WakeSignal.h"
#include "engine/web/TransferThread.h"
#include "engine/web/WebTransfer.h"

namespace engine {
namespace {

// Weak, so that this variable does not keep the client alive after its world's hooks are gone.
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
  // The serial is compared too: a client that someone still holds from an earlier world must not
  // serve the new one, whose hooks do not pump it.
  if (auto client = currentClient.lock(); client && clientWorld == world.serial()) return client;
  auto client = std::make_shared<WebClient>(world.wake());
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

WebClient::WebClient(std::shared_ptr<WakeSignal> wake)
    : wake_(wake ? std::move(wake) : std::make_shared<WakeSignal>()), laneLoad_(kLanes, 0) {
  for (int lane = 0; lane < kLanes; ++lane) lanes_.push_back(std::make_unique<detail::TransferThread>(wake_));
}

WebClient::~WebClient() {
  lanes_.clear();  // the transfers are this thread's again
  // Destroyed lanes do not return their unfinished transfers, but running_ still holds them. Those
  // that ended without being published are given up as well.
  for (auto& transfer : running_) transfer->Abandon();
  for (auto& transfer : ended_) transfer->Abandon();
}

void WebClient::Start(const std::shared_ptr<detail::WebTransfer>& transfer) {
  transfer->sent = true;
  transfer->sentFrame = CurrentFrame();
  if (!transfer->Prepare(TimeoutOverride())) {
    // A transfer that cannot be prepared never reaches a lane or its load count. It is published
    // in a later frame like other results, not from inside Start.
    ended_.push_back(transfer);
    return;
  }
  running_.push_back(transfer);
  // The least busy lane.
  transfer->lane = static_cast<int32_t>(std::min_element(laneLoad_.begin(), laneLoad_.end()) - laneLoad_.begin());
  // Counted up here and down in Collect, which sees each transfer a lane returns. On equal loads
  // the first lane wins: 2, 1, 1 picks lane 1.
  ++laneLoad_[transfer->lane];
  lanes_[transfer->lane]->Add(transfer);
}

void WebClient::Cancel(detail::WebTransfer& transfer) {
  auto found = std::find_if(running_.begin(), running_.end(), [&](const auto& entry) { return entry.get() == &transfer; });
  // The flag keeps a second call from queuing another removal. The transfer stays in running_
  // until Collect gets it back, as Removed or, if it was quicker, Finished.
  if (found == running_.end() || transfer.cancelRequested) return;  // an ended one is published as it is
  transfer.cancelRequested = true;
  lanes_[transfer.lane]->Remove(transfer);
}

bool WebClient::Collect() {
  std::vector<detail::TransferThread::Ended> ended;
  for (auto& lane : lanes_) {
    std::vector<detail::TransferThread::Ended> some = lane->TakeEnded();
    for (auto& entry : some) ended.push_back(std::move(entry));
  }
  for (auto& entry : ended) {
    --laneLoad_[entry.transfer->lane];
    detail::WebTransfer& transfer = *entry.transfer;
    switch (entry.outcome) {
      case detail::TransferThread::Outcome::Finished:
        transfer.Complete(entry.code);
        break;
      case detail::TransferThread::Outcome::Removed:
        transfer.Fail(WebRequestResult::ConnectionError, "Request aborted (" + transfer.url.location() + ")");
        break;
      case detail::TransferThread::Outcome::Refused:
        transfer.Fail(WebRequestResult::ConnectionError, "Unknown Error (" + transfer.url.location() + ")");
        break;
    }
    if (transfer.disposed) transfer.ReleaseReply();
    // Compares with entry.transfer, so it has to run before the next line moves that pointer away.
    std::erase_if(running_, [&](const auto& running) { return running == entry.transfer; });
    ended_.push_back(std::move(entry.transfer));
  }
  return !ended.empty();
}

void WebClient::Pump(std::chrono::milliseconds wait) {
  const int64_t frame = CurrentFrame();
  // Results left from earlier calls may have become due with the new frame, even when nothing is
  // running any more.
  PublishDue(frame);
  if (running_.empty()) return;
  if (!Collect()) {
    const Scheduler* scheduler = Scheduler::Current();
    // The wait gives quick replies a chance to arrive within this frame. It is skipped when
    // something has already ended or the scheduler has wakes due, so other work is not held up.
    if (!(scheduler && scheduler->WakesDue())) wake_->WaitIdle(frame, wait);
    Collect();
  }
  // Uses the frame number read at the start, so sending and publishing are judged by the same
  // frame.
  PublishDue(frame);
}

// False means nothing is in flight, and returns without waiting. True says only that the wait is
// over, not that a transfer ended.
bool WebClient::WaitForActivity(std::chrono::milliseconds wait) {
  if (running_.empty()) return false;
  wake_->WaitFor(wait);
  return true;
}

void WebClient::PublishDue(int64_t frame) {
  // Publishing resumes nothing inline (awaiters go to the next frame), but a handler may start new
  // requests: take the due ones out first.
  std::vector<std::shared_ptr<detail::WebTransfer>> due;
  // A request sent in frame 7 stays back while frame is 7, even if it has already ended, and is
  // due from frame 8. The stable partition keeps the order in which transfers ended.
  auto notDue = std::stable_partition(ended_.begin(), ended_.end(), [&](const auto& t) { return t->sentFrame >= frame; });
  due.assign(std::make_move_iterator(notDue), std::make_move_iterator(ended_.end()));
  // Erased before publishing, so a handler that calls Start can append to ended_ without
  // disturbing the loop below.
  ended_.erase(notDue, ended_.end());
  for (auto& transfer : due) transfer->Publish();
}

}  // namespace engine
