// The blocking client of the resumable downloader: HEAD length, ranged GET in 1,024-byte pieces,
// the stop flag and the status of the reply.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/web/BackgroundHttpClient.h"
#include "tests/fixtures/ContentServer.h"
#include "tests/fixtures/ScopedWebLimits.h"
#include "tests/fixtures/TempFolder.h"

namespace {

using engine::BackgroundHttpClient;
using vostre::test::ContentServer;
using vostre::test::TempFolder;

// Serves one known file from a temporary folder over a local server. The folder is declared before
// the server because the server is constructed with its path; the file itself is written in the
// constructor's body, when both already exist.
class WebBackgroundClientTest : public ::testing::Test {
 protected:
  WebBackgroundClientTest() {
    // The pattern repeats every 251 bytes, which does not divide 1,024: each piece starts 20
    // values further on than the one before, so a lost, doubled or swapped piece changes the
    // comparison with the body.
    for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i % 251);
    content.Write("bundle.ab", body);
  }

  // Appends across calls, which lets a resumed transfer build on the first one. Returning true
  // tells the client to go on.
  BackgroundHttpClient::ChunkCallback Collect() {
    return [this](std::span<const uint8_t> piece) {
      pieces.push_back(piece.size());
      received.append(piece.begin(), piece.end());
      return true;
    };
  }

  // Ten full pieces and a remainder of 17 bytes, so the end of the file does not fall on a piece
  // boundary.
  std::string body = std::string(10 * 1024 + 17, '\0');
  TempFolder content;
  ContentServer server{content.Path()};
  BackgroundHttpClient client;
  std::atomic<bool> stop{false};
  std::string received;
  std::vector<size_t> pieces;
};

TEST_F(WebBackgroundClientTest, HeadGivesTheLength) {
  const auto present = client.Head(server.Url("/bundle.ab?7"));
  EXPECT_TRUE(present.ok);
  EXPECT_EQ(present.status, 200);
  EXPECT_EQ(present.contentLength, static_cast<int64_t>(body.size()));
  EXPECT_EQ(server.Log().at(0).method, "HEAD");

  // The message names the address without its query, so the token does not appear in it.
  const auto missing = client.Head(server.Url("/none.ab?token=x"));
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.error, "HTTP/1.1 404 Not Found (127.0.0.1:" + std::to_string(server.port()) + "/none.ab)");
}

TEST_F(WebBackgroundClientTest, RangedGetStreamsTheRestInPieces) {
  struct Case {
    int64_t from;
    long status;
    std::string range;
  };
  // From 0 no Range header is sent and the reply is a plain 200; from 3000 the header asks for the
  // rest and the reply is 206.
  for (const Case& c : {Case{0, 200, ""}, Case{3000, 206, "bytes=3000-"}}) {
    // The collected data and the server's log belong to the fixture and would otherwise carry over
    // from the first case.
    received.clear();
    pieces.clear();
    server.ClearLog();
    const auto response = client.Get(server.Url("/bundle.ab"), c.from, Collect(), stop);
    EXPECT_TRUE(response.ok) << response.error;
    EXPECT_EQ(response.status, c.status);
    EXPECT_EQ(received, body.substr(static_cast<size_t>(c.from)));
    EXPECT_EQ(response.receivedBytes, received.size());
    for (size_t piece : pieces) EXPECT_LE(piece, BackgroundHttpClient::kChunkSize);
    EXPECT_EQ(server.Log().at(0).range, c.range);
  }
}

TEST_F(WebBackgroundClientTest, StopFlagIsReadBeforeEveryPiece) {
  int delivered = 0;
  const auto response = client.Get(server.Url("/bundle.ab"), 0,
                                   [&](std::span<const uint8_t>) {
                                     // The callback still returns true, so the flag alone ends the
                                     // transfer. It is set during the third piece, and a fourth
                                     // must not arrive: exactly 3 × 1,024 bytes.
                                     if (++delivered == 3) stop = true;
                                     return true;
                                   },
                                   stop);
  EXPECT_TRUE(response.stopped);
  EXPECT_EQ(delivered, 3);
  EXPECT_EQ(response.receivedBytes, 3 * BackgroundHttpClient::kChunkSize);
}

TEST_F(WebBackgroundClientTest, ACutTransferResumesFromWhereItStopped) {
  // 4,000 is not a multiple of the piece size: three full pieces make 3,072, and the remaining 928
  // bytes have to be delivered too, or the resume would start at the wrong place.
  server.CutAfter("/bundle.ab", 4000);
  std::thread worker([&] {
    const auto cut = client.Get(server.Url("/bundle.ab"), 0, Collect(), stop);
    EXPECT_FALSE(cut.ok);
    EXPECT_EQ(cut.receivedBytes, 4000u);
    // The bytes already collected give the offset. The remaining 6,257 bytes are more than the
    // cut's 4,000, so the cut must apply to the first request alone.
    const auto rest = client.Get(server.Url("/bundle.ab"), static_cast<int64_t>(received.size()), Collect(), stop);
    EXPECT_TRUE(rest.ok) << rest.error;
    EXPECT_EQ(rest.status, 206);
  });
  // The collected data is written on the worker thread; it is read here only after the join.
  worker.join();
  EXPECT_EQ(received, body);
}

TEST_F(WebBackgroundClientTest, ErrorStatusDeliversNoBody) {
  // The caller may be appending to a partly downloaded file, so the body of an error reply must
  // not reach the callback.
  server.FailFirst("/bundle.ab", 1, 500);
  const auto response = client.Get(server.Url("/bundle.ab"), 0, Collect(), stop);
  EXPECT_FALSE(response.ok);
  EXPECT_EQ(response.status, 500);
  EXPECT_TRUE(received.empty());
}

TEST_F(WebBackgroundClientTest, ATransferBelowTheSpeedFloorFailsAsTooSlow) {
  // Puts a short floor in place for this test before the request starts; the expected message
  // repeats its numbers, 1,024 bytes per second over 500 ms.
  vostre::test::ScopedWebLimits floor(vostre::test::ScopedWebLimits::QuickFloor());
  // Two bytes every 50 ms is about 40 bytes per second, far below the floor, though data never
  // stops arriving altogether.
  server.Trickle("/bundle.ab", 2, std::chrono::milliseconds(50));
  const auto response = client.Get(server.Url("/bundle.ab"), 0, Collect(), stop);
  EXPECT_FALSE(response.ok);
  EXPECT_EQ(response.error, "Transfer too slow: under 1024 bytes/s for 500 ms (127.0.0.1:" + std::to_string(server.port()) + "/bundle.ab)");
  EXPECT_LT(received.size(), body.size());
}

}  // namespace
