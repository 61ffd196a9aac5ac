#pragma once
// Replaces a file's content so that a crash leaves either the old or the new content under the
// name, never a half-written file: the bytes go to a temporary file in the same folder, are synced,
// the temporary file is renamed over the target, and the folder is synced.

#include <cstddef>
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

  // The same replacement without waiting for the disk: a crashed process still leaves the old or the
  // new content, but a power cut may lose the new one. For files that are checked on every read and
  // fetched again when damaged (downloaded bundles against their MD5 table).
  static void WriteUnsynced(const std::string& path, std::span<const uint8_t> bytes);

  // The same as Write without raising: nullopt on success, else the system's reason ("Not a directory").
  static std::optional<std::string> TryWrite(const std::string& path, std::string_view bytes);

  // Makes a rename into the folder of path durable (for writers that stream to their own
  // temporary file).
  static void SyncFolderOf(const std::string& path);

  // Removes, below folder, the temporary files that writers in processes no longer running left
  // behind (a crash between create and rename). Returns how many it removed; a missing folder is 0.
  static size_t RemoveStaleTemporaries(const std::string& folder);

  // A fresh temporary name beside target (".<name>.tmp-<pid>-<n>"), for writers that stream to a
  // temporary file of their own; RemoveStaleTemporaries knows it.
  static std::string TemporaryPathFor(const std::string& target);

  // Whether a file name is one of those temporary names; gives the writer's process id.
  static std::optional<int64_t> TemporaryOwner(std::string_view fileName);
};

}  // namespace engine
