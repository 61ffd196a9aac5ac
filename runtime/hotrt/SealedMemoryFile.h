#pragma once
// An anonymous memory file holding a copy of some bytes, sealed against every later change (write,
// grow, shrink and further seals), so that what the dynamic loader opens through its /proc path is
// exactly what was written. The seal is the kernel's promise; nothing is read back.

#include <cstdint>
#include <span>
#include <string>

namespace runtime::hotrt {

class SealedMemoryFile {
 public:
  // Raises HotModuleError(LoadFailed) naming the failed step.
  SealedMemoryFile(const std::string& name, std::span<const uint8_t> bytes);
  ~SealedMemoryFile();
  SealedMemoryFile(const SealedMemoryFile&) = delete;
  SealedMemoryFile& operator=(const SealedMemoryFile&) = delete;

  // False where the kernel or a sandbox refuses memory files.
  static bool Available();

  std::string Path() const { return "/proc/self/fd/" + std::to_string(fd_); }
  // Leaves the descriptor open for the rest of the process. The dynamic loader knows a loaded
  // object by the path it was opened with; a closed descriptor's number, and so its path, would
  // be reused by the next module, which the loader would then mistake for this one.
  void KeepOpen() { fd_ = -1; }

 private:
  int fd_ = -1;
};

}  // namespace runtime::hotrt
