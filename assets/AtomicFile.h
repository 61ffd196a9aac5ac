#pragma once
// Replaces a file's content so that a crash leaves either the old or the new content under the
// name, never a half-written file: the bytes go to a temporary file in the same folder, are synced,
// and the temporary file is renamed over the target.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace BrimelFrame::ABFrame {

class AtomicFile {
 public:
  AtomicFile() = delete;

  // An existing target keeps its permission bits. Raises IOError; the target is untouched then.
  static void Write(const std::string& path, std::span<const uint8_t> bytes);
  static void Write(const std::string& path, std::string_view text);
};

}  // namespace BrimelFrame::ABFrame
