#pragma once
// Writes downloaded files whole. The bytes go through a temporary file that is renamed over the
// target, so a crash never leaves half a file under the name.

#include <cstdint>
#include <span>
#include <string>

namespace BrimelFrame {

class FileTool {
 public:
  FileTool() = delete;

  // Replaces the file with the bytes; the folder must exist. Raises engine::IOError.
  static void CreateFile(const std::string& path, std::span<const uint8_t> bytes);
};

}  // namespace BrimelFrame
