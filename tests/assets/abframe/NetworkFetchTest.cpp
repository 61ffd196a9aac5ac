// The fetch step every network read of the load modes shares, against a loopback server: what the
// reader says, what a failed request or a refused reply gives, and what still goes to the caller.

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/abframe/NetworkFetch.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestError.h"
#include "support/nrbf/NrbfError.h"
#include "engine/tasks/Task.h"
#include "tests/fixtures/ContentServer.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/fixtures/WebPump.h"

namespace {

using BrimelFrame::ABFrame::FetchOutcome;
using BrimelFrame::ABFrame::NetworkFetch;
using engine::tasks::Task;
using vostre::test::ContentServer;
using vostre::test::StepUntil;
using vostre::test::TempFolder;
using vostre::test::TestWorld;

// Sends single fetches to a loopback server and checks how each ending is reported. Fetch steps
// the world until the task completes and hands back the task itself, so a test can either read the
// outcome or watch Result() throw. Request failures, unreadable tables and exhausted memory become
// a Failed outcome with a text and the original exception, while other exceptions from the reader
// pass through the task to the caller.
class NetworkFetchTest : public testing::Test {
 protected:
  // The file's ten bytes matter: they fit the 1024 limit and exceed the limit of 4 used below.
  void SetUp() override { cdn.Write("table", "0123456789"); }

  Task<FetchOutcome> Fetch(const std::string& path, uint64_t limit, NetworkFetch::ReplyReader read) {
    Task<FetchOutcome> task = NetworkFetch::Once(server.Url(path), limit, std::move(read));
    EXPECT_TRUE(StepUntil(world, [&] { return task.IsCompleted(); }));
    return task;
  }
  // Failure texts quote the address without its scheme. The port is known only at run time, so the
  // expected text is put together here.
  std::string Location(const std::string& path) const { return "127.0.0.1:" + std::to_string(server.port()) + path; }

  // The folder must be declared before the server, whose initialiser takes its path; destruction
  // runs in reverse, so the server goes first.
  TempFolder cdn;
  ContentServer server{cdn.Path()};
  TestWorld world;
};

TEST_F(NetworkFetchTest, TheOutcomeSaysWhatTheReaderAndTheRequestDid) {
  struct Case {
    const char* name;
    std::string path;
    uint64_t limit;
    NetworkFetch::ReplyReader read;
    FetchOutcome::Kind kind;
    std::string failure;
  };
  // The first reader stores the reply here by reference, so this must outlive the loop that runs
  // the cases.
  std::string seen;
  const std::vector<Case> cases = {
      {"taken", "/table", 1024, [&](const engine::WebRequest& reply) { seen = reply.text(); return true; },
       FetchOutcome::Kind::Taken, ""},
      {"refused", "/table", 1024, [](const engine::WebRequest&) { return false; }, FetchOutcome::Kind::Refused, ""},
      {"unreadable table", "/table", 1024,
       [](const engine::WebRequest&) -> bool { throw support::nrbf::NrbfError("no table here"); }, FetchOutcome::Kind::Failed,
       "no table here"},
      {"out of memory", "/table", 1024, [](const engine::WebRequest&) -> bool { throw std::bad_alloc(); },
       FetchOutcome::Kind::Failed, "out of memory while reading the reply"},
      {"missing file", "/none", 1024, [](const engine::WebRequest&) { return true; }, FetchOutcome::Kind::Failed,
       "HTTP/1.1 404 Not Found (" + Location("/none") + ")"},
      {"past the limit", "/table", 4, [](const engine::WebRequest&) { return true; }, FetchOutcome::Kind::Failed,
       "Reply too large: over 4 bytes (" + Location("/table") + ")"},
  };
  for (const Case& c : cases) {
    // Result() must not throw for any of these cases, even those whose reader throws.
    const FetchOutcome outcome = Fetch(c.path, c.limit, c.read).Result();
    EXPECT_EQ(outcome.kind, c.kind) << c.name;
    EXPECT_EQ(outcome.failure, c.failure) << c.name;
    // An exception is kept exactly when the outcome is Failed. A refusal is the reader's own
    // answer, so it carries neither exception nor text.
    EXPECT_EQ(static_cast<bool>(outcome.error), c.kind == FetchOutcome::Kind::Failed) << c.name;
  }
  // Only the "taken" reader writes here, so this shows it was given the whole body.
  EXPECT_EQ(seen, "0123456789");
}

TEST_F(NetworkFetchTest, AFailedRequestKeepsItsErrorForCallersThatRaiseIt) {
  const FetchOutcome outcome = Fetch("/none", 1024, [](const engine::WebRequest&) { return true; }).Result();
  // This has to stop the test when the pointer is empty, because rethrowing a null exception_ptr
  // is undefined behaviour.
  ASSERT_TRUE(outcome.error);
  EXPECT_THROW(std::rethrow_exception(outcome.error), engine::WebRequestError);
}

TEST_F(NetworkFetchTest, AnythingElseTheReaderRaisesGoesToTheCaller) {
  // Fetch itself does not throw here: the exception stays in the completed task until Result() is
  // called.
  Task<FetchOutcome> task = Fetch("/table", 1024, [](const engine::WebRequest&) -> bool { throw std::runtime_error("disk full"); });
  EXPECT_THROW(task.Result(), std::runtime_error);
}

}  // namespace
