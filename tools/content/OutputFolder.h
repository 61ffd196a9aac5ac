#pragma once
// Puts a whole content build in place at once: the files go to a fresh staging folder beside the
// target as the build writes them, and only when every one is written and on disk does that folder
// take the target's name. A failure leaves the target as it was. An existing target is replaced
// only when it is empty or holds nothing but what a content build writes, so a mistyped --out
// never wipes an unrelated folder.
//
// The staging folder is the temporary name of the whole build, so its files are written in place,
// without a temporary file and a sync each; one sync of the file system before the swap puts them
// all on disk. The staging folders that killed builds left beside the target are removed.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/content/BuildOutput.h"

namespace vostre::content {

class OutputFolder final : public BuildOutput {
 public:
  // Checks that the target may be replaced and makes the staging folder. Every failure here and
  // below raises engine::IOError naming the file or folder that failed.
  explicit OutputFolder(const std::string& folder);
  // Removes the staging folder unless it was committed.
  ~OutputFolder() override;
  OutputFolder(const OutputFolder&) = delete;
  OutputFolder& operator=(const OutputFolder&) = delete;

  void Write(const std::string& file, std::string_view bytes) override;
  void WriteStoredArchive(const std::string& file, const std::vector<ArchiveEntry>& entries) override;

  // Syncs everything written, then swaps the staging folder in for the target.
  void Commit();

 private:
  std::filesystem::path PathOf(const std::string& file) const;

  std::filesystem::path target_;
  std::filesystem::path staging_;
  bool committed_ = false;
};

}  // namespace vostre::content
