#pragma once
// Puts a whole content build in place at once: the files go to a fresh folder beside the target,
// and only when every one is written does that folder take the target's name. A failure leaves
// the target as it was. An existing target is replaced only when it is empty or holds nothing but
// what a content build writes, so a mistyped --out never wipes an unrelated folder.

#include <map>
#include <string>

namespace vostre::content {

class OutputFolder {
 public:
  OutputFolder() = delete;

  // Raises engine::IOError naming the file or folder that failed.
  static void Replace(const std::string& folder, const std::map<std::string, std::string>& files);
};

}  // namespace vostre::content
