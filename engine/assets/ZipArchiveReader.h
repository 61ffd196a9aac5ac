#pragma once
// Reads every file of a zip archive held in memory (libzip). The bytes are untrusted: the archive
// is checked for consistency, declared sizes are held to limits before anything is allocated,
// each entry is read in pieces of 64 KB and must give exactly its declared size with a good CRC,
// and names that would leave a folder are not handed out. It touches no engine state: any thread
// may read an archive.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ZipEntry {
  std::string name;
  std::string bytes;
};

struct ZipLimits {
  uint64_t maxEntries = 100000;
  uint64_t maxEntrySize = uint64_t{256} << 20;
  uint64_t maxTotalSize = uint64_t{1} << 30;
};

struct ZipContents {
  // File entries in archive order; folder entries ("a/") are left out.
  std::vector<ZipEntry> entries;
  // Entries whose names failed IsSafeEntryName, left out of entries.
  std::vector<std::string> rejectedNames;
};

class ZipArchiveReader {
 public:
  // nullopt with error set when the archive is damaged, too large, encrypted or holds one name
  // twice.
  static std::optional<ZipContents> ReadAll(std::string_view archive, std::string& error, const ZipLimits& limits = {});
};

}  // namespace engine
