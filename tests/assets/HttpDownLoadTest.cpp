// The resumable downloader against the loopback server: resuming from the file on disk, stopping
// between pieces, a cut connection, and the callback once, on the worker, after the whole file.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "assets/HttpDownLoad.h"
#include "tests/assets/PlainHttpServer.h"
#include "tests/fixtures/CapturedLog.h"
#include "tests/fixtures/ContentServer.h"
#include "tests/fixtures/TempFolder.h"

namespace {

using BrimelFrame::ABFrame::HttpDownLoad;
using vostre::test::ContentServer;
using vostre::test::TempFolder;

std::string Pattern(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + (i * 7) % 26);
  return bytes;
}

// Spins with yields until the condition holds or the wall-clock guard runs out.
bool Eventually(const std::function<bool()>& condition) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < end) {
    if (condition()) return true;
    std::this_thread::yield();
  }
  return condition();
}

class HttpDownLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    served.Write("f.bin", file);
    served.Write("big.bin", big);
  }

  // Starts a download whose callback counts, notes its thread and fulfils done.
  void Start(const std::string& path) {
    downloader.DownLoad(server.Url("/" + path), saved.File(path), [this] {
      callbackThread = std::this_thread::get_id();
      if (++callbacks == 1) done.set_value();
    });
  }
  bool Finished() { return done.get_future().wait_for(std::chrono::seconds(20)) == std::future_status::ready; }
  std::vector<std::string> Gets(const std::string& path) const {
    std::vector<std::string> ranges;
    for (const auto& request : server.LogFor("/" + path))
      if (request.method == "GET") ranges.push_back(request.range);
    return ranges;
  }

  const std::string file = Pattern(1000);
  const std::string big = Pattern(256 * 1024);
  vostre::test::CapturedLog log;
  TempFolder served;
  TempFolder saved;
  ContentServer server{served.Path()};
  std::atomic<int> callbacks = 0;
  std::thread::id callbackThread;
  std::promise<void> done;
  HttpDownLoad downloader;  // ends first: joins its worker
};

TEST_F(HttpDownLoadTest, ContinuesFromTheLengthOnDisk) {
  saved.Write("f.bin", file.substr(0, 400));
  Start("f.bin");
  ASSERT_TRUE(Finished());
  EXPECT_EQ(saved.Read("f.bin"), file);
  EXPECT_EQ(Gets("f.bin"), std::vector<std::string>{"bytes=400-"});
  EXPECT_EQ(downloader.Progress(), 1.0f);
  EXPECT_TRUE(downloader.IsDone());
  EXPECT_EQ(downloader.DownLoadedFileLength(), 1000);
  EXPECT_NE(callbackThread, std::this_thread::get_id());
  EXPECT_EQ(callbacks, 1);
}

TEST_F(HttpDownLoadTest, CompleteFileFinishesWithoutAGet) {
  saved.Write("f.bin", file);
  Start("f.bin");
  ASSERT_TRUE(Finished());
  EXPECT_TRUE(Gets("f.bin").empty());
  EXPECT_EQ(server.LogFor("/f.bin").size(), 1u);  // the HEAD
  EXPECT_EQ(downloader.Progress(), 1.0f);
}

TEST_F(HttpDownLoadTest, CloseStopsBetweenPiecesAndALaterDownloadCompletes) {
  server.PauseAfter("/big.bin", 3000);
  Start("big.bin");
  ASSERT_TRUE(Eventually([&] { return downloader.DownLoadedFileLength() >= 3000; }));
  downloader.Close();
  server.Release("/big.bin");
  server.ClearFaults();
  EXPECT_TRUE(log->Contains(engine::LogChannel::Info, "中断下载"));

  Start("big.bin");  // joins the stopped worker first
  ASSERT_TRUE(Finished());
  EXPECT_EQ(saved.Read("big.bin"), big);
  const auto gets = Gets("big.bin");
  ASSERT_EQ(gets.size(), 2u);
  EXPECT_EQ(gets[0], "");
  EXPECT_EQ(gets[1], "bytes=3000-");
  EXPECT_EQ(callbacks, 1);
}

TEST_F(HttpDownLoadTest, CutConnectionEndsWithoutCallbackAndResumes) {
  server.CutAfter("/big.bin", 5000, 2);  // the HEAD takes the first
  Start("big.bin");
  ASSERT_TRUE(Eventually([&] { return !log->Texts(engine::LogChannel::Error).empty(); }));
  EXPECT_FALSE(downloader.IsDone());
  EXPECT_EQ(callbacks, 0);

  Start("big.bin");
  ASSERT_TRUE(Finished());
  EXPECT_EQ(saved.Read("big.bin"), big);
  const auto gets = Gets("big.bin");
  ASSERT_EQ(gets.size(), 2u);
  EXPECT_EQ(gets[1].rfind("bytes=", 0), 0u);
  EXPECT_NE(gets[1], "bytes=0-");
}

TEST_F(HttpDownLoadTest, MissingRemoteFileGivesNoCallback) {
  Start("absent.bin");
  ASSERT_TRUE(Eventually([&] { return !log->Texts(engine::LogChannel::Error).empty(); }));
  EXPECT_EQ(log->Texts(engine::LogChannel::Error)[0].rfind("HttpDownLoad ", 0), 0u);
  EXPECT_FALSE(downloader.IsDone());
  EXPECT_EQ(callbacks, 0);
}

// Servers that ignore the range or announce no length: the file is fetched again from its start.
TEST(HttpDownLoadPlainServer, RangeIgnoredOrLengthUnknownStillGivesTheFile) {
  vostre::test::CapturedLog log;
  const std::string body = Pattern(5000);
  for (const bool announceLength : {true, false}) {
    SCOPED_TRACE(announceLength);
    TempFolder saved;
    saved.Write("f.bin", body.substr(0, 1200));
    vostre::test::PlainHttpServer server(body, announceLength);
    std::promise<void> done;
    int callbacks = 0;
    {
      HttpDownLoad downloader;
      downloader.DownLoad(server.Url("/f.bin"), saved.File("f.bin"), [&] {
        if (++callbacks == 1) done.set_value();
      });
      ASSERT_EQ(done.get_future().wait_for(std::chrono::seconds(20)), std::future_status::ready);
      EXPECT_EQ(downloader.Progress(), 1.0f);
    }
    EXPECT_EQ(saved.Read("f.bin"), body);
    EXPECT_EQ(callbacks, 1);
    const auto requests = server.Requests();
    // With a length: HEAD, the ignored range, the full GET. Without: HEAD and the full GET.
    ASSERT_EQ(requests.size(), announceLength ? 3u : 2u);
    EXPECT_EQ(requests.back().find("Range:"), std::string::npos);
    if (announceLength) {
      EXPECT_NE(requests[1].find("Range: bytes=1200-"), std::string::npos);
    }
  }
}

}  // namespace
