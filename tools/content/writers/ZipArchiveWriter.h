#pragma once
// Writes a zip archive (libzip) that depends only on its entries: names sorted, every entry dated
// 2000-01-01 00:00 with the same attributes, so equal input gives byte-identical archives. Entries
// are deflated at level 6, or stored as they are where deflating again gains nothing (bytes that
// are already compressed or encrypted). An entry's bytes are given in memory or as a file that is
// read only while the archive is written, so a large archive streams from file to file.

#include <map>
#include <string>

struct zip;  // libzip's archive

namespace engine {

class ZipArchiveWriter {
 public:
  enum class Method { Deflate, Store };

  // ArgumentError for a name that fails IsSafeEntryName or is added twice.
  void Add(std::string name, std::string bytes, Method method = Method::Deflate);
  // The bytes of the file at path, as it is when the archive is written.
  void AddFile(std::string name, std::string path, Method method = Method::Deflate);
  bool Contains(const std::string& name) const { return entries_.count(name) != 0; }

  // The archive in memory. InvalidOperationError when libzip fails.
  std::string Write() const;
  // The archive as the file at path (created or replaced); the same bytes as Write.
  // InvalidOperationError when libzip fails or a file cannot be read or written.
  void WriteTo(const std::string& path) const;

 private:
  struct Entry {
    std::string bytes;
    std::string file;  // when not empty, the entry's bytes are this file's
    Method method = Method::Deflate;
  };

  void AddEntry(std::string name, Entry entry);
  // Raises after discarding the archive when libzip refuses an entry.
  void AddEntriesTo(struct zip* archive) const;

  std::map<std::string, Entry> entries_;
};

}  // namespace engine
