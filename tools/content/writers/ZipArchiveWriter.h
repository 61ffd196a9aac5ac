#pragma once
// Writes a zip archive in memory (libzip) that depends only on its entries: names sorted, deflate
// level 6, every entry dated 2000-01-01 00:00 with the same attributes, so equal input gives
// byte-identical archives.

#include <map>
#include <string>

namespace engine {

class ZipArchiveWriter {
 public:
  // ArgumentError for a name that fails IsSafeEntryName or is added twice.
  void Add(std::string name, std::string bytes);
  bool Contains(const std::string& name) const { return entries_.count(name) != 0; }

  // InvalidOperationError when libzip fails.
  std::string Write() const;

 private:
  std::map<std::string, std::string> entries_;
};

}  // namespace engine
