/*
 * Copies bytes into a kernel memory file and seals it before the constructor returns. The object
 * owns the descriptor and closes it on destruction, unless KeepOpen has given it up.
 */
#include "runtime/hotrt/SealedMemoryFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "runtime/hotrt/HotModuleError.h"

namespace runtime::hotrt {
namespace {

[[noreturn]] void Fail(const char* step) {
  throw HotModuleError(HotRefusal::LoadFailed, std::string("cannot load the module: ") + step + ": " + std::strerror(errno));
}

}  // namespace

SealedMemoryFile::SealedMemoryFile(const std::string& name, std::span<const uint8_t> bytes) {
  // Without MFD_ALLOW_SEALING the later request for seals would be refused.
  fd_ = ::memfd_create(name.c_str(), MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (fd_ < 0) Fail("memfd_create");
  try {
    size_t written = 0;
    while (written < bytes.size()) {
      const ssize_t put = ::write(fd_, bytes.data() + written, bytes.size() - written);
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) Fail("write");
      written += static_cast<size_t>(put);
    }
    // Sealing must follow the last write, since F_SEAL_WRITE blocks further ones.
    if (::fcntl(fd_, F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL) != 0) Fail("seal");
  } catch (...) {
    ::close(fd_);
    // The destructor does not run after a throwing constructor, hence the close above.
    throw;
  }
}

bool SealedMemoryFile::Available() {
  const int fd = ::memfd_create("probe", MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

SealedMemoryFile::~SealedMemoryFile() {
  // After KeepOpen the number is -1 and the descriptor stays open.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace runtime::hotrt
