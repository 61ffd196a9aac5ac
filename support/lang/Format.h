#pragma once
// The managed composite format: "{index[,alignment][:format]}" items with "{{" and "}}" for braces.
// Alignment pads with blanks to the left (positive) or right (negative); the format goes to the
// argument's own text form ("{0:D2}" of -5 gives "-05"). A malformed format or an index beyond the
// arguments raises FormatError. Every quoted log or user text goes through here.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/lang/Box.h"
#include "support/lang/Exceptions.h"
#include "support/lang/ToText.h"

namespace support::lang {

// One argument seen through its text form, without copying or boxing it. It refers to the value,
// so it lives only for the call it is made for.
class FormatArg {
 public:
  template <class T>
  explicit FormatArg(const T& value) : value_(&value), write_(&Write<T>) {}

  void AppendTo(std::string& out, std::string_view format) const { write_(out, value_, format); }

 private:
  template <class T>
  static void Write(std::string& out, const void* value, std::string_view format) {
    AppendText(out, *static_cast<const T*>(value), format);
  }

  const void* value_ = nullptr;
  void (*write_)(std::string&, const void*, std::string_view) = nullptr;
};

void AppendFormatArgs(std::string& out, std::string_view format, std::span<const FormatArg> args);

// The boxed argument list of the runtime's params form.
void AppendFormat(std::string& out, std::string_view format, const std::vector<Box>& args);
std::string Format(std::string_view format, const std::vector<Box>& args);

template <class... Args>
void AppendFormat(std::string& out, std::string_view format, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    AppendFormatArgs(out, format, {});
  } else {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    AppendFormatArgs(out, format, list);
  }
}

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  std::string out;
  AppendFormat(out, format, args...);
  return out;
}

}  // namespace support::lang
