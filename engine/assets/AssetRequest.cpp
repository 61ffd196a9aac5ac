/*
 * Completes asset requests and runs their callbacks. Start receives an asset that is already
 * chosen and only delays the announcement, through the scheduler's next frame if there is one.
 */
#include "engine/assets/AssetRequest.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace engine {
namespace {

void RunGuarded(const AssetRequest::Callback& callback, AssetRequest& request) {
  try {
    callback(request);
  } catch (const std::exception& e) {
    Log::Error(e.what());
  } catch (...) {
    Log::Error("unknown exception in an asset request callback");
  }
}

}  // namespace

std::shared_ptr<AssetRequest> AssetRequest::Start(std::shared_ptr<Object> asset) {
  auto request = std::make_shared<AssetRequest>(std::move(asset));
  if (Scheduler* scheduler = Scheduler::Current()) {
    // The lambda holds a reference to the request, so it completes even if the caller drops it.
    scheduler->NextFrame([request] { request->Complete(); });
  } else {
    request->Complete();
  }
  return request;
}

void AssetRequest::OnCompleted(Callback callback) {
  if (!callback) return;
  if (done_) {
    RunGuarded(callback, *this);
  } else {
    callbacks_.push_back(std::move(callback));
  }
}

void AssetRequest::Complete() {
  done_ = true;
  // Callbacks run from a local list, and done_ is already set, so one added by a running callback
  // runs at once and cannot disturb the loop.
  auto callbacks = std::move(callbacks_);
  callbacks_.clear();
  auto self = shared_from_this();  // a callback may drop the last outside holder
  for (const auto& callback : callbacks) RunGuarded(callback, *this);
}

}  // namespace engine
