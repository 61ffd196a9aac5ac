#pragma once
// Where memory files are unavailable: a copy of the module in a folder only this user can enter,
// created under a fresh name (never an existing file), read back and compared with the verified
// bytes, and unlinked once the loader has mapped it.

#include <cstdint>
#include <span>
#include <string>

namespace runtime::hotrt {

class PrivateModuleFile {
 public:
  // The folder is made 0700 when missing; an existing one must be a real folder of this user that
  // no one else can enter. Raises HotModuleError(LoadFailed) naming the failed step.
  PrivateModuleFile(const std::string& folder, const std::string& name, std::span<const uint8_t> bytes);
  ~PrivateModuleFile();
  PrivateModuleFile(const PrivateModuleFile&) = delete;
  PrivateModuleFile& operator=(const PrivateModuleFile&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace runtime::hotrt
