#pragma once
// What the content tool says when a file does not decrypt. The cipher's own text ("Padding is
// invalid and cannot be removed.") names neither the file nor the cause; the key itself is never
// shown.

#include <string>

namespace vostre::content {

inline std::string DecryptionFailure(const std::string& file) {
  return file +
         " does not decrypt: the key (--password), salt (--salt) or IV (--iv) do not match the ones it was "
         "encrypted with, or the file is damaged";
}

}  // namespace vostre::content
