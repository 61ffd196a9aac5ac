/*
 * Answers each connection on a background thread with the same 200 reply and keeps the request
 * heads it reads. The constructor binds a port and starts the thread, and Url then gives the
 * address to request. The server thread and the test share the request list under a mutex.
 * Destruction ends the accept loop and joins the thread.
 */
#pragma once
// A minimal loopback HTTP server for replies the content server never gives: it ignores Range
// headers and can leave out Content-Length. One connection at a time, closed after each reply.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vostre::test {

class PlainHttpServer {
 public:
  PlainHttpServer(std::string body, bool announceLength) : body_(std::move(body)), announceLength_(announceLength) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, so the system picks a free one at bind; getsockname then reads which
    // one it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 16);
    socklen_t size = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~PlainHttpServer() {
    // Set before the shutdown, which wakes a blocked accept with an error, so that Serve returns
    // and the join can finish.
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    thread_.join();
  }
  PlainHttpServer(const PlainHttpServer&) = delete;
  PlainHttpServer& operator=(const PlainHttpServer&) = delete;

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // The request heads received, in order.
  std::vector<std::string> Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }

 private:
  void Serve() {
    while (!stopping_) {
      const int connection = ::accept(listener_, nullptr, nullptr);
      if (connection < 0) return;
      std::string head;
      char piece[1024];
      while (head.find("\r\n\r\n") == std::string::npos) {
        const ssize_t got = ::recv(connection, piece, sizeof piece, 0);
        if (got <= 0) break;
        head.append(piece, static_cast<size_t>(got));
      }
      {
        std::lock_guard<std::mutex> lock(mutex_);
        // Recorded before the reply goes out, so a client that has its reply finds its request in
        // Requests.
        requests_.push_back(head);
      }
      std::string reply = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
      // Without the length, the client learns where the body ends from the close below.
      if (announceLength_) reply += "Content-Length: " + std::to_string(body_.size()) + "\r\n";
      reply += "\r\n";
      if (head.rfind("HEAD", 0) != 0) reply += body_;
      for (size_t sent = 0; sent < reply.size();) {
        // One send may take only part of the reply, and a client that has gone gives an error here
        // instead of SIGPIPE.
        const ssize_t done = ::send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
        if (done <= 0) break;
        sent += static_cast<size_t>(done);
      }
      ::close(connection);
    }
  }

  std::string body_;
  bool announceLength_ = true;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_ = false;
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace vostre::test
