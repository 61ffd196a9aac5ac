/*
 * Funnels the writes through WriteFile, which hands back a Failure as a value; RaiseOn turns it
 * into an IOError, while TryWrite returns just its reason. Temporary names carry the process id
 * and a counter, and TemporaryOwner parses the same form so that the stale sweep can tell whose
 * file it found. A change to the name format must be made in both functions.
 */
#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/IOError.h"
#include "support/lang/ByteView.h"

namespace engine {
namespace {

struct Failure {
  std::string path;
  const char* step;
  std::string reason;
};

// write may take fewer bytes than asked, so the loop goes on from the count so far, and a call
// interrupted by a signal is tried again. On false, errno still holds the cause for the caller.
bool WriteAllBytes(int fd, std::string_view bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t put = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    written += static_cast<size_t>(put);
  }
  return true;
}

// The rename is durable only once the folder entry is on disk too.
void SyncParentFolder(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  // A bare name such as "save.json" has no parent path and lies in the current folder.
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::optional<Failure> WriteFile(const std::string& path, std::string_view bytes, bool durable) {
  if (path.empty()) return Failure{path, "open", "empty file path"};
  struct stat existing {};
  const bool hasExisting = ::stat(path.c_str(), &existing) == 0;
  if (hasExisting && S_ISDIR(existing.st_mode)) return Failure{path, "open", "is a folder, not a file"};

  std::string temporary;
  int fd = -1;
  // O_EXCL refuses a name that already exists instead of overwriting it. Each attempt draws a new
  // counter value, and only a taken name is worth another attempt.
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temporary = AtomicFile::TemporaryPathFor(path);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return Failure{path, "create temporary file", std::strerror(errno)};
  }
  if (fd < 0) return Failure{path, "create temporary file", std::strerror(EEXIST)};

  // errno is copied first because close and unlink may change it.
  auto fail = [&](const std::string& where, const char* step) {
    Failure failure{where, step, std::strerror(errno)};
    if (fd >= 0) ::close(fd);
    ::unlink(temporary.c_str());
    return failure;
  };
  // The umask trims the mode given to open, so the old file's bits are set explicitly.
  if (hasExisting && ::fchmod(fd, existing.st_mode & 07777) != 0) return fail(temporary, "chmod");
  if (!WriteAllBytes(fd, bytes)) return fail(temporary, "write");
  // Must come before the rename, or the new name could reach the disk ahead of its content.
  if (durable && ::fsync(fd) != 0) return fail(temporary, "fsync");
  const int closed = ::close(fd);
  // Reset before the result is checked, so that fail does not close the same descriptor number
  // again.
  fd = -1;
  if (closed != 0) return fail(temporary, "close");
  if (::rename(temporary.c_str(), path.c_str()) != 0) return fail(path, "rename");
  if (durable) SyncParentFolder(path);
  return std::nullopt;
}

void RaiseOn(const std::optional<Failure>& failure) {
  if (failure) throw IOError("\"" + failure->path + "\": " + failure->step + ": " + failure->reason);
}

}  // namespace

void AtomicFile::Write(const std::string& path, std::string_view text) { RaiseOn(WriteFile(path, text, true)); }

void AtomicFile::WriteUnsynced(const std::string& path, std::span<const uint8_t> bytes) {
  RaiseOn(WriteFile(path, support::lang::AsText(bytes), false));
}

void AtomicFile::Write(const std::string& path, std::span<const uint8_t> bytes) {
  Write(path, support::lang::AsText(bytes));
}

void AtomicFile::SyncFolderOf(const std::string& path) { SyncParentFolder(path); }

// The process id separates processes and the atomic counter separates threads within one. For
// "data/a.txt" in process 42, the first name is "data/.a.txt.tmp-42-0". It stays in the target's
// folder because rename cannot cross file systems.
std::string AtomicFile::TemporaryPathFor(const std::string& target) {
  static std::atomic<uint64_t> counter{0};
  const std::filesystem::path path(target);
  const std::string name = "." + path.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                           std::to_string(counter.fetch_add(1));
  return (path.parent_path() / name).string();
}

std::optional<int64_t> AtomicFile::TemporaryOwner(std::string_view fileName) {
  constexpr std::string_view kMark = ".tmp-";
  // The last mark counts, since the target's own name may contain ".tmp-" too. At least one
  // character must stand between the leading dot and the mark.
  const size_t mark = fileName.rfind(kMark);
  if (fileName.size() < 2 || fileName.front() != '.' || mark == std::string_view::npos || mark < 2) return std::nullopt;
  const std::string_view numbers = fileName.substr(mark + kMark.size());
  const size_t dash = numbers.find('-');
  // Neither number may be empty, and at most 18 digits keep the id within int64_t. In "42-0" the
  // dash is at 2 and the id is 42.
  if (dash == 0 || dash == std::string_view::npos || dash + 1 == numbers.size() || dash > 18) return std::nullopt;
  int64_t pid = 0;
  for (size_t i = 0; i < numbers.size(); ++i) {
    const char c = numbers[i];
    if (i == dash) continue;
    if (c < '0' || c > '9') return std::nullopt;
    if (i < dash) pid = pid * 10 + (c - '0');
  }
  return pid;
}

size_t AtomicFile::RemoveStaleTemporaries(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  size_t removed = 0;
  fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
  for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const std::optional<int64_t> owner = TemporaryOwner(it->path().filename().string());
    // This process may be writing right now, so its own files stay. For the others, signal 0
    // delivers nothing and only tests for the process; a refusal for lack of permission means it
    // exists, so only ESRCH counts as gone. Ids outside the range are never passed to kill, where
    // 0 or a negative number would address process groups.
    if (!owner || *owner == ::getpid()) continue;
    // A live writer (another running copy of the program) still owns its file.
    const bool ownerGone = *owner <= 0 || *owner > INT32_MAX ||
                           (::kill(static_cast<pid_t>(*owner), 0) != 0 && errno == ESRCH);
    if (ownerGone && fs::remove(it->path(), error)) ++removed;
    error.clear();
  }
  return removed;
}

std::optional<std::string> AtomicFile::TryWrite(const std::string& path, std::string_view bytes) {
  if (auto failure = WriteFile(path, bytes, true)) return failure->reason;
  return std::nullopt;
}

}  // namespace engine
