#pragma once
// The pieces of a table text between separators, as the game's scripts split them: an empty text
// is one empty piece, and empty pieces between separators are kept.

#include <string_view>
#include <vector>

namespace Vostrelin {

inline std::vector<std::string_view> SplitText(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    pieces.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

}  // namespace Vostrelin
