#pragma once
// An anonymous memory file holding a copy of some bytes, sealed against every later change, and
// checked to read back exactly those bytes. Its /proc path is what the dynamic loader opens.

#include <cstdint>
#include <span>
#include <string>

namespace support::hotrt {

class SealedMemoryFile {
 public:
  // Raises HotModuleError(LoadFailed) naming the failed step.
  SealedMemoryFile(const std::string& name, std::span<const uint8_t> bytes);
  ~SealedMemoryFile();
  SealedMemoryFile(const SealedMemoryFile&) = delete;
  SealedMemoryFile& operator=(const SealedMemoryFile&) = delete;

  std::string Path() const { return "/proc/self/fd/" + std::to_string(fd_); }

 private:
  int fd_ = -1;
};

}  // namespace support::hotrt
