#pragma once
// Whole-file text reads and writes. A write goes to a temporary file in the same folder, is synced
// and renamed into place, so a crash leaves the old file or the new one, never half of one.
// Failures raise TextFileError with the path and the system's reason.

#include "engine/core/IOError.h"
#include <string>
#include <string_view>

namespace BrimelFrame::Tool {

using TextFileError = engine::IOError;

class TextFile {
 public:
  static bool Exists(const std::string& path);
  static std::string ReadAllText(const std::string& path);
  static void WriteAllText(const std::string& path, std::string_view text);
};

}  // namespace BrimelFrame::Tool
