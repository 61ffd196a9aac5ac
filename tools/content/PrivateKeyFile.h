#pragma once
// Writes a private key file readable by its owner only (0600 from the moment it exists), through
// a temporary file that is synced and renamed into place, so a crash never leaves half a key.

#include <string>
#include <string_view>

namespace vostre::content {

class PrivateKeyFile {
 public:
  PrivateKeyFile() = delete;

  // Raises engine::IOError naming the path and the failed step.
  static void Write(const std::string& path, std::string_view pem);
};

}  // namespace vostre::content
