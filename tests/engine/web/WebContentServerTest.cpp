// The loopback content server's faults and log as the engine's web requests meet them.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/web/WebRequest.h"
#include "tests/fixtures/ContentServer.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/fixtures/WebPump.h"

namespace {

using engine::WebRequest;
using engine::WebRequestResult;
using vostre::test::ContentServer;
using vostre::test::StepUntil;
using vostre::test::TempFolder;
using vostre::test::TestWorld;

// The world is declared last and so destroyed first, while the server and the folder it serves are
// still there. The server is built from the folder's path, so the folder has to be declared before
// it.
class WebContentServerTest : public ::testing::Test {
 protected:
  // Each byte's value is its own offset, so a partial reply can be read off directly: a range from
  // 6 gives "6789".
  WebContentServerTest() { content.Write("t.bytes", "0123456789"); }

  // Steps the world until the wait's condition holds, so callers get a finished request and can
  // read its result at once. A wait that runs out is only recorded as a failure, and the request
  // is still returned.
  WebRequest Fetch(const std::string& path) {
    auto request = WebRequest::Get(server.Url(path));
    auto wait = request.Send();
    EXPECT_TRUE(StepUntil(world, wait.condition));
    return request;
  }

  TempFolder content;
  ContentServer server{content.Path()};
  TestWorld world;
};

TEST_F(WebContentServerTest, FailFirstThenServes) {
  server.FailFirst("/t.bytes", 2, 500);
  std::vector<long> codes;
  for (int i = 0; i < 3; ++i) codes.push_back(Fetch("/t.bytes").responseCode());
  // The count of 2 is used up by the first two requests, and the third gets the file itself. All
  // three are logged, failed ones included.
  EXPECT_EQ(codes, (std::vector<long>{500, 500, 200}));
  EXPECT_EQ(server.LogFor("/t.bytes").size(), 3u);
}

TEST_F(WebContentServerTest, DropAndCutEndOnlyTheirCount) {
  server.Drop("/t.bytes", 1);
  // A match of rfind at position 0 is a prefix test, so the location that follows the message does
  // not matter here.
  EXPECT_EQ(Fetch("/t.bytes").error().rfind("Received no data in response", 0), 0u);
  EXPECT_EQ(Fetch("/t.bytes").text(), "0123456789");
  server.CutAfter("/t.bytes", 4, 1);
  auto cut = Fetch("/t.bytes");
  EXPECT_EQ(cut.result(), WebRequestResult::ConnectionError);
  // The four bytes that came before the cut are still counted, although the request as a whole
  // failed.
  EXPECT_EQ(cut.downloadedBytes(), 4u);
  EXPECT_EQ(Fetch("/t.bytes").text(), "0123456789");
}

TEST_F(WebContentServerTest, DelayHoldsTheReplyBack) {
  server.Delay("/t.bytes", std::chrono::milliseconds(100));
  // The clock starts before the request is made, so the measured time includes the whole delay.
  // Only the lower bound is checked, which keeps a slow machine from failing the test.
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(Fetch("/t.bytes").text(), "0123456789");
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(100));
}

TEST_F(WebContentServerTest, HoldKeepsManyRequestsUntilReleased) {
  server.Hold("/t.bytes");
  std::vector<WebRequest> requests;
  for (int i = 0; i < 25; ++i) {
    // Each request has its own query, while the hold is set on the bare path, so one Hold catches
    // all 25.
    requests.push_back(WebRequest::Get(server.Url("/t.bytes?" + std::to_string(i))));
    requests.back().Send();
  }
  ASSERT_TRUE(StepUntil(world, [&] { return server.HeldCount() == 25; }));
  for (auto& request : requests) EXPECT_FALSE(request.isDone());
  server.Release("/t.bytes");
  ASSERT_TRUE(StepUntil(world, [&] {
    for (auto& request : requests)
      if (!request.isDone()) return false;
    return true;
  }));
  for (auto& request : requests) EXPECT_EQ(request.text(), "0123456789");
}

TEST_F(WebContentServerTest, RangesAndTheLog) {
  auto request = WebRequest::Get(server.Url("/t.bytes?a=1&b=2"));
  request.SetRequestHeader("Range", "bytes=6-");
  auto wait = request.Send();
  ASSERT_TRUE(StepUntil(world, wait.condition));
  EXPECT_EQ(request.responseCode(), 206);
  EXPECT_EQ(request.text(), "6789");
  // The file has ten bytes with offsets 0 to 9, so an open range from 6 ends at 9 and the total is
  // 10.
  EXPECT_EQ(request.GetResponseHeader("Content-Range"), "bytes 6-9/10");
  const auto log = server.Log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].method, "GET");
  EXPECT_EQ(log[0].path, "/t.bytes");
  EXPECT_EQ(log[0].query, "a=1&b=2");
  EXPECT_EQ(log[0].range, "bytes=6-");
  EXPECT_GT(log[0].seconds, 0.0);
}

TEST_F(WebContentServerTest, ServesNothingOutsideItsFolder) {
  TempFolder outside;
  outside.Write("secret", "x");
  // "%2e%2e" is ".." percent-encoded, so the path climbs out of the served folder and back down
  // into another temporary folder by that folder's last name.
  auto request = Fetch("/%2e%2e/" + std::filesystem::path(outside.Path()).filename().string() + "/secret");
  EXPECT_EQ(request.responseCode(), 404);
}

}  // namespace
