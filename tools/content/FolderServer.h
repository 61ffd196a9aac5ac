#pragma once
// Serves a folder (a content build's cdn/ folder) on 127.0.0.1 for trying the downloading load modes
// by hand: GET and HEAD, byte ranges, plain HTTP or HTTPS. Names that would leave the folder (a ".."
// part, an absolute name, a backslash, a NUL) are refused; a missing file is 404. One line per
// request goes to the request log:
//   GET /StreamingAssets/a query=- range=bytes=0-99 status=206 bytes=100 ms=0.42

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace vostre::content {

struct ServeOptions {
  std::string folder;
  int port = 0;  // 0 picks a free one
  std::string certificateFile;  // both set: HTTPS
  std::string keyFile;
};

struct ByteRange {
  uint64_t first = 0;
  uint64_t last = 0;  // inclusive
};

class FolderServer {
 public:
  static constexpr int kThreads = 32;
  static constexpr int kListenBacklog = 256;

  // Binds and starts answering on a thread of its own; raises std::runtime_error when the folder,
  // the certificate or the port cannot be used.
  FolderServer(ServeOptions options, std::ostream& requestLog);
  ~FolderServer();
  FolderServer(const FolderServer&) = delete;
  FolderServer& operator=(const FolderServer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:PORT/" (or https).
  std::string Url() const;
  void Stop();

  // The relative file a request path names, or none when it must not be served.
  static std::optional<std::string> ServedName(const std::string& requestPath);
  // The bytes a "first-last" range asks of a file of that size (-1 for an absent number: "first-"
  // or the suffix "-last"), or none when it asks for none of them.
  static std::optional<ByteRange> SatisfiableRange(long long first, long long last, uint64_t size);

 private:
  void Answer(const httplib::Request& request, httplib::Response& response) const;
  void LogRequest(const httplib::Request& request, const httplib::Response& response);

  ServeOptions options_;
  std::ostream& requestLog_;
  std::mutex logMutex_;
  std::unique_ptr<httplib::Server> server_;
  int listeningSocket_ = -1;
  int port_ = 0;
  std::atomic<bool> listenEnded_ = false;
  std::thread thread_;
};

}  // namespace vostre::content
