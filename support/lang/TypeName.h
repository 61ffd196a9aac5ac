#pragma once
// The simple name of a type, as the managed Type.Name gives it: no namespace and no enclosing class
// (BrimelFrame::UIManager is "UIManager"), a template as its name, a backquote and its argument count
// ("Pool`1"), the runtime's own names for the built-in numbers. Computed at compile time from the
// compiler's function signature; used for the object names of singletons.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace support::lang {

namespace detail {

template <class T>
constexpr std::string_view Signature() {
  return __PRETTY_FUNCTION__;
}

// The type's spelling inside the signature "... [with T = ns::Name<Args>; ...]" (gcc) or "[T = ...]".
template <class T>
constexpr std::string_view FullTypeName() {
  constexpr std::string_view signature = Signature<T>();
  constexpr std::string_view marker = "T = ";
  constexpr std::size_t start = signature.find(marker) + marker.size();
  std::size_t end = start;
  int depth = 0;
  for (; end < signature.size(); ++end) {
    const char c = signature[end];
    if (c == '<' || c == '(' || c == '[') ++depth;
    if (c == '>' || c == ')') --depth;
    if (c == ']') {
      if (depth == 0) break;
      --depth;
    }
    if (c == ';' && depth == 0) break;
  }
  return signature.substr(start, end - start);
}

struct SimpleName {
  std::string_view name;  // without namespaces and template arguments
  int templateArguments = 0;
};

constexpr SimpleName Simplify(std::string_view full) {
  // The last "::" outside brackets starts the simple name; the first "<" outside brackets ends it.
  std::size_t start = 0;
  int depth = 0;
  for (std::size_t i = 0; i + 1 < full.size(); ++i) {
    const char c = full[i];
    if (c == '<' || c == '(') ++depth;
    if (c == '>' || c == ')') --depth;
    if (depth == 0 && c == ':' && full[i + 1] == ':') start = i + 2;
  }
  std::string_view rest = full.substr(start);
  SimpleName result;
  const std::size_t open = rest.find('<');
  if (open == std::string_view::npos) {
    result.name = rest;
    return result;
  }
  result.name = rest.substr(0, open);
  depth = 0;
  result.templateArguments = 1;
  for (std::size_t i = open + 1; i < rest.size(); ++i) {
    const char c = rest[i];
    if (c == '<' || c == '(') ++depth;
    if (c == '>' || c == ')') {
      if (depth == 0) break;
      --depth;
    }
    if (c == ',' && depth == 0) ++result.templateArguments;
  }
  return result;
}

template <class T>
constexpr std::string_view BuiltinName() {
  if constexpr (std::is_same_v<T, bool>) return "Boolean";
  else if constexpr (std::is_same_v<T, char> || std::is_same_v<T, char16_t>) return "Char";
  else if constexpr (std::is_same_v<T, signed char>) return "SByte";
  else if constexpr (std::is_same_v<T, unsigned char>) return "Byte";
  else if constexpr (std::is_same_v<T, std::int16_t>) return "Int16";
  else if constexpr (std::is_same_v<T, std::uint16_t>) return "UInt16";
  else if constexpr (std::is_same_v<T, std::int32_t>) return "Int32";
  else if constexpr (std::is_same_v<T, std::uint32_t>) return "UInt32";
  else if constexpr (std::is_same_v<T, long> || std::is_same_v<T, long long>) return "Int64";
  else if constexpr (std::is_same_v<T, unsigned long> || std::is_same_v<T, unsigned long long>) return "UInt64";
  else if constexpr (std::is_same_v<T, float>) return "Single";
  else if constexpr (std::is_same_v<T, double>) return "Double";
  else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) return "String";
  else if constexpr (std::is_same_v<T, void>) return "Void";
  else return {};
}

template <class T>
struct TypeNameStorage {
  static constexpr SimpleName simple = Simplify(FullTypeName<T>());
  static constexpr std::size_t kSize = simple.name.size() + (simple.templateArguments > 0 ? 4 : 0);

  static constexpr std::array<char, kSize + 1> Build() {
    std::array<char, kSize + 1> text{};
    std::size_t length = 0;
    for (char c : simple.name) text[length++] = c;
    if (simple.templateArguments > 0) {
      text[length++] = '`';
      int count = simple.templateArguments;
      char digits[3] = {};
      int n = 0;
      do {
        digits[n++] = static_cast<char>('0' + count % 10);
        count /= 10;
      } while (count > 0 && n < 3);
      while (n > 0) text[length++] = digits[--n];
    }
    return text;
  }

  static constexpr std::array<char, kSize + 1> text = Build();
  static constexpr std::string_view value{text.data(), std::string_view(text.data()).size()};
};

}  // namespace detail

template <class T>
constexpr std::string_view TypeName() {
  using V = std::remove_cvref_t<T>;
  if constexpr (!detail::BuiltinName<V>().empty()) {
    return detail::BuiltinName<V>();
  } else {
    return detail::TypeNameStorage<V>::value;
  }
}

}  // namespace support::lang
