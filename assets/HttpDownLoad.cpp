/*
 * Fetches a URL into a file on a worker thread, picking up from the bytes already on disk where it
 * can. DownLoad stops and joins an earlier worker before starting the next, and Run opens the
 * file, settles the remote length, requests what is lacking and flushes before it reports
 * completion. Callers poll atomics that the worker updates, while isStop_ carries the stop request
 * the other way.
 */
#include "assets/HttpDownLoad.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/web/BackgroundHttpClient.h"
#include "support/lang/Exceptions.h"

namespace BrimelFrame::ABFrame {
namespace {

class SaveFile {
 public:
  // Opened without O_TRUNC, since the length of what is already there decides where the download
  // resumes.
  explicit SaveFile(const std::string& path) : path_(path), fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    if (fd_ < 0) Fail("open");
  }
  ~SaveFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  int64_t Length() const {
    struct stat info {};
    if (::fstat(fd_, &info) != 0) Fail("stat");
    return static_cast<int64_t>(info.st_size);
  }
  void Truncate() {
    if (::ftruncate(fd_, 0) != 0) Fail("truncate");
  }
  // Seeking to the end matters after Truncate, which leaves the file offset where it was: writing
  // there would leave a gap of zeros. The loop finishes short writes.
  void Append(const uint8_t* data, size_t size) {
    if (::lseek(fd_, 0, SEEK_END) < 0) Fail("seek");
    while (size > 0) {
      const ssize_t written = ::write(fd_, data, size);
      if (written < 0) {
        if (errno == EINTR) continue;
        Fail("write");
      }
      data += written;
      size -= static_cast<size_t>(written);
    }
  }
  void Close() {
    if (::fsync(fd_) != 0) Fail("sync");
    const int fd = fd_;
    // Cleared before the result of close is checked, so the destructor cannot close the same
    // descriptor number again.
    fd_ = -1;
    if (::close(fd) != 0) Fail("close");
  }

 private:
  [[noreturn]] void Fail(const char* step) const {
    throw std::runtime_error("\"" + path_ + "\": " + step + ": " + std::strerror(errno));
  }

  std::string path_;
  int fd_ = -1;
};

}  // namespace

HttpDownLoad::~HttpDownLoad() { StopAndJoin(); }

void HttpDownLoad::StopAndJoin() {
  isStop_ = true;
  if (thread_.joinable()) thread_.join();
}

void HttpDownLoad::DownLoad(const std::string& url, const std::string& saveFile, std::function<void()> callback) {
  if (thread_.get_id() == std::this_thread::get_id())
    throw support::lang::InvalidOperationError("HttpDownLoad.DownLoad from its own callback");
  // The old worker must be gone before isStop_ is cleared, or it could miss the request and keep
  // writing beside the new one.
  StopAndJoin();
  isStop_ = false;
  isDone_ = false;
  thread_ = std::thread([this, url, saveFile, callback = std::move(callback)] {
    // A std::exception leaving the thread function would terminate the process, so it ends in the
    // log.
    try {
      Run(url, saveFile, callback);
    } catch (const std::exception& error) {
      engine::Log::Error(std::string("HttpDownLoad ") + error.what());
    }
  });
}

void HttpDownLoad::Close() {
  engine::Log::Info("中断下载");
  isStop_ = true;
}

void HttpDownLoad::Run(const std::string& url, const std::string& saveFile, const std::function<void()>& callback) {
  SaveFile file(saveFile);
  int64_t local = file.Length();
  downLoadedFileLength_ = local;
  engine::BackgroundHttpClient client;

  int64_t remote = orifileLength_.load();
  if (remote <= 0) {
    const engine::BackgroundHttpResponse head = client.Head(url);
    if (!head.ok) throw std::runtime_error(head.error);
    remote = head.contentLength;
    if (remote > 0) orifileLength_ = remote;
  }
  const bool lengthKnown = remote >= 0;
  if (local > remote || !lengthKnown) {
    // A longer file is not this one; with no length the file cannot be continued.
    file.Truncate();
    local = 0;
    downLoadedFileLength_ = 0;
  }

  if (!lengthKnown || local < remote) {
    auto onChunk = [&](std::span<const uint8_t> piece) {
      if (isStop_) return false;
      const int64_t done = downLoadedFileLength_.load() + static_cast<int64_t>(piece.size());
      if (lengthKnown && done > remote) return false;  // more than the file holds: not a continuation
      file.Append(piece.data(), piece.size());
      downLoadedFileLength_ = done;
      if (lengthKnown) progress_ = done == remote ? 1.0f : static_cast<float>(done) / static_cast<float>(remote);
      return true;
    };
    engine::BackgroundHttpResponse reply = client.Get(url, local, onChunk, isStop_);
    // With 600 of 1000 bytes on disk, a 200 reply starts at byte 0 but was appended at 600, so the
    // mixed file cannot be kept.
    if (local > 0 && reply.status == 200 && !isStop_) {
      // The server ignored the range: what it sent is the file from its start, so begin again.
      file.Truncate();
      downLoadedFileLength_ = 0;
      progress_ = 0.0f;
      reply = client.Get(url, 0, onChunk, isStop_);
    }
    // A stopped run ends without the done flag or the callback; the bytes written so far stay on
    // disk.
    if (reply.stopped || isStop_) return;
    if (!reply.ok) throw std::runtime_error(reply.error);
    if (!lengthKnown && (reply.contentLength < 0 || reply.contentLength == downLoadedFileLength_.load()))
      progress_ = 1.0f;
  } else {
    progress_ = 1.0f;
  }
  // Flushed before isDone_ is set, so a caller polling IsDone finds the data written out.
  file.Close();
  if (progress_.load() == 1.0f) {
    isDone_ = true;
    if (callback) callback();
  }
}

}  // namespace BrimelFrame::ABFrame
