/*
 * Downloads one file in a coroutine that repeats the request until it succeeds, then stores the
 * file, sets IsDone and calls back. The object and the coroutine share one State. Its generation
 * number is how DownLoad and Close outdate a running loop, which compares it after every wait.
 */
#include "assets/WebRequestDownLoad.h"

#include "assets/FileTool.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestError.h"
#include "engine/tasks/FrameWait.h"
#include "engine/tasks/Task.h"

namespace BrimelFrame::ABFrame {

struct WebRequestDownLoad::State {
  std::shared_ptr<engine::WebRequest> _webRequest;
  bool IsDone = false;
  uint64_t generation = 0;  // a new DownLoad or a Close ends the loops of earlier ones
};

namespace {

engine::tasks::Task<void> Fetch(std::shared_ptr<WebRequestDownLoad::State> state, std::string url, std::string saveFile,
                                 std::function<void()> callback) {
  const uint64_t generation = state->generation;
  for (;;) {
    // The local reference keeps this request alive across the wait, even when Close or a newer
    // DownLoad drops it from the state.
    auto request = std::make_shared<engine::WebRequest>(engine::WebRequest::Get(url));
    state->_webRequest = request;
    bool failed = false;
    try {
      co_await request->SendWebRequest();
    } catch (const engine::WebRequestError&) {
      // A handler may not contain co_await, so the failure is only noted here and the delay comes
      // after the catch.
      failed = true;
    }
    // Checked before the file is written, so an outdated loop neither stores data nor calls back.
    if (state->generation != generation) co_return;
    if (!failed) {
      FileTool::CreateFile(saveFile, request->data());
      state->IsDone = true;
      if (callback) callback();
      co_return;
    }
    co_await engine::tasks::Delay(WebRequestDownLoad::kRetrySeconds);
    if (state->generation != generation) co_return;
  }
}

}  // namespace

WebRequestDownLoad::WebRequestDownLoad() : state_(std::make_shared<State>()) {}

// Does not end a running download; only Close or another DownLoad does that.
WebRequestDownLoad::~WebRequestDownLoad() = default;

float WebRequestDownLoad::Progress() const {
  return state_->_webRequest ? state_->_webRequest->downloadProgress() : 0.0f;
}

bool WebRequestDownLoad::IsDone() const { return state_->IsDone; }

int64_t WebRequestDownLoad::DownLoadedFileLength() const {
  return state_->_webRequest ? static_cast<int64_t>(state_->_webRequest->downloadedBytes()) : 0;
}

void WebRequestDownLoad::DownLoad(const std::string& url, const std::string& saveFile, std::function<void()> callback) {
  // Raised before Fetch starts, so the new loop takes the new number and earlier ones no longer
  // match.
  ++state_->generation;
  Fetch(state_, url, saveFile, std::move(callback)).Forget();
}

void WebRequestDownLoad::Close() {
  ++state_->generation;
  if (!state_->_webRequest) return;
  state_->_webRequest->Dispose();
  state_->_webRequest.reset();
}

}  // namespace BrimelFrame::ABFrame
