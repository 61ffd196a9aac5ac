/*
 * Reads regular files through a raw descriptor that each object owns from construction to
 * destruction. The buffer form of Read does the actual reading, and the vector form, ReadToEnd and
 * ReadAll build on it. All reads share the descriptor's position, so each continues where the last
 * one ended.
 */
#include "assets/ReadOnlyFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/IOError.h"

namespace BrimelFrame::ABFrame {
namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
  throw engine::IOError("\"" + path + "\": " + reason);
}

}  // namespace

ReadOnlyFile::ReadOnlyFile(const std::string& path) : path_(path) {
  // Non-blocking so that opening a pipe does not wait for a writer; regular files ignore the flag.
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd_ < 0) Fail(path_, std::strerror(errno));
  struct stat info {};
  if (::fstat(fd_, &info) != 0) {
    // Saved first, because close may overwrite errno. The descriptor is closed by hand since a
    // constructor that throws never runs its destructor.
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    Fail(path_, std::strerror(error));
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    Fail(path_, S_ISDIR(info.st_mode) ? "is a folder, not a file" : "is not a regular file");
  }
  size_ = static_cast<uint64_t>(info.st_size);
  ::posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
}

ReadOnlyFile::~ReadOnlyFile() {
  if (fd_ >= 0) ::close(fd_);
}

size_t ReadOnlyFile::Read(uint8_t* buffer, size_t capacity) {
  size_t filled = 0;
  // A single read may return less than asked before the end of the file, so only a result of 0
  // counts as the end.
  while (filled < capacity) {
    const ssize_t got = ::read(fd_, buffer + filled, capacity - filled);
    if (got < 0) {
      if (errno == EINTR) continue;
      Fail(path_, std::strerror(errno));
    }
    if (got == 0) break;
    filled += static_cast<size_t>(got);
  }
  return filled;
}

std::vector<uint8_t> ReadOnlyFile::Read(size_t count) {
  std::vector<uint8_t> bytes(count);
  bytes.resize(Read(bytes.data(), bytes.size()));
  return bytes;
}

std::vector<uint8_t> ReadOnlyFile::ReadToEnd() {
  std::vector<uint8_t> bytes;
  const off_t position = ::lseek(fd_, 0, SEEK_CUR);
  // The size known at open is a hint; a file that grew meanwhile is still read to its end.
  const uint64_t expected = position >= 0 && static_cast<uint64_t>(position) < size_ ? size_ - position : 0;
  // The extra byte lets the end show without growing: with 100 bytes left, the buffer holds 101,
  // Read returns 100 and the loop below is skipped. A full buffer means there may be more, so it
  // doubles.
  bytes.resize(static_cast<size_t>(expected) + 1);
  size_t filled = Read(bytes.data(), bytes.size());
  while (filled == bytes.size()) {
    bytes.resize(bytes.size() * 2);
    filled += Read(bytes.data() + filled, bytes.size() - filled);
  }
  bytes.resize(filled);
  return bytes;
}

std::vector<uint8_t> ReadOnlyFile::ReadAll(const std::string& path) { return ReadOnlyFile(path).ReadToEnd(); }

}  // namespace BrimelFrame::ABFrame
