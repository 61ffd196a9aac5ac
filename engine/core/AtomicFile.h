#pragma once
// Replaces a file's content so that a crash leaves either the old or the new content under the
// name, never a half-written file: the bytes go to a temporary file in the same folder, are synced,
// the temporary file is renamed over the target, and the folder is synced.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
 public:
  AtomicFile() = delete;

  // An existing target keeps its permission bits. Raises IOError ("\"path\": step: reason"); the
  // target is untouched then.
  static void Write(const std::string& path, std::span<const uint8_t> bytes);
  static void Write(const std::string& path, std::string_view text);

  // The same without raising: nullopt on success, else the system's reason ("Not a directory").
  static std::optional<std::string> TryWrite(const std::string& path, std::string_view bytes);

  // Makes a rename into the folder of path durable (for writers that stream to their own
  // temporary file).
  static void SyncFolderOf(const std::string& path);
};

}  // namespace engine
