/*
 * Fills a hidden temporary in the target's own folder, syncs it, then renames it over the target.
 * Until that rename the target keeps what it had. A step that fails once the temporary exists
 * removes it before raising.
 */
#include "tools/content/PrivateKeyFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/AtomicFile.h"
#include "engine/core/IOError.h"

namespace vostre::content {
namespace {

[[noreturn]] void Fail(const std::string& path, const char* step) {
  throw engine::IOError("\"" + path + "\": " + step + ": " + std::strerror(errno));
}

}  // namespace

void PrivateKeyFile::Write(const std::string& path, std::string_view pem) {
  const std::filesystem::path target(path);
  // For "keys/a.pem" and process 42 this is "keys/.a.pem.tmp-42"; sharing the folder keeps the
  // rename within one file system.
  const std::string temporary =
      (target.parent_path() / ("." + target.filename().string() + ".tmp-" + std::to_string(::getpid()))).string();
  ::unlink(temporary.c_str());
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) Fail(temporary, "create temporary file");
  // Cleanup can change errno, which Fail reads for its message, so the value is put back first.
  auto failAfter = [&](const char* step) {
    const int saved = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    errno = saved;
    Fail(temporary, step);
  };
  // The mode given to open is cut by the umask; this sets exactly 0600.
  if (::fchmod(fd, 0600) != 0) failAfter("chmod");
  size_t written = 0;
  // A write may take only part of the bytes, so each round continues where the last one ended.
  while (written < pem.size()) {
    const ssize_t put = ::write(fd, pem.data() + written, pem.size() - written);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) failAfter("write");
    written += static_cast<size_t>(put);
  }
  if (::fsync(fd) != 0) failAfter("fsync");
  if (::close(fd) != 0) {
    ::unlink(temporary.c_str());
    Fail(temporary, "close");
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int saved = errno;
    ::unlink(temporary.c_str());
    errno = saved;
    Fail(path, "rename");
  }
  engine::AtomicFile::SyncFolderOf(path);
}

}  // namespace vostre::content
