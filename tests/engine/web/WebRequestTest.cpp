// The engine's web request against a loopback server: methods, memory and file replies, progress,
// failures and their texts, the two waits, time-outs and dispose.

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/web/WebClient.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestError.h"
#include "support/lang/Exceptions.h"
#include "engine/tasks/Task.h"
#include "tests/fixtures/ContentServer.h"
#include "tests/fixtures/ScopedWebLimits.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/fixtures/WebPump.h"

namespace {

using engine::WebRequest;
using engine::WebRequestError;
using engine::WebRequestResult;
using engine::tasks::Task;
using vostre::test::ContentServer;
using vostre::test::StepUntil;
using vostre::test::TempFolder;
using vostre::test::TestWorld;

// Awaits the request and keeps what the await raised.
struct Outcome {
  // The defaults stay when the await raises nothing, so InProgress and 0 here mean "no error
  // caught", not the state of the request. Look at the request itself for that.
  bool raised = false;
  std::string text;
  WebRequestResult result = WebRequestResult::InProgress;
  long code = 0;
};

// The coroutine keeps both pointers across its suspension, so the request and the outcome must
// outlive the task. Only WebRequestError is turned into an outcome; another exception leaves
// through the task.
Task<void> Await(WebRequest* request, Outcome* outcome) {
  try {
    co_await request->SendWebRequest();
  } catch (const WebRequestError& error) {
    outcome->raised = true;
    outcome->text = error.what();
    outcome->result = error.result();
    outcome->code = error.responseCode();
  }
}

// Gives the digest as lower-case hex, two digits per byte with the high half first, so byte 0x3f
// becomes "3f". It hashes the whole input in one call, which makes it an independent check on a
// digest taken in pieces.
std::string Hex(const std::string& bytes, const EVP_MD* type) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &length, type, nullptr);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (unsigned int i = 0; i < length; ++i) {
    text += kDigits[digest[i] >> 4];
    text += kDigits[digest[i] & 15];
  }
  return text;
}

// Since 7 and 26 share no factor, the letters run through the whole alphabet before repeating: a,
// h, o, v, c and so on, where offset 4 gives 28 % 26 = 2, thus 'c'. A lost or doubled piece shifts
// the rest and shows up in a comparison unless its length is a multiple of 26.
std::string Pattern(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + (i * 7) % 26);
  return bytes;
}

class WebRequestTest : public ::testing::Test {
 protected:
  // The members are already built when this runs, so the server exists before its files do. The
  // files only need to be there before the first request.
  void SetUp() override {
    std::filesystem::create_directories(root.File("com.a"));
    root.Write("com.a/info.json", R"({"v":1})");
    root.Write("com.a/big.bin", big);
  }

  // Sends, steps until done, and returns what the await raised.
  Outcome Run(WebRequest& request) {
    // The task writes into this local through a pointer, so it has to complete before the outcome
    // is returned. Waiting for the task rather than for the request makes sure the catch block in
    // Await has run.
    Outcome outcome;
    Task<void> task = Await(&request, &outcome);
    EXPECT_TRUE(StepUntil(world, [&] { return task.IsCompleted(); }));
    return outcome;
  }

  // Host, port and path without scheme or query, which is the form the request's error texts put
  // in parentheses.
  std::string Location(const std::string& path) const { return "127.0.0.1:" + std::to_string(server.port()) + path; }

  // 300 KiB is 307200 bytes, three times the 100 KiB at which the progress test pauses the reply,
  // and more than several of the limits used below.
  const std::string big = Pattern(300 * 1024);
  TempFolder root;
  TempFolder downloads;
  ContentServer server{root.Path()};
  TestWorld world;  // ends first: its client closes the kept-alive connections the server waits on
};

TEST_F(WebRequestTest, GetKeepsTheReplyInMemory) {
  auto request = WebRequest::Get(server.Url("/com.a/info.json?7"));
  const Outcome outcome = Run(request);
  EXPECT_FALSE(outcome.raised);
  EXPECT_EQ(request.result(), WebRequestResult::Success);
  EXPECT_EQ(request.responseCode(), 200);
  EXPECT_EQ(request.text(), R"({"v":1})");
  // The body {"v":1} is seven bytes long.
  EXPECT_EQ(request.downloadedBytes(), 7u);
  EXPECT_EQ(request.downloadProgress(), 1.0f);
  EXPECT_EQ(request.error(), "");
  const auto log = server.Log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].method, "GET");
  EXPECT_EQ(log[0].path, "/com.a/info.json");
  EXPECT_EQ(log[0].query, "7");
}

TEST_F(WebRequestTest, PostSendsBodyContentTypeAndHeaders) {
  // The server answers a POST with the body it got, so comparing the reply checks both directions.
  // The non-ASCII key shows that the UTF-8 bytes pass unchanged.
  auto request = WebRequest::Post(server.Url("/login"), "名字=1&b=2", "application/x-www-form-urlencoded");
  request.SetRequestHeader("X-Session", "abc");
  Run(request);
  EXPECT_EQ(request.result(), WebRequestResult::Success);
  EXPECT_EQ(request.text(), "名字=1&b=2");
  EXPECT_EQ(request.GetResponseHeader("x-echo-content-type"), "application/x-www-form-urlencoded");
  const auto log = server.Log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].method, "POST");
  EXPECT_EQ(log[0].body, "名字=1&b=2");
  EXPECT_EQ(log[0].headers.find("X-Session")->second, "abc");
  // libcurl can add an Expect header to a POST and then wait for the server's go-ahead before
  // sending the body; the log must show that none was sent.
  EXPECT_EQ(log[0].headers.count("Expect"), 0u);
}

TEST_F(WebRequestTest, HeadGivesHeadersWithoutBody) {
  auto request = WebRequest::Head(server.Url("/com.a/big.bin"));
  Run(request);
  EXPECT_EQ(request.result(), WebRequestResult::Success);
  // The length announced is that of the file a GET would return, although no body follows it.
  EXPECT_EQ(request.GetResponseHeader("Content-Length"), std::to_string(big.size()));
  EXPECT_TRUE(request.data().empty());
  EXPECT_EQ(server.Log().at(0).method, "HEAD");
}

TEST_F(WebRequestTest, DownloadToFileRenamesOnlyACompleteReply) {
  const std::string target = downloads.File("sub/big.bin");
  auto request = WebRequest::Get(server.Url("/com.a/big.bin"));
  request.SetDownloadFile(target);
  Run(request);
  ASSERT_EQ(request.result(), WebRequestResult::Success) << request.error();
  // A reply sent to a file is not kept in memory as well, but downloadedBytes still counts it.
  EXPECT_TRUE(request.data().empty());
  EXPECT_EQ(request.downloadedBytes(), big.size());
  EXPECT_EQ(downloads.Read("sub/big.bin"), big);
  // One entry in the folder means the finished file alone, with no temporary file beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(downloads.File("sub")), {}), 1);

  // A cut reply and an error page leave the earlier file as it was and no temporary file.
  server.CutAfter("/com.a/big.bin", 1000);
  server.FailFirst("/missing", 1, 404);
  // The two paths fail in different ways: the first breaks off after 1000 of 307200 bytes, while
  // the second is a reply with an error status. Both aim at the file the first download wrote, so
  // an early rename or truncation would show.
  for (const char* path : {"/com.a/big.bin", "/missing"}) {
    auto failing = WebRequest::Get(server.Url(path));
    failing.SetDownloadFile(target);
    Run(failing);
    EXPECT_NE(failing.result(), WebRequestResult::Success) << path;
    EXPECT_EQ(downloads.Read("sub/big.bin"), big) << path;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(downloads.File("sub")), {}), 1) << path;
  }
}

TEST_F(WebRequestTest, ProgressFollowsTheBytesReceived) {
  server.PauseAfter("/com.a/big.bin", 100 * 1024);
  auto request = WebRequest::Get(server.Url("/com.a/big.bin"));
  auto wait = request.Send();
  // The wait accepts 100 KiB or more, and the check for exactly that amount comes afterwards, so
  // bytes slipping past the pause would be noticed.
  ASSERT_TRUE(StepUntil(world, [&] { return request.downloadedBytes() >= 100 * 1024; }));
  EXPECT_FALSE(request.isDone());
  EXPECT_EQ(request.downloadedBytes(), 100u * 1024);
  // 102400 of 307200 bytes is one third. The comparison allows for float rounding, whereas the
  // finished request must report exactly 1.
  EXPECT_FLOAT_EQ(request.downloadProgress(), 1.0f / 3.0f);
  server.Release("/com.a/big.bin");
  ASSERT_TRUE(StepUntil(world, wait.condition));
  EXPECT_EQ(request.downloadProgress(), 1.0f);
  EXPECT_EQ(request.text(), big);
}

TEST_F(WebRequestTest, CompletionShowsInALaterFrameNeverInTheSend) {
  const std::string file = root.File("com.a/info.json");
  // Empty until the first hook fills it, so the second hook can tell whether the send has happened
  // yet.
  std::optional<WebRequest> request;
  // Starts as true so that the test cannot pass by accident: it turns false only if the second
  // hook ran after the send and found the request unfinished. Once false it is not written again.
  bool doneInSendFrame = true;
  int32_t hook = 0;
  // The hook removes itself by its id, which Add has returned by the time the frame runs, so the
  // request is sent only once.
  hook = world.world.hooks().Add(engine::FramePhase::Updates, [&] {
    request.emplace(WebRequest::Get("file://" + file));
    auto wait = request->Send();
    EXPECT_FALSE(wait.condition());
    world.world.hooks().Remove(hook);
  });
  // Runs in a later phase of the same frame. Were the request not yet sent at this point, the flag
  // would stay true and the check after the step would fail.
  world.world.hooks().Add(engine::FramePhase::Destroys, [&] {
    if (request && doneInSendFrame) doneInSendFrame = request->isDone();
  });
  world.Step();
  EXPECT_FALSE(doneInSendFrame);
  EXPECT_TRUE(StepUntil(world, [&] { return request->isDone(); }));
  EXPECT_EQ(request->text(), R"({"v":1})");
}

TEST_F(WebRequestTest, FileUrls) {
  auto present = WebRequest::Get("file://" + root.File("com.a/info.json"));
  EXPECT_FALSE(Run(present).raised);
  EXPECT_EQ(present.text(), R"({"v":1})");
  // A file URL involves no HTTP status, so the code stays 0 even on success. Callers have to judge
  // such requests by result, not by a code of 200.
  EXPECT_EQ(present.responseCode(), 0);

  const std::string missingPath = root.File("com.a/none.zip");
  auto missing = WebRequest::Get("file://" + missingPath);
  const Outcome outcome = Run(missing);
  EXPECT_TRUE(outcome.raised);
  EXPECT_EQ(missing.result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(outcome.result, WebRequestResult::ConnectionError);
  EXPECT_EQ(outcome.text.rfind("Cannot read file", 0), 0u) << outcome.text;
  // For a file the parentheses hold the local path, where an HTTP error has host, port and path.
  EXPECT_NE(outcome.text.find("(" + missingPath + ")"), std::string::npos) << outcome.text;
}

TEST_F(WebRequestTest, HttpErrorStatusRaisesWithCode) {
  struct Case {
    std::string path;
    int status;
    std::string line;
  };
  // One 503 comes from the fault, while the 404 of the second case is the server's own answer for
  // a file that does not exist.
  server.FailFirst("/com.a/info.json", 1, 503);
  for (const Case& c : {Case{"/com.a/info.json", 503, "HTTP/1.1 503 Service Unavailable"},
                        Case{"/com.a/none.json", 404, "HTTP/1.1 404 Not Found"}}) {
    auto request = WebRequest::Get(server.Url(c.path + "?token=secret"));
    const Outcome outcome = Run(request);
    EXPECT_TRUE(outcome.raised) << c.path;
    EXPECT_EQ(outcome.result, WebRequestResult::ProtocolError);
    EXPECT_EQ(outcome.code, c.status);
    EXPECT_EQ(request.responseCode(), c.status);
    // The request was sent with a query, but the expected text is built from the path alone.
    // Comparing the full text therefore also proves that the query is left out.
    EXPECT_EQ(outcome.text, c.line + " (" + Location(c.path) + ")");
    EXPECT_EQ(request.error(), outcome.text);
  }
}

TEST_F(WebRequestTest, ConnectionFailuresNameHostAndPathButNoQuery) {
  // The port comes from a server that has already ended when the inner block closes, so nothing
  // listens there and the connection is refused. Using a port that was just in use avoids guessing
  // a free number.
  int closedPort = 0;
  {
    ContentServer gone(root.Path());
    closedPort = gone.port();
  }
  server.Drop("/drop");
  // The reply stops after 5000 of its 307200 bytes, so the connection ends in the middle of a body
  // instead of before any data as with the drop.
  server.CutAfter("/com.a/big.bin", 5000);
  struct Case {
    std::string url;
    std::string location;
    std::string start;
  };
  const std::string closed = "127.0.0.1:" + std::to_string(closedPort);
  for (const Case& c : {Case{"http://" + closed + "/a/b.json?token=secret", closed + "/a/b.json", "Cannot connect to destination host"},
                        Case{server.Url("/drop?token=secret"), Location("/drop"), "Received no data in response"},
                        Case{server.Url("/com.a/big.bin?token=secret"), Location("/com.a/big.bin"), "Connection closed"}}) {
    auto request = WebRequest::Get(c.url);
    const Outcome outcome = Run(request);
    EXPECT_TRUE(outcome.raised) << c.url;
    EXPECT_EQ(outcome.result, WebRequestResult::ConnectionError) << outcome.text;
    EXPECT_EQ(outcome.text.rfind(c.start, 0), 0u) << outcome.text;
    // The location is searched for rather than compared as part of the full text, because the
    // wording between the start and the parentheses is left open here.
    EXPECT_NE(outcome.text.find("(" + c.location + ")"), std::string::npos) << outcome.text;
    EXPECT_EQ(outcome.text.find("token"), std::string::npos) << outcome.text;
    EXPECT_EQ(outcome.text.find('?'), std::string::npos) << outcome.text;
  }
}

TEST_F(WebRequestTest, RoutineWaitEndsWithoutRaising) {
  auto request = WebRequest::Get(server.Url("/none"));
  auto wait = request.Send();
  // Even a request that is bound to fail is unfinished right after the send; its result becomes
  // known only by stepping the world.
  EXPECT_FALSE(wait.condition());
  EXPECT_EQ(request.result(), WebRequestResult::InProgress);
  // The wait ends on failure as well as on success and throws nothing, so code using this form has
  // to check result itself.
  ASSERT_TRUE(StepUntil(world, wait.condition));
  EXPECT_EQ(request.result(), WebRequestResult::ProtocolError);
  EXPECT_EQ(request.responseCode(), 404);
}

TEST_F(WebRequestTest, TimeOutEndsAHeldRequest) {
  // The override is process-wide and wins over the request's own time-out set below, which keeps
  // the test short. It is taken back at the end so that later tests keep their normal time-outs;
  // the checks before that do not stop the test, so the reset is reached.
  engine::WebClient::SetTimeoutOverride(std::chrono::milliseconds(200));
  server.Hold("/com.a/info.json");
  auto request = WebRequest::Get(server.Url("/com.a/info.json"));
  request.SetTimeout(10);
  const Outcome outcome = Run(request);
  EXPECT_EQ(outcome.result, WebRequestResult::ConnectionError);
  EXPECT_EQ(outcome.text.rfind("Request timeout", 0), 0u) << outcome.text;
  engine::WebClient::SetTimeoutOverride(std::nullopt);
}

// A reply may keep in memory its own limit, else the process-wide one. Past it, or announced past
// it, the request fails as a data processing error with the limit named, and keeps nothing.
TEST_F(WebRequestTest, AReplyPastItsLimitFailsAndKeepsNothing) {
  server.Endless("/endless");
  struct Case {
    std::string path;
    std::optional<uint64_t> own;
    engine::WebLimits shared;
    std::string error;  // empty: the reply is kept
  };
  engine::WebLimits small;
  small.replyBytes = 512 * 1024;
  engine::WebLimits tinyHeaders;
  tinyHeaders.headerBytes = 10;
  // The two endless cases show the request's own limit (1024 * 1024 = 1048576) and the shared one
  // (512 * 1024 = 524288). The big file, 307200 bytes, fails a limit of 102400 but passes one
  // equal to its size, so a limit is the largest size allowed. The last case trips over the
  // headers, although its body is only seven bytes.
  const std::vector<Case> cases = {
      {"/endless", 1024 * 1024, {}, "Reply too large: over 1048576 bytes"},
      {"/endless", std::nullopt, small, "Reply too large: over 524288 bytes"},
      {"/com.a/big.bin", 100 * 1024, {}, "Reply too large: over 102400 bytes"},
      {"/com.a/big.bin", big.size(), {}, ""},
      {"/com.a/info.json", std::nullopt, tinyHeaders, "Reply too large: headers over 10 bytes"},
  };
  for (const Case& c : cases) {
    // Made inside the loop so that one case's limits end before the next case sets its own.
    vostre::test::ScopedWebLimits limits(c.shared);
    auto request = WebRequest::Get(server.Url(c.path));
    if (c.own) request.SetReplyLimit(*c.own);
    const Outcome outcome = Run(request);
    if (c.error.empty()) {
      EXPECT_FALSE(outcome.raised) << c.path << " " << outcome.text;
      EXPECT_EQ(request.text(), big);
      continue;
    }
    EXPECT_TRUE(outcome.raised) << c.path;
    EXPECT_EQ(outcome.result, WebRequestResult::DataProcessingError) << c.path;
    EXPECT_EQ(outcome.text, c.error + " (" + Location(c.path) + ")");
    EXPECT_TRUE(request.data().empty()) << c.path;
  }

  // A file of the app's own is bounded by its size, not by the network's limit.
  vostre::test::ScopedWebLimits limits(small);
  auto file = WebRequest::Get("file://" + root.File("com.a/big.bin"));
  // The request's own limit does apply to a file: at one byte less than the file's size it fails.
  file.SetReplyLimit(big.size() - 1);
  EXPECT_TRUE(Run(file).raised);
  // Twice the pattern is 614400 bytes, above the shared limit of 524288 that is in force here, yet
  // the file must still be read whole.
  root.Write("com.a/bigger.bin", big + big);
  auto whole = WebRequest::Get("file://" + root.File("com.a/bigger.bin"));
  EXPECT_FALSE(Run(whole).raised) << whole.error();
  EXPECT_EQ(whole.text(), big + big);
}

// A server that trickles a few bytes at a time keeps a transfer alive under libcurl's own low-speed
// rule for ever; below the floor the request fails as too slow, while a sound transfer is untouched.
TEST_F(WebRequestTest, ATransferBelowTheSpeedFloorFailsAsTooSlow) {
  vostre::test::ScopedWebLimits floor(vostre::test::ScopedWebLimits::QuickFloor());
  // Two bytes every 50 ms make about 40 bytes a second, far below the floor of 1024 that the
  // expected error names. Data keeps arriving, so only a rule about speed can end this transfer.
  server.Trickle("/com.a/big.bin", 2, std::chrono::milliseconds(50));
  auto slow = WebRequest::Get(server.Url("/com.a/big.bin"));
  const Outcome outcome = Run(slow);
  EXPECT_TRUE(outcome.raised);
  EXPECT_EQ(outcome.result, WebRequestResult::ConnectionError);
  EXPECT_EQ(outcome.text, "Transfer too slow: under 1024 bytes/s for 500 ms (" + Location("/com.a/big.bin") + ")");

  // The second request uses the same path, so the trickle has to go first or it would fail in the
  // same way. The speed floor stays in force.
  server.ClearFaults();
  auto sound = WebRequest::Get(server.Url("/com.a/big.bin"));
  EXPECT_FALSE(Run(sound).raised);
  EXPECT_EQ(sound.text(), big);
}

// The digest a request takes of its body while it arrives, piece by piece, is the digest of the
// whole body, kept in memory or written to a file; a failed reply has none.
TEST_F(WebRequestTest, TheReplyDigestTakenWhileTheBodyStreamsIsTheWholeBodysDigest) {
  struct Case {
    const char* name;
    std::string path;
    std::string algorithm;
    std::string file;  // download to this file when not empty
    std::string digest;
  };
  // The expected digests are taken from the whole pattern at once, whereas the request works on
  // the pieces as they come. The error case expects an empty digest even though one was asked for.
  const std::vector<Case> cases = {
      {"MD5 in memory", "/com.a/big.bin", "MD5", "", Hex(big, EVP_md5())},
      {"MD5 to a file", "/com.a/big.bin", "MD5", downloads.File("big.bin"), Hex(big, EVP_md5())},
      {"SHA256", "/com.a/big.bin", "SHA256", "", Hex(big, EVP_sha256())},
      {"an error status", "/none", "MD5", "", ""},
  };
  for (const Case& c : cases) {
    auto request = WebRequest::Get(server.Url(c.path));
    request.SetReplyDigest(c.algorithm);
    if (!c.file.empty()) request.SetDownloadFile(c.file);
    Run(request);
    EXPECT_EQ(request.replyDigest(), c.digest) << c.name;
  }
  auto taken = WebRequest::Get(server.Url("/com.a/big.bin"));
  Run(taken);
  EXPECT_EQ(taken.replyDigest(), "");  // none asked for
  // TakeData hands the body over instead of copying it, so the request's own data is empty
  // afterwards. Read anything else you need from the body before calling it.
  EXPECT_EQ(taken.TakeData().size(), big.size());
  EXPECT_TRUE(taken.data().empty());
  // An unknown algorithm is refused by the setter itself, before anything is sent.
  EXPECT_THROW(WebRequest::Get(server.Url("/com.a/big.bin")).SetReplyDigest("NOT-A-DIGEST"), support::lang::ArgumentError);
}

TEST_F(WebRequestTest, DisposeStopsARunningRequest) {
  server.Hold("/com.a/info.json");
  auto request = WebRequest::Get(server.Url("/com.a/info.json"));
  Outcome outcome;
  Task<void> task = Await(&request, &outcome);
  // Waits until the server holds the request, so that Dispose meets a transfer that is really
  // under way and not one still being set up.
  ASSERT_TRUE(StepUntil(world, [&] { return server.HeldCount() == 1; }));
  request.Dispose();
  // After Dispose the request can no longer be asked for its state, but the task awaiting it is
  // not left hanging: it is resumed in a later step with the abort as its error. The error still
  // names the location.
  EXPECT_THROW(request.isDone(), support::lang::NullReferenceError);
  ASSERT_TRUE(StepUntil(world, [&] { return task.IsCompleted(); }));
  EXPECT_TRUE(outcome.raised);
  EXPECT_EQ(outcome.text, "Request aborted (" + Location("/com.a/info.json") + ")");
}

TEST_F(WebRequestTest, SettingsAreFixedAtTheSendAndNeedAWorld) {
  auto request = WebRequest::Get(server.Url("/com.a/info.json"));
  EXPECT_THROW(request.SetTimeout(-1), support::lang::ArgumentOutOfRangeError);
  // A line break in a value would end the header and start a second one of the caller's making, so
  // the setter refuses it.
  EXPECT_THROW(request.SetRequestHeader("X-A", "1\r\nX-B: 2"), support::lang::ArgumentError);
  // The settings are fixed as soon as Send returns, without a step of the world. A request object
  // is good for one send only.
  request.Send();
  EXPECT_THROW(request.SetTimeout(5), support::lang::InvalidOperationError);
  EXPECT_THROW(request.Send(), support::lang::InvalidOperationError);
}

TEST(WebRequestWithoutWorldTest, SendRaises) {
  // There is no world in this test, and Send throws for that reason before any connection is
  // tried, so nothing needs to listen at the address.
  auto request = WebRequest::Get("http://127.0.0.1:1/");
  EXPECT_THROW(request.Send(), support::lang::InvalidOperationError);
}

}  // namespace

namespace {

// A world that ends with requests running frees their awaiting tasks without resuming them.
TEST(WebRequestWorldEndTest, RunningRequestsAreDroppedWithTheWorld) {
  TempFolder root;
  root.Write("held", "x");
  ContentServer server(root.Path());
  server.Hold("/held");
  bool resumed = false;
  {
    auto world = std::make_unique<TestWorld>();
    // A static coroutine takes the URL by value, so the string and the request both live in the
    // coroutine's own frame. That matters because the task is forgotten and no caller keeps
    // anything alive for it; the flag it points to is declared outside the world's block.
    struct Awaiting {
      static Task<void> Run(std::string url, bool* resumed) {
        auto request = WebRequest::Get(std::move(url));
        co_await request.SendWebRequest();
        *resumed = true;
      }
    };
    Awaiting::Run(server.Url("/held"), &resumed).Forget();
    // This request has no awaiting task and is owned by the test, so it outlives the world it was
    // sent in.
    auto loose = WebRequest::Get(server.Url("/held"));
    loose.Send();
    // Both requests must have reached the server before the world goes, or the test would end a
    // world with nothing running.
    ASSERT_TRUE(StepUntil(*world, [&] { return server.HeldCount() == 2; }));
    world.reset();
    // A request whose world has ended can still be asked, and it reports unfinished: it was
    // dropped, not completed with an error.
    EXPECT_FALSE(loose.isDone());
  }
  EXPECT_FALSE(resumed);
}

}  // namespace
