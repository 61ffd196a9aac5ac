/*
 * Fetches one address into memory and writes the body to disk once the request has succeeded. The
 * item's methods and the running coroutine meet in one shared state: the coroutine stores the
 * request and flags there, and the progress, length and cancel calls read or drop them. Until the
 * first download creates that state, those calls answer zero or do nothing.
 */
#include "assets/DownLoadAssetBundle.h"

#include <algorithm>
#include <chrono>

#include "assets/BypassCertificate.h"
#include "assets/FileTool.h"
#include "engine/core/Time.h"
#include "engine/web/WebRequest.h"
#include "framework/MyDebuger.h"
#include "support/lang/Exceptions.h"

namespace BrimelFrame::ABFrame {

struct DownLoadAssetBundle::State {
  std::shared_ptr<engine::WebRequest> m_webRequest;
  float mDownLoadeProgress = 0;
  bool startDownLoad = false;
};

namespace {

// Minute of the hour, 0 to 59: at 10:07:45 UTC the floor drops the seconds and the result is 7.
int32_t UtcMinute() {
  const auto sinceEpoch = engine::Time::UtcNow().time_since_epoch();
  return static_cast<int32_t>(std::chrono::floor<std::chrono::minutes>(sinceEpoch).count() % 60);
}

// Everything is taken by value because the coroutine may outlive the item and the caller's
// arguments.
engine::tasks::Task<void> Fetch(std::shared_ptr<DownLoadAssetBundle::State> state, std::string url,
                                 std::string saveFilePath, bool useTimeSnamp, std::function<void()> callback) {
  state->mDownLoadeProgress = 0;
  MyDebuger::LogTime("DownLoadAssetBundle " + url);
  const std::string address = useTimeSnamp ? url + "?" + std::to_string(UtcMinute()) : url;
  auto request = std::make_shared<engine::WebRequest>(engine::WebRequest::Get(address));
  state->m_webRequest = request;
  state->startDownLoad = true;
  request->SetTimeout(DownLoadAssetBundle::kTimeoutSeconds);
  request->SetCertificateHandler(std::make_shared<Vostrelin::WebRequest::BypassCertificate>());
  co_await request->SendWebRequest();
  state->startDownLoad = false;
  // Reached only when the await did not throw. The file is written before progress becomes 1 and
  // the callback runs, so both can rely on it being there.
  FileTool::CreateFile(saveFilePath, request->data());
  state->mDownLoadeProgress = 1;
  if (callback) callback();
  MyDebuger::LogTime("DownLoadAssetBundle " + url);
}

}  // namespace

DownLoadAssetBundle::~DownLoadAssetBundle() = default;

bool DownLoadAssetBundle::StartDownLoad() const { return state_ && state_->startDownLoad; }

// Not a coroutine itself, so an unusable name throws at the call, before a task exists.
engine::tasks::Task<void> DownLoadAssetBundle::DownLoad(bool useTimeSnamp, std::function<void()> callback) {
  if (!SafeFileName()) throw support::lang::ArgumentError("no file name to save in the address " + Url());
  if (!state_) state_ = std::make_shared<State>();
  return Fetch(state_, Url(), SaveFilePath(), useTimeSnamp, std::move(callback));
}

float DownLoadAssetBundle::GetProgress() {
  if (!state_ || !state_->m_webRequest) return 0;
  // A finished transfer reports 1.0 but shows 0.9 while the file is unwritten; once 1 is stored,
  // the request is no longer asked.
  if (state_->mDownLoadeProgress < 1) state_->mDownLoadeProgress = std::min(0.9f, state_->m_webRequest->downloadProgress());
  return state_->mDownLoadeProgress;
}

int64_t DownLoadAssetBundle::GetCurLength() {
  if (!state_ || !state_->m_webRequest) return 0;
  return static_cast<int64_t>(state_->m_webRequest->downloadedBytes());
}

void DownLoadAssetBundle::Destory() {
  if (!state_ || !state_->m_webRequest) return;
  state_->m_webRequest->Dispose();
  state_->m_webRequest.reset();
}

}  // namespace BrimelFrame::ABFrame
