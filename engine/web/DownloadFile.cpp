/*
 * Streams bytes into a newly created temporary file and moves it over the target in one rename at
 * the end. The calls go Open, any number of Write, then Commit; Discard, which the destructor also
 * runs, cleans up whatever was not committed. An fd_ of -1 means no file is open, and Write and
 * Commit then fail.
 */
#include "engine/web/DownloadFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/core/AtomicFile.h"

namespace engine::detail {

std::optional<std::string> DownloadFile::Open() {
  if (target_.empty()) return error_ = "empty file path";
  std::error_code ignored;
  const auto folder = std::filesystem::path(target_).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
  if (std::filesystem::is_directory(target_, ignored)) return error_ = "is a folder, not a file";
  // O_EXCL refuses a name that already exists, so another download's file is never overwritten.
  // Only that clash is retried, with a new name up to 16 times; other errors end at once.
  for (int attempt = 0; attempt < 16 && fd_ < 0; ++attempt) {
    temporary_ = AtomicFile::TemporaryPathFor(target_);
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0 && errno != EEXIST) return error_ = std::strerror(errno);
  }
  if (fd_ < 0) return error_ = std::strerror(EEXIST);
  return std::nullopt;
}

bool DownloadFile::Write(const char* data, size_t size) {
  if (fd_ < 0) return false;
  size_t written = 0;
  // write may take less than asked: if 600 of 1,000 bytes go out, the next round sends the
  // remaining 400 from offset 600. An interrupted call is repeated.
  while (written < size) {
    const ssize_t put = ::write(fd_, data + written, size - written);
    if (put < 0) {
      if (errno == EINTR) continue;
      error_ = std::strerror(errno);
      return false;
    }
    written += static_cast<size_t>(put);
  }
  return true;
}

std::optional<std::string> DownloadFile::Commit() {
  if (fd_ < 0) return error_.empty() ? std::string("the file is not open") : error_;
  // The data must be on disk before the rename makes it visible under the target's name. fd_
  // becomes -1 even if close fails, so Discard cannot close the descriptor twice.
  if (::fsync(fd_) != 0 || ::close(std::exchange(fd_, -1)) != 0 || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
    error_ = std::strerror(errno);
    Discard();
    return error_;
  }
  temporary_.clear();
  AtomicFile::SyncFolderOf(target_);
  return std::nullopt;
}

void DownloadFile::Discard() {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

}  // namespace engine::detail
