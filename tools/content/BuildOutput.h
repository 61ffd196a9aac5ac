#pragma once
// Where a content build puts its files, each named by its path below the output folder ("/"
// separated). The build's workers write their bundles' files at the same time, each files of its
// own, so an output takes writes from several threads at once.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vostre::content {

class BuildOutput {
 public:
  // An archive entry and the file already written that it holds.
  struct ArchiveEntry {
    std::string name;
    std::string file;
  };

  virtual ~BuildOutput() = default;

  // One whole file; safe to call from several threads for different files.
  virtual void Write(const std::string& file, std::string_view bytes) = 0;
  // A zip archive (as ZipArchiveWriter writes it) of files already written, stored without a
  // second compression: what it holds is compressed or encrypted already. Called once the files
  // are written, from one thread.
  virtual void WriteStoredArchive(const std::string& file, const std::vector<ArchiveEntry>& entries) = 0;
};

}  // namespace vostre::content
