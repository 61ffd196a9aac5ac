#pragma once
// The step every network read of the load modes repeats until it succeeds: one GET, its reply read,
// every way it can fail turned into a failure text, the request freed; and the retry wait after a
// failure that was logged. The callers keep their own loops, log lines and stopping rules.
//
//   while (true) {
//     NetworkFetch::ReplyReader read = [&](const engine::WebRequest& reply) { ...; return true; };
//     FetchOutcome outcome = co_await NetworkFetch::Once(url, limit, read);
//     if (outcome.Taken()) break;
//     co_await NetworkFetch::RetryLater(" Error " + outcome.failure);
//   }

#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include "engine/tasks/Task.h"

namespace engine {
class WebRequest;
}

namespace BrimelFrame::ABFrame {

struct FetchOutcome {
  enum class Kind {
    Taken,    // the reader took the reply
    Refused,  // the reader returned false: a reply it has no use for, which it describes itself
    Failed,   // the request failed, or the reader raised a failure of the reply
  };
  Kind kind = Kind::Failed;
  std::string failure;        // the failure's text (Failed only)
  std::exception_ptr error;   // what was raised, for callers that raise it again (Failed only)

  bool Taken() const { return kind == Kind::Taken; }
};

class NetworkFetch {
 public:
  NetworkFetch() = delete;

  static constexpr float kRetrySeconds = 1.0f;

  // Reads a finished reply while the request is still held. Raising WebRequestError (a download that
  // differs from its table) or NrbfError (a table that cannot be read) fails the fetch like a failed
  // request; anything else raised goes to the caller.
  using ReplyReader = std::function<bool(const engine::WebRequest& reply)>;
  // A reader that finishes later (one that hands the reply to a worker): the fetch waits for its
  // task, whose failures count as a ReplyReader's. It may take the reply's bytes.
  using LaterReplyReader = std::function<engine::tasks::Task<bool>(engine::WebRequest& reply)>;

  // One GET of url keeping at most replyLimit bytes, handed to read once it succeeded. A reply past
  // the limit, and memory running out while it is read, are failures too. The request is freed
  // before the task ends.
  static engine::tasks::Task<FetchOutcome> Once(std::string url, uint64_t replyLimit, ReplyReader read);
  // The same with a reader that finishes later. A digest name (WebRequest::SetReplyDigest) has
  // the reply hashed as it arrives; empty asks for none.
  static engine::tasks::Task<FetchOutcome> OnceThen(std::string url, uint64_t replyLimit, std::string digest,
                                                    LaterReplyReader read);
  // Logs the error line (the logger's error level) and waits the retry interval on game time.
  static engine::tasks::Task<void> RetryLater(std::string errorLine);
};

}  // namespace BrimelFrame::ABFrame
