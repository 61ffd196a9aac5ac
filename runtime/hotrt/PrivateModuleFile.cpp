/*
 * Writes a module's bytes to a fresh file in a private folder and keeps the path for the loader.
 * The constructor checks the folder, creates the file, writes, syncs and compares it; the
 * destructor removes its name.
 */
#include "runtime/hotrt/PrivateModuleFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "runtime/hotrt/HotModuleError.h"

namespace runtime::hotrt {
namespace {

[[noreturn]] void Fail(const std::string& step, int error = errno) {
  throw HotModuleError(HotRefusal::LoadFailed, "cannot load the module: " + step + ": " + std::strerror(error));
}

// An existing folder passes the mkdir step but must still pass the tests below.
void CheckFolder(const std::string& folder) {
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) Fail("mkdir " + folder);
  struct stat info {};
  // lstat does not follow a symbolic link, so a link to a folder fails the directory test.
  if (::lstat(folder.c_str(), &info) != 0) Fail("stat " + folder);
  if (!S_ISDIR(info.st_mode)) Fail("folder " + folder, ENOTDIR);
  // No group or other bit may be set: 0750 & 077 leaves 050 and is refused, 0700 & 077 leaves 0.
  if (info.st_uid != ::geteuid() || (info.st_mode & 077) != 0) Fail("folder " + folder + " is open to others", EPERM);
}

}  // namespace

PrivateModuleFile::PrivateModuleFile(const std::string& folder, const std::string& name, std::span<const uint8_t> bytes) {
  CheckFolder(folder);
  static std::atomic<uint64_t> counter{0};
  int fd = -1;
  // The counter moves on at each attempt, so a name left by an earlier process with the same id is
  // stepped over. Name "shop", process 812 and count 3 give "shop.812.3.so". Errors other than
  // EEXIST end the loop at once.
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    path_ = folder + "/" + name + "." + std::to_string(::getpid()) + "." + std::to_string(counter.fetch_add(1)) + ".so";
    fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) Fail("create " + path_);
  }
  if (fd < 0) Fail("create " + path_, EEXIST);
  try {
    size_t written = 0;
    while (written < bytes.size()) {
      const ssize_t put = ::write(fd, bytes.data() + written, bytes.size() - written);
      if (put < 0 && errno == EINTR) continue;
      // A write of zero bytes counts as failure too, or the loop would never end.
      if (put <= 0) Fail("write");
      written += static_cast<size_t>(put);
    }
    if (::fsync(fd) != 0 || ::fchmod(fd, 0500) != 0) Fail("fsync");
    // mmap refuses a length of zero, so an empty file skips the comparison.
    if (!bytes.empty()) {
      void* mapped = ::mmap(nullptr, bytes.size(), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
      if (mapped == MAP_FAILED) Fail("mmap");
      const bool same = std::memcmp(mapped, bytes.data(), bytes.size()) == 0;
      ::munmap(mapped, bytes.size());
      if (!same) Fail("read-back comparison", EIO);
    }
    ::close(fd);
  } catch (...) {
    ::close(fd);
    ::unlink(path_.c_str());
    // The destructor does not run when a constructor throws, so the descriptor and the file are
    // cleaned up here.
    throw;
  }
}

PrivateModuleFile::~PrivateModuleFile() { ::unlink(path_.c_str()); }

}  // namespace runtime::hotrt
