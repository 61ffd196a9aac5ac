#include "assets/abframe/NetworkFetch.h"

#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestError.h"
#include "framework/MyDebuger.h"
#include "support/nrbf/NrbfError.h"
#include "support/tasks/FrameWait.h"

namespace BrimelFrame::ABFrame {

support::tasks::Task<FetchOutcome> NetworkFetch::Once(std::string url, ReplyReader read) {
  engine::WebRequest request = engine::WebRequest::Get(std::move(url));
  FetchOutcome outcome;
  try {
    co_await request.SendWebRequest();
    outcome.kind = read(request) ? FetchOutcome::Kind::Taken : FetchOutcome::Kind::Refused;
  } catch (const engine::WebRequestError& error) {
    outcome.failure = error.what();
    outcome.error = std::current_exception();
  } catch (const support::nrbf::NrbfError& error) {
    // A 200 with an error page or a cut body: fetched again like a failed request.
    outcome.failure = error.what();
    outcome.error = std::current_exception();
  }
  request.Dispose();
  co_return outcome;
}

support::tasks::Task<void> NetworkFetch::RetryLater(std::string errorLine) {
  MyDebuger::LogError(errorLine);
  co_await support::tasks::Delay(kRetrySeconds);
}

}  // namespace BrimelFrame::ABFrame
