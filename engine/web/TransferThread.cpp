/*
 * Runs a libcurl multi handle in a loop on its own thread and exchanges transfers with the owner
 * through three lists under one mutex. Each round takes over the queued adds and removals, lets
 * libcurl work, gathers what finished, hands the results over and then sleeps in curl_multi_poll.
 * Calls from outside only queue and wake the loop, because a multi handle must not be used by two
 * threads at once; curl_multi_wakeup is the exception.
 */
#include "engine/web/TransferThread.h"

#include <algorithm>

#include "engine/core/WakeSignal.h"
#include "engine/web/CurlSetup.h"
#include "engine/web/WebTransfer.h"
#include "support/lang/Exceptions.h"

namespace engine::detail {

TransferThread::TransferThread(std::shared_ptr<WakeSignal> wake) : wake_(std::move(wake)) {
  EnsureCurl();
  multi_ = curl_multi_init();
  if (!multi_) throw support::lang::InvalidOperationError("the web client could not be created");
  // Started last, since Run uses multi_ at once. A throw above leaves no thread to join.
  thread_ = std::thread([this] { Run(); });
}

TransferThread::~TransferThread() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  curl_multi_wakeup(multi_);
  thread_.join();
  // After the join this thread may touch running_ and multi_. Easy handles have to leave the multi
  // handle before it is cleaned up.
  for (auto& transfer : running_) curl_multi_remove_handle(multi_, transfer->easy);
  curl_multi_cleanup(multi_);
}

void TransferThread::Add(std::shared_ptr<WebTransfer> transfer) {
  {
    std::lock_guard lock(mutex_);
    toAdd_.push_back(std::move(transfer));
  }
  curl_multi_wakeup(multi_);
}

void TransferThread::Remove(const WebTransfer& transfer) {
  {
    std::lock_guard lock(mutex_);
    toRemove_.push_back(&transfer);
  }
  curl_multi_wakeup(multi_);
}

std::vector<TransferThread::Ended> TransferThread::TakeEnded() {
  std::lock_guard lock(mutex_);
  return std::exchange(ended_, {});
}

void TransferThread::TakeRequests(std::vector<Ended>& ended) {
  std::vector<std::shared_ptr<WebTransfer>> adds;
  std::vector<const WebTransfer*> removes;
  {
    std::lock_guard lock(mutex_);
    adds.swap(toAdd_);
    removes.swap(toRemove_);
  }
  // Adds go before removals, so a transfer queued for both in the same round is found in running_
  // and comes back Removed.
  for (auto& transfer : adds) {
    if (curl_multi_add_handle(multi_, transfer->easy) == CURLM_OK) {
      running_.push_back(std::move(transfer));
    } else {
      ended.push_back({std::move(transfer), Outcome::Refused, CURLE_OK});
    }
  }
  for (const WebTransfer* removed : removes) {
    // The pointer is only compared, never followed, so it does no harm if the transfer has already
    // ended and been freed.
    auto found = std::find_if(running_.begin(), running_.end(), [&](const auto& entry) { return entry.get() == removed; });
    if (found == running_.end()) continue;  // it ended first and comes back as it is
    curl_multi_remove_handle(multi_, (*found)->easy);
    ended.push_back({std::move(*found), Outcome::Removed, CURLE_OK});
    running_.erase(found);
  }
}

void TransferThread::CollectFinished(std::vector<Ended>& ended) {
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    CURL* easy = message->easy_handle;
    const CURLcode code = message->data.result;
    curl_multi_remove_handle(multi_, easy);  // message points into the handle: read it first
    auto found = std::find_if(running_.begin(), running_.end(), [&](const auto& entry) { return entry->easy == easy; });
    if (found == running_.end()) continue;
    ended.push_back({std::move(*found), Outcome::Finished, code});
    running_.erase(found);
  }
}

void TransferThread::Run() {
  std::vector<Ended> ended;
  while (true) {
    {
      std::lock_guard lock(mutex_);
      if (stop_) return;
    }
    TakeRequests(ended);
    int active = 0;
    curl_multi_perform(multi_, &active);
    CollectFinished(ended);
    if (!ended.empty()) {
      {
        std::lock_guard lock(mutex_);
        // Appended, since the owner may not have taken the earlier results yet.
        for (auto& entry : ended) ended_.push_back(std::move(entry));
      }
      ended.clear();
      // Notified after the results are in the list and the lock is free, so a woken owner finds
      // them.
      if (wake_) wake_->Notify();
    }
    // A wakeup sent before this call is remembered and makes it return at once, so an Add or a
    // stop arriving earlier in the round does not wait out the full second.
    curl_multi_poll(multi_, nullptr, 0, kIdleWaitMs, nullptr);
  }
}

}  // namespace engine::detail
