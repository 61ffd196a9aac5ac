/*
 * Writes the bytes to a fresh temporary file beside the target, syncs it, renames it over the
 * target and then syncs the folder. The order matters, since the rename may only publish content
 * that is already on disk. A failure before or at the rename removes the temporary file and
 * raises.
 */
#include "assets/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "assets/IOError.h"

namespace BrimelFrame::ABFrame {
namespace {

// Takes the error as an argument so that errno is read before building the message can change it.
[[noreturn]] void Fail(const std::string& path, const std::string& step, int error) {
  throw IOError("\"" + path + "\": " + step + ": " + std::strerror(error));
}

// Stays in the target's folder because a rename cannot cross file systems. The process id
// separates processes and the counter separates threads: "data/a.bin" may become
// "data/.a.bin.tmp-4711-0".
std::string TemporaryName(const std::string& path) {
  static std::atomic<uint64_t> counter{0};
  const std::filesystem::path target(path);
  const std::string name = "." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                           std::to_string(counter.fetch_add(1));
  return (target.parent_path() / name).string();
}

void WriteAllBytes(int fd, std::span<const uint8_t> bytes, const std::string& temporary) {
  size_t written = 0;
  while (written < bytes.size()) {
    // A write may take fewer bytes than offered, so the loop goes on from the count reached.
    const ssize_t put = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (put < 0) {
      if (errno == EINTR) continue;
      Fail(temporary, "write", errno);
    }
    written += static_cast<size_t>(put);
  }
}

// The rename is durable only once the folder entry is on disk too.
void SyncParentFolder(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Not raised: the new content already stands under the name, and an error would tell the caller
  // that the target is untouched.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void AtomicFile::Write(const std::string& path, std::span<const uint8_t> bytes) {
  if (path.empty()) throw IOError("\"\": empty file path");
  struct stat existing {};
  const bool hasExisting = ::stat(path.c_str(), &existing) == 0;
  if (hasExisting && S_ISDIR(existing.st_mode)) throw IOError("\"" + path + "\": is a folder, not a file");

  std::string temporary;
  int fd = -1;
  // O_EXCL refuses a name that is already there, such as a leftover file; each attempt draws a new
  // counter value.
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temporary = TemporaryName(path);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) Fail(path, "create temporary file", errno);
  }
  if (fd < 0) Fail(path, "create temporary file", EEXIST);

  try {
    // The mode given to open is narrowed by the umask, so the old permission bits are set
    // explicitly.
    if (hasExisting && ::fchmod(fd, existing.st_mode & 07777) != 0) Fail(temporary, "chmod", errno);
    WriteAllBytes(fd, bytes, temporary);
    if (::fsync(fd) != 0) Fail(temporary, "fsync", errno);
    const int closed = ::close(fd);
    // Cleared before the check, so the handler below cannot close the same number twice.
    fd = -1;
    if (closed != 0) Fail(temporary, "close", errno);
    if (::rename(temporary.c_str(), path.c_str()) != 0) Fail(path, "rename", errno);
  } catch (...) {
    if (fd >= 0) ::close(fd);
    ::unlink(temporary.c_str());
    throw;
  }
  SyncParentFolder(path);
}

void AtomicFile::Write(const std::string& path, std::string_view text) {
  Write(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace BrimelFrame::ABFrame
