#include <curl/curl.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>

#include "tests/fixtures/TempFolder.h"
#include "tests/fixtures/TestCertificates.h"
#include "tests/tools/content/ContentToolRun.h"
#include "tools/content/FolderServer.h"

extern char** environ;

namespace {

using vostre::content::FolderServer;
using vostre::content::ServeOptions;
using vostre::test::RunContentTool;
using vostre::test::TempFolder;

struct Reply {
  long status = 0;
  std::string body;
  std::map<std::string, std::string> headers;  // names in lower case
  std::string error;                           // libcurl's, when the transfer failed
};

struct Fetch {
  std::string method = "GET";
  std::string range;
  std::string caFile;
};
Fetch Method(std::string method) { return Fetch{std::move(method), "", ""}; }
Fetch Range(std::string range, std::string caFile = "") { return Fetch{"GET", std::move(range), std::move(caFile)}; }

ServeOptions Options(const std::string& folder, const vostre::test::CertificatePair& tls = {}) {
  ServeOptions options;
  options.folder = folder;
  options.certificateFile = tls.certificate;
  options.keyFile = tls.key;
  return options;
}

size_t KeepBody(char* data, size_t size, size_t count, void* body) {
  static_cast<std::string*>(body)->append(data, size * count);
  return size * count;
}

size_t KeepHeader(char* data, size_t size, size_t count, void* headers) {
  const std::string line(data, size * count);
  if (const auto colon = line.find(':'); colon != std::string::npos) {
    std::string name = line.substr(0, colon);
    for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string value = line.substr(colon + 1);
    value.erase(0, value.find_first_not_of(' '));
    value.erase(value.find_last_not_of("\r\n") + 1);
    (*static_cast<std::map<std::string, std::string>*>(headers))[name] = value;
  }
  return size * count;
}

Reply Get(const std::string& url, const Fetch& fetch = {}) {
  Reply reply;
  CURL* curl = curl_easy_init();
  char error[CURL_ERROR_SIZE] = "";
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);  // send ".." as it stands
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, KeepBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, KeepHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &reply.headers);
  if (fetch.method == "HEAD") curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  else if (fetch.method != "GET") curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, fetch.method.c_str());
  if (!fetch.range.empty()) curl_easy_setopt(curl, CURLOPT_RANGE, fetch.range.c_str());
  if (!fetch.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, fetch.caFile.c_str());
  if (curl_easy_perform(curl) == CURLE_OK) {
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
  } else {
    reply.error = error;
  }
  curl_easy_cleanup(curl);
  return reply;
}

std::string Pattern(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + i % 26);
  return bytes;
}

// A content folder with a bundle and a table, and a file beside it that must never be served.
class ServedFolder {
 public:
  ServedFolder() {
    std::filesystem::create_directories(temp_.File("cdn/StreamingAssets"));
    temp_.Write("cdn/StreamingAssets/hero.bundle", Pattern(1000));
    temp_.Write("cdn/ABMD5.bytes", "md5 table");
    temp_.Write("cdn/empty.bytes", "");
    temp_.Write("secret.txt", "outside");
  }
  std::string Path() const { return temp_.File("cdn"); }
  const TempFolder& temp() const { return temp_; }

 private:
  TempFolder temp_;
};

// vostre-content serve as a child process: its first line of output is read from a pipe, its
// request log goes to a file that is read once it ended.
class ServeProcess {
 public:
  explicit ServeProcess(const ServedFolder& folder) : logFile_(folder.temp().File("serve.log")) {
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> args = {VOSTRE_CONTENT_TOOL, "serve", folder.Path()};
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) throw std::runtime_error("spawn");
    char c = 0;
    while (::read(out[0], &c, 1) == 1 && c != '\n') firstLine_ += c;
    ::close(out[0]);
  }
  ~ServeProcess() {
    if (pid_ > 0) Stop(SIGKILL);
  }

  const std::string& firstLine() const { return firstLine_; }
  std::string Url(const std::string& path) const {
    const auto start = firstLine_.find("http://");
    return start == std::string::npos ? "" : firstLine_.substr(start) + path;
  }

  // Sends the signal and waits; the exit status, or -1 when a signal ended the process.
  int Stop(int signal) {
    ::kill(pid_, signal);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::vector<std::string> LogLines() const {
    std::ifstream in(logFile_);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

 private:
  std::string logFile_;
  pid_t pid_ = -1;
  std::string firstLine_;
};

TEST(ContentToolServe, AnswersGetHeadRangesAndMissingFilesAndLogsEachRequest) {
  ServedFolder folder;
  ServeProcess serve(folder);
  ASSERT_TRUE(std::regex_match(serve.firstLine(), std::regex("serving " + folder.Path() + " on http://127\\.0\\.0\\.1:[0-9]+/")))
      << serve.firstLine();

  const Reply whole = Get(serve.Url("StreamingAssets/hero.bundle?7"));
  EXPECT_EQ(whole.status, 200);
  EXPECT_EQ(whole.body, Pattern(1000));

  Reply head = Get(serve.Url("ABMD5.bytes"), Method("HEAD"));
  EXPECT_EQ(head.status, 200);
  EXPECT_EQ(head.headers["content-length"], "9");
  EXPECT_EQ(head.body, "");

  Reply rest = Get(serve.Url("StreamingAssets/hero.bundle"), Range("400-"));
  EXPECT_EQ(rest.status, 206);
  EXPECT_EQ(rest.headers["content-range"], "bytes 400-999/1000");
  EXPECT_EQ(rest.body, Pattern(1000).substr(400));

  Reply middle = Get(serve.Url("StreamingAssets/hero.bundle"), Range("10-19"));
  EXPECT_EQ(middle.status, 206);
  EXPECT_EQ(middle.headers["content-range"], "bytes 10-19/1000");
  EXPECT_EQ(middle.body, Pattern(1000).substr(10, 10));

  Reply pastTheEnd = Get(serve.Url("StreamingAssets/hero.bundle"), Range("990-2000"));
  EXPECT_EQ(pastTheEnd.status, 206);
  EXPECT_EQ(pastTheEnd.headers["content-range"], "bytes 990-999/1000");
  EXPECT_EQ(pastTheEnd.body, Pattern(1000).substr(990));

  Reply beyond = Get(serve.Url("StreamingAssets/hero.bundle"), Range("5000-"));
  EXPECT_EQ(beyond.status, 416);
  EXPECT_EQ(beyond.headers["content-range"], "bytes */1000");
  EXPECT_EQ(Get(serve.Url("StreamingAssets/hero.bundle"), Range("0-1,5-6")).body, Pattern(1000));  // several: the whole file
  EXPECT_EQ(Get(serve.Url("StreamingAssets/missing.bundle")).status, 404);
  EXPECT_EQ(Get(serve.Url("StreamingAssets")).status, 404);  // folders are not listed
  Reply empty = Get(serve.Url("empty.bytes"));
  EXPECT_EQ(empty.status, 200);
  EXPECT_EQ(empty.headers["content-length"], "0");
  EXPECT_EQ(Get(serve.Url("ABMD5.bytes"), Method("DELETE")).status, 405);

  EXPECT_EQ(serve.Stop(SIGTERM), 0);
  const auto lines = serve.LogLines();
  // Each line is written once its reply went out, so two quick requests may be logged either way round.
  std::vector<std::string> expected = {
      "GET /StreamingAssets/hero.bundle query=7 range=- status=200 bytes=1000 ms=",
      "HEAD /ABMD5.bytes query=- range=- status=200 bytes=0 ms=",
      "GET /StreamingAssets/hero.bundle query=- range=bytes=400- status=206 bytes=600 ms=",
      "GET /StreamingAssets/hero.bundle query=- range=bytes=10-19 status=206 bytes=10 ms=",
      "GET /StreamingAssets/hero.bundle query=- range=bytes=990-2000 status=206 bytes=10 ms=",
      "GET /StreamingAssets/hero.bundle query=- range=bytes=5000- status=416 bytes=0 ms=",
      "GET /StreamingAssets/hero.bundle query=- range=bytes=0-1,5-6 status=200 bytes=1000 ms=",
      "GET /StreamingAssets/missing.bundle query=- range=- status=404 bytes=10 ms=",
      "GET /StreamingAssets query=- range=- status=404 bytes=10 ms=",
      "GET /empty.bytes query=- range=- status=200 bytes=0 ms=",
      "DELETE /ABMD5.bytes query=- range=- status=405 bytes=0 ms=",
  };
  std::vector<std::string> logged;
  for (const auto& line : lines) {
    const auto timing = line.find(" ms=");
    ASSERT_NE(timing, std::string::npos) << line;
    EXPECT_TRUE(std::regex_match(line.substr(timing + 4), std::regex("[0-9]+\\.[0-9]{2}"))) << line;
    logged.push_back(line.substr(0, timing + 4));
  }
  std::sort(expected.begin(), expected.end());
  std::sort(logged.begin(), logged.end());
  EXPECT_EQ(logged, expected);
}

TEST(ContentToolServe, RefusesNamesThatLeaveTheFolder) {
  ServedFolder folder;
  ServeProcess serve(folder);
  for (const std::string& path : std::vector<std::string>{"../secret.txt", "StreamingAssets/../../secret.txt", "%2e%2e/secret.txt", "..%2fsecret.txt",
                                 "%2f" + folder.temp().File("secret.txt").substr(1), "StreamingAssets%5chero.bundle",
                                 "ABMD5.bytes%00.txt"}) {
    const Reply reply = Get(serve.Url(path));
    EXPECT_EQ(reply.status, 403) << path;
    EXPECT_EQ(reply.body.find("outside"), std::string::npos) << path;
  }
  EXPECT_EQ(serve.Stop(SIGTERM), 0);
  const auto lines = serve.LogLines();
  const auto escaped = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.rfind("GET /ABMD5.bytes\\x00.txt query=- range=- status=403 ", 0) == 0;  // control bytes escaped
  });
  EXPECT_NE(escaped, lines.end());
}

TEST(ContentToolServe, StopsCleanlyOnInterruptAndTerminate) {
  for (const int signal : {SIGINT, SIGTERM}) {
    ServedFolder folder;
    ServeProcess serve(folder);
    EXPECT_EQ(Get(serve.Url("ABMD5.bytes")).body, "md5 table");
    EXPECT_EQ(serve.Stop(signal), 0) << signal;
  }
}

TEST(ContentToolServe, UsageErrorsAndUnusableSetUps) {
  ServedFolder folder;
  const std::vector<std::vector<std::string>> wrong = {
      {"serve"},
      {"serve", "a", "b"},
      {"serve", folder.Path(), "--port"},
      {"serve", folder.Path(), "--port", "http"},
      {"serve", folder.Path(), "--port", "65536"},
      {"serve", folder.Path(), "--port", "-1"},
      {"serve", folder.Path(), "--cert", "c.pem"},
      {"serve", folder.Path(), "--key", "k.pem"},
      {"serve", folder.Path(), "--password", "p"},
  };
  for (const auto& args : wrong) {
    const auto run = RunContentTool(args);
    EXPECT_EQ(run.code, 2) << args.back();
    EXPECT_NE(run.err.find("usage:"), std::string::npos);
  }
  EXPECT_EQ(RunContentTool({"serve", folder.temp().File("none")}).code, 1);
  EXPECT_EQ(RunContentTool({"serve", folder.Path(), "--cert", folder.temp().File("none.pem"), "--key", folder.temp().File("none.key")}).code, 1);

  std::ostringstream log;
  FolderServer taken(Options(folder.Path()), log);
  const auto busy = RunContentTool({"serve", folder.Path(), "--port", std::to_string(taken.port())});
  EXPECT_EQ(busy.code, 1);
  EXPECT_EQ(busy.err, "vostre-content: cannot listen on 127.0.0.1:" + std::to_string(taken.port()) + "\n");
}

TEST(FolderServer, ServesHttpsWithTheGivenCertificate) {
  ServedFolder folder;
  const vostre::test::TestCertificates certificates(folder.temp().File(""));
  std::ostringstream log;
  FolderServer server(Options(folder.Path(), certificates.server()), log);
  ASSERT_EQ(server.Url(), "https://127.0.0.1:" + std::to_string(server.port()) + "/");

  const Reply trusted = Get(server.Url() + "StreamingAssets/hero.bundle", Range("0-3", certificates.caFile()));
  EXPECT_EQ(trusted.status, 206);
  EXPECT_EQ(trusted.body, "abcd");
  const Reply untrusted = Get(server.Url() + "ABMD5.bytes");
  EXPECT_EQ(untrusted.status, 0);
  EXPECT_FALSE(untrusted.error.empty());
  server.Stop();
  EXPECT_EQ(log.str().rfind("GET /StreamingAssets/hero.bundle query=- range=bytes=0-3 status=206 bytes=4 ms=", 0), 0u) << log.str();
}

TEST(FolderServer, SatisfiableRanges) {
  struct Case {
    long long first;
    long long last;
    uint64_t size;
    std::optional<std::pair<uint64_t, uint64_t>> served;
  };
  const std::vector<Case> cases = {
      {0, 9, 100, std::pair{0u, 9u}},      {90, -1, 100, std::pair{90u, 99u}}, {90, 500, 100, std::pair{90u, 99u}},
      {-1, 10, 100, std::pair{90u, 99u}},  {-1, 500, 100, std::pair{0u, 99u}}, {99, 99, 100, std::pair{99u, 99u}},
      {100, -1, 100, std::nullopt},        {5, 4, 100, std::nullopt},          {-1, 0, 100, std::nullopt},
      {0, -1, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto range = FolderServer::SatisfiableRange(c.first, c.last, c.size);
    ASSERT_EQ(range.has_value(), c.served.has_value()) << c.first << "-" << c.last << "/" << c.size;
    if (range) {
      EXPECT_EQ(std::pair(range->first, range->last), *c.served) << c.first << "-" << c.last;
    }
  }
}

TEST(FolderServer, ServedNames) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"/ABMD5.bytes", "ABMD5.bytes"},
      {"/StreamingAssets/a.b", "StreamingAssets/a.b"},
      {"/", std::nullopt},
      {"", std::nullopt},
      {"x", std::nullopt},
      {"//etc/passwd", std::nullopt},
      {"/a/../b", std::nullopt},
      {"/..", std::nullopt},
      {"/a\\b", std::nullopt},
      {std::string("/a\0b", 4), std::nullopt},
  };
  for (const auto& [path, name] : cases) EXPECT_EQ(FolderServer::ServedName(path), name) << path;
}

}  // namespace
