#pragma once
// A reusable text builder: SetStrs replaces the whole content with the given texts joined. Asset
// paths are built this way without a new string for each fragment.

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace BrimelFrame::Tool {

// A text that may be null; null appends nothing.
using JoinText = std::optional<std::string_view>;

class MyStringBuilder {
 public:
  std::string Builder;

  template <class... Texts>
  void SetStrs(const Texts&... appendStr) {
    Builder.clear();
    (Append(appendStr), ...);
  }

  // The list form, for callers that gather their texts first.
  void SetStrsList(std::initializer_list<JoinText> appendStr) {
    Builder.clear();
    for (const JoinText& text : appendStr) Append(text);
  }

  const std::string& ToString() const { return Builder; }

 private:
  void Append(const char* text) {
    if (text != nullptr) Builder += text;
  }
  void Append(std::string_view text) { Builder += text; }
  void Append(const std::string& text) { Builder += text; }
  void Append(const JoinText& text) {
    if (text) Builder += *text;
  }
  void Append(const std::optional<std::string>& text) {
    if (text) Builder += *text;
  }
  void Append(std::nullptr_t) {}
};

}  // namespace BrimelFrame::Tool
