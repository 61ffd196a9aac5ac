#include "assets/abframe/NetworkFetch.h"

#include <new>

#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestError.h"
#include "framework/MyDebuger.h"
#include "support/nrbf/NrbfError.h"
#include "engine/tasks/FrameWait.h"
#include "engine/tasks/FromResult.h"

namespace BrimelFrame::ABFrame {

engine::tasks::Task<FetchOutcome> NetworkFetch::Once(std::string url, uint64_t replyLimit, ReplyReader read) {
  // A reader that is done when it returns: its task is finished when made.
  LaterReplyReader now = [read = std::move(read)](engine::WebRequest& reply) {
    return engine::tasks::FromResult(read(reply));
  };
  return OnceThen(std::move(url), replyLimit, "", std::move(now));
}

engine::tasks::Task<FetchOutcome> NetworkFetch::OnceThen(std::string url, uint64_t replyLimit, std::string digest,
                                                         LaterReplyReader read) {
  engine::WebRequest request = engine::WebRequest::Get(std::move(url));
  request.SetReplyLimit(replyLimit);
  if (!digest.empty()) request.SetReplyDigest(digest);
  FetchOutcome outcome;
  try {
    co_await request.SendWebRequest();
    engine::tasks::Task<bool> reading = read(request);
    const bool taken = co_await reading;
    outcome.kind = taken ? FetchOutcome::Kind::Taken : FetchOutcome::Kind::Refused;
  } catch (const engine::WebRequestError& error) {
    outcome.failure = error.what();
    outcome.error = std::current_exception();
  } catch (const support::nrbf::NrbfError& error) {
    // A 200 with an error page or a cut body: fetched again like a failed request.
    outcome.failure = error.what();
    outcome.error = std::current_exception();
  } catch (const std::bad_alloc&) {
    // A reply within its limit that still does not fit (a table that expands as it is read):
    // fetched again, as memory may be free by then; it must never end the retries.
    outcome.failure = "out of memory while reading the reply";
    outcome.error = std::current_exception();
  }
  request.Dispose();
  co_return outcome;
}

engine::tasks::Task<void> NetworkFetch::RetryLater(std::string errorLine) {
  MyDebuger::LogError(errorLine);
  co_await engine::tasks::Delay(kRetrySeconds);
}

}  // namespace BrimelFrame::ABFrame
