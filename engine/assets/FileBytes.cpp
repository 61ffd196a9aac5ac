/*
 * Reads a whole regular file into memory, up to a byte limit given by the caller. A small owner
 * class closes the descriptor on every return path. Failures give nullopt and an error text that
 * starts with the path.
 */
#include "engine/assets/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace engine {
namespace {

std::string Reason(const std::string& path, int code) { return path + ": " + std::strerror(code); }

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  // Not copyable, because two owners would close the same descriptor twice.
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }
  // The close result matters after writing.
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_ = -1;
};

}  // namespace

std::optional<std::string> ReadFileBytes(const std::string& path, uint64_t limit, std::string& error) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Get() < 0) {
    error = Reason(path, errno);
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) {
    error = Reason(path, errno);
    return std::nullopt;
  }
  // Opening a directory for reading succeeds, so it has to be turned away here.
  if (!S_ISREG(info.st_mode)) {
    error = path + ": not a regular file";
    return std::nullopt;
  }
  if (static_cast<uint64_t>(info.st_size) > limit) {
    error = path + ": larger than " + std::to_string(limit) + " bytes";
    return std::nullopt;
  }
  std::string bytes;
  bytes.reserve(static_cast<size_t>(info.st_size));
  char piece[65536];
  for (;;) {
    const ssize_t got = ::read(file.Get(), piece, sizeof piece);
    if (got < 0) {
      // A signal interrupted the read before any data arrived, so it is tried again.
      if (errno == EINTR) continue;
      error = Reason(path, errno);
      return std::nullopt;
    }
    if (got == 0) break;
    // Checked again because the file may have grown since fstat. A file of exactly limit bytes is
    // accepted.
    if (bytes.size() + static_cast<size_t>(got) > limit) {
      error = path + ": larger than " + std::to_string(limit) + " bytes";
      return std::nullopt;
    }
    bytes.append(piece, static_cast<size_t>(got));
  }
  return bytes;
}

}  // namespace engine
