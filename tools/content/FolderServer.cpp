#include "tools/content/FolderServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/assets/EntryNames.h"

namespace vostre::content {
namespace {

constexpr size_t kPiece = 256 * 1024;

// A request is routed, answered and logged on one pool thread, so its timing and the bytes its
// content provider sent are kept per thread.
struct RequestStats {
  std::chrono::steady_clock::time_point started{};
  size_t bytesSent = 0;
};
thread_local RequestStats currentRequest;

// Request paths and headers come from the network: control bytes are written escaped so that a
// request cannot forge log lines.
std::string Printable(const std::string& text) {
  if (text.empty()) return "-";
  std::string shown;
  for (const unsigned char c : text) {
    if (c < 0x20 || c == 0x7f || c == ' ') {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      shown += escaped;
    } else {
      shown += static_cast<char>(c);
    }
  }
  return shown;
}

}  // namespace

std::optional<std::string> FolderServer::ServedName(const std::string& requestPath) {
  if (requestPath.size() < 2 || requestPath.front() != '/') return std::nullopt;
  std::string name = requestPath.substr(1);
  if (!engine::IsSafeEntryName(name)) return std::nullopt;
  return name;
}

FolderServer::FolderServer(ServeOptions options, std::ostream& requestLog)
    : options_(std::move(options)), requestLog_(requestLog) {
  std::error_code error;
  if (!std::filesystem::is_directory(options_.folder, error)) throw std::runtime_error(options_.folder + ": not a folder");
  const bool tls = !options_.certificateFile.empty();
  if (tls) {
    server_ = std::make_unique<httplib::SSLServer>(options_.certificateFile.c_str(), options_.keyFile.c_str());
  } else {
    server_ = std::make_unique<httplib::Server>();
  }
  if (!server_->is_valid()) throw std::runtime_error("cannot use the certificate " + options_.certificateFile + " with the key " + options_.keyFile);

  server_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  // Not cpp-httplib's default options: they include SO_REUSEPORT, with which a second server binds
  // a port already in use and the two share its requests.
  server_->set_socket_options([this](socket_t socket) {
    const int on = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    listeningSocket_ = socket;
  });
  server_->set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
    currentRequest = RequestStats{std::chrono::steady_clock::now(), 0};
    return httplib::Server::HandlerResponse::Unhandled;
  });
  server_->set_logger([this](const httplib::Request& request, const httplib::Response& response) { LogRequest(request, response); });
  auto answer = [this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); };
  server_->Get(R"(/.*)", answer);  // HEAD is answered by the GET route without the body
  auto refuse = [](const httplib::Request&, httplib::Response& response) {
    response.status = 405;
    response.set_header("Allow", "GET, HEAD");
  };
  server_->Post(R"(/.*)", refuse);
  server_->Put(R"(/.*)", refuse);
  server_->Delete(R"(/.*)", refuse);
  server_->Patch(R"(/.*)", refuse);

  const std::string host = "127.0.0.1";
  if (options_.port == 0) {
    port_ = server_->bind_to_any_port(host);
  } else if (server_->bind_to_port(host, options_.port)) {
    port_ = options_.port;
  }
  if (port_ <= 0) throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(options_.port));
  // cpp-httplib listens with a backlog of 5; a burst of parallel connects would lose some and wait
  // for the client's retry.
  if (listeningSocket_ >= 0) ::listen(listeningSocket_, kListenBacklog);
  thread_ = std::thread([this] {
    server_->listen_after_bind();
    listenEnded_ = true;
  });
}

FolderServer::~FolderServer() { Stop(); }

void FolderServer::Stop() {
  if (!thread_.joinable()) return;
  // stop() before the loop runs would be lost: wait until it listens.
  while (!server_->is_running() && !listenEnded_) std::this_thread::yield();
  server_->stop();
  thread_.join();
}

std::string FolderServer::Url() const {
  return std::string(options_.certificateFile.empty() ? "http" : "https") + "://127.0.0.1:" + std::to_string(port_) + "/";
}

std::optional<ByteRange> FolderServer::SatisfiableRange(long long first, long long last, uint64_t size) {
  if (size == 0) return std::nullopt;
  if (first < 0) {  // the last `last` bytes
    if (last <= 0) return std::nullopt;
    const uint64_t count = std::min<uint64_t>(static_cast<uint64_t>(last), size);
    return ByteRange{size - count, size - 1};
  }
  if (static_cast<uint64_t>(first) >= size || (last >= 0 && last < first)) return std::nullopt;
  const uint64_t end = last < 0 ? size - 1 : std::min<uint64_t>(static_cast<uint64_t>(last), size - 1);
  return ByteRange{static_cast<uint64_t>(first), end};
}

void FolderServer::Answer(const httplib::Request& request, httplib::Response& response) const {
  // cpp-httplib would apply the request's ranges to the reply again after this handler, and gets
  // ranges past the end of the file wrong; the ranges are answered here instead. The request object
  // behind the reference is cpp-httplib's own mutable one.
  const auto ranges = request.ranges;
  const_cast<httplib::Request&>(request).ranges.clear();

  const std::optional<std::string> name = ServedName(request.path);
  if (!name) {
    response.status = 403;
    response.set_content("refused\n", "text/plain");
    return;
  }
  const std::filesystem::path file = std::filesystem::path(options_.folder) / *name;
  std::error_code error;
  const bool regular = std::filesystem::is_regular_file(file, error);
  const uint64_t size = regular ? std::filesystem::file_size(file, error) : 0;
  auto in = std::make_shared<std::ifstream>(file, std::ios::binary);
  if (!regular || error || !*in) {
    response.status = 404;
    response.set_content("not found\n", "text/plain");
    return;
  }
  ByteRange served{0, size == 0 ? 0 : size - 1};
  response.status = 200;
  response.set_header("Accept-Ranges", "bytes");
  // One range is answered with 206; several are answered with the whole file, as a server may.
  if (ranges.size() == 1) {
    const auto range = SatisfiableRange(ranges.front().first, ranges.front().second, size);
    if (!range) {
      response.status = 416;
      response.set_header("Content-Range", "bytes */" + std::to_string(size));
      return;
    }
    served = *range;
    response.status = 206;
    response.set_header("Content-Range", "bytes " + std::to_string(served.first) + "-" + std::to_string(served.last) + "/" +
                                             std::to_string(size));
  }
  if (size == 0) {
    response.set_content("", "application/octet-stream");  // a provider of no bytes would be asked for ever
    return;
  }
  const uint64_t length = served.last - served.first + 1;
  const uint64_t start = served.first;
  response.set_content_provider(static_cast<size_t>(length), "application/octet-stream",
                                [in, start](size_t offset, size_t count, httplib::DataSink& sink) {
                                  std::string piece(std::min(count, kPiece), '\0');
                                  in->seekg(static_cast<std::streamoff>(start + offset));
                                  in->read(piece.data(), static_cast<std::streamsize>(piece.size()));
                                  if (in->gcount() != static_cast<std::streamsize>(piece.size())) return false;  // the file shrank
                                  currentRequest.bytesSent += piece.size();
                                  return sink.write(piece.data(), piece.size());
                                });
}

void FolderServer::LogRequest(const httplib::Request& request, const httplib::Response& response) {
  const RequestStats stats = currentRequest;
  currentRequest = RequestStats{};
  // A request refused before routing (a malformed one) has no start time.
  const bool timed = stats.started != std::chrono::steady_clock::time_point{};
  const double ms = timed ? std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - stats.started).count() : 0.0;
  const size_t bytes = request.method == "HEAD" ? 0 : stats.bytesSent + response.body.size();
  std::string query;
  if (const auto mark = request.target.find('?'); mark != std::string::npos) query = request.target.substr(mark + 1);
  char timing[32];
  std::snprintf(timing, sizeof timing, "%.2f", ms);
  const std::string line = Printable(request.method) + " " + Printable(request.path) + " query=" + Printable(query) +
                           " range=" + Printable(request.get_header_value("Range")) + " status=" +
                           std::to_string(response.status) + " bytes=" + std::to_string(bytes) + " ms=" + timing + "\n";
  std::lock_guard lock(logMutex_);
  requestLog_ << line << std::flush;
}

}  // namespace vostre::content
