/*
 * Sends JSON POSTs from engine routines and reports the end of each through its handler. Both
 * kinds of request are built and judged by the same helpers and differ in where their state lives:
 * a blocking request uses the client's single handler and busy flag, a non-blocking one has a
 * record of its own from a pool. Either routine lets go of that state before it calls the handler.
 */
#include "platform/HttpWebRequest.h"

#include <utility>

#include "assets/BypassCertificate.h"
#include "engine/core/Log.h"
#include "engine/web/WebRequest.h"
#include "ui/UIManager.h"

namespace Vostrelin::WebRequest {
namespace {

class WindowManagerWaitView final : public WaitViewPresenter {
 public:
  // The show task is not awaited, so the request does not wait for the view to open.
  void Show(const std::string& viewName) override { BrimelFrame::UI::UIManager::ShowView(viewName, true).Forget(); }
  void Hide(const std::string& viewName) override { BrimelFrame::UI::UIManager::HideView(viewName); }
};

// Built on first use and returned by reference, which lets the setter replace it in place.
std::shared_ptr<WaitViewPresenter>& Presenter() {
  static std::shared_ptr<WaitViewPresenter> presenter = std::make_shared<WindowManagerWaitView>();
  return presenter;
}

engine::WebRequest MakeRequest(std::string url, std::string data) {
  // The content type given to the POST is its one "Content-Type" header.
  auto request = engine::WebRequest::Post(std::move(url), std::move(data), "application/json");
  request.SetTimeout(HttpWebRequest::kTimeoutSeconds);
  // Validates as the standard check does; attached to both kinds so that they cannot drift apart.
  request.SetCertificateHandler(std::make_shared<BypassCertificate>());
  return request;
}

// The answer text on success; on failure the error is logged and the text is empty.
bool Outcome(const engine::WebRequest& request, std::string& text) {
  if (request.result() != engine::WebRequestResult::Success) {
    engine::Log::Error("WebRequestError:" + request.error());
    text.clear();
    return false;
  }
  text = request.text();
  return true;
}

}  // namespace

void HttpWebRequest::SetWaitViewPresenter(std::shared_ptr<WaitViewPresenter> presenter) {
  Presenter() = presenter ? std::move(presenter) : std::make_shared<WindowManagerWaitView>();
}

bool HttpWebRequest::StartWebRequest(std::string url, std::string data, HandleRequestResult handleResult) {
  if (working_) {
    engine::Log::Warning("HttpWebRequest: a blocking request is already running; this one is dropped");
    return false;
  }
  resultHandler_ = std::move(handleResult);
  // Set before the view and the routine start, so a call made from within either is already
  // refused.
  working_ = true;
  Presenter()->Show(std::string(kWaitView));
  StartRoutine(Blocking(engine::Ref<HttpWebRequest>(this), std::move(url), std::move(data)));
  return false;
}

void HttpWebRequest::StartWebRequestUnblock(std::string url, std::string data, HandleRequestResult handleResult) {
  std::shared_ptr<UnblockRequestInfo> info;
  if (RequestClassPool_.empty()) {
    info = std::make_shared<UnblockRequestInfo>();
  } else {
    // Taking the last record leaves the others where they are.
    info = std::move(RequestClassPool_.back());
    RequestClassPool_.pop_back();
    *info = UnblockRequestInfo{};
  }
  info->url = std::move(url);
  info->data = std::move(data);
  info->resultHandler = std::move(handleResult);
  StartRoutine(Unblocking(engine::Ref<HttpWebRequest>(this), std::move(info)));
}

engine::Routine HttpWebRequest::Blocking(engine::Ref<HttpWebRequest> self, std::string url, std::string data) {
  auto request = MakeRequest(std::move(url), std::move(data));
  co_yield request.Send();
  self->working_ = false;
  std::string text;
  const bool success = Outcome(request, text);
  // The exchange empties the member before the call, so a handler stored by a follow-up request is
  // not wiped afterwards.
  const HandleRequestResult handler = std::exchange(self->resultHandler_, nullptr);
  Presenter()->Hide(std::string(kWaitView));
  if (handler) handler(success, text);
}

engine::Routine HttpWebRequest::Unblocking(engine::Ref<HttpWebRequest> self, std::shared_ptr<UnblockRequestInfo> info) {
  auto request = MakeRequest(info->url, info->data);
  co_yield request.Send();
  std::string text;
  const bool success = Outcome(request, text);
  const HandleRequestResult handler = std::exchange(info->resultHandler, nullptr);
  *info = UnblockRequestInfo{};
  // Handed back before the handler runs, so a request started there can reuse this record; a chain
  // of requests, each started by the last one's handler, needs just one. Without the client there
  // is no pool, but the handler is still called.
  if (self) self->RequestClassPool_.push_back(std::move(info));
  if (handler) handler(success, text);
}

}  // namespace Vostrelin::WebRequest
