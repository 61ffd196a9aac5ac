/*
 * Turns a boxed value into text by the exact type it holds. Built-in types are tried first and go
 * to AppendText, then the registry is asked, and the type's name is the last resort. An empty box
 * adds nothing.
 */
#include "support/lang/ToText.h"

#include <cxxabi.h>

#include <cstdlib>

namespace support::lang {

namespace {

// Writes a boxed value of type T; false when the box holds something else.
template <class T>
bool TryAppend(std::string& out, const Box& box, const std::type_info& held, std::string_view format) {
  // The match is exact, without conversions, so a boxed long is not taken by the int test. It also
  // guarantees that the any_cast below gives a non-null pointer.
  if (held != typeid(T)) return false;
  AppendText(out, *std::any_cast<T>(&box), format);
  return true;
}

}  // namespace

void AppendBoxText(std::string& out, const Box& box, std::string_view format) {
  if (!box.has_value()) return;
  const std::type_info& held = box.type();
  // The common log arguments first.
  if (TryAppend<std::string>(out, box, held, format) || TryAppend<int>(out, box, held, format) ||
      TryAppend<float>(out, box, held, format) || TryAppend<double>(out, box, held, format) ||
      TryAppend<bool>(out, box, held, format) || TryAppend<long>(out, box, held, format) ||
      TryAppend<long long>(out, box, held, format) || TryAppend<unsigned>(out, box, held, format) ||
      TryAppend<unsigned long>(out, box, held, format) || TryAppend<unsigned long long>(out, box, held, format) ||
      TryAppend<short>(out, box, held, format) || TryAppend<unsigned short>(out, box, held, format) ||
      TryAppend<signed char>(out, box, held, format) || TryAppend<unsigned char>(out, box, held, format) ||
      TryAppend<char>(out, box, held, format) || TryAppend<char8_t>(out, box, held, format) ||
      TryAppend<char16_t>(out, box, held, format) || TryAppend<char32_t>(out, box, held, format) ||
      TryAppend<const char*>(out, box, held, format) || TryAppend<char*>(out, box, held, format) ||
      TryAppend<std::string_view>(out, box, held, format) || TryAppend<long double>(out, box, held, format) ||
      TryAppend<std::nullptr_t>(out, box, held, format)) {
    return;
  }
  // Built-in types have returned by now, so registering a writer for int, say, does not change its
  // boxed text. Holding the shared pointer keeps the writer alive during the call, although the
  // table's lock is already released.
  if (const std::shared_ptr<const TextRegistry::Entry> entry = TextRegistry::Find(std::type_index(held));
      entry && entry->boxed) {
    entry->boxed(out, box, format);
    return;
  }
  out += TypeDisplayName(held);
}

std::string TypeDisplayName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  // A failed demangling falls back to the raw type name. The text is copied here because the
  // buffer, which the caller must free, is released on the next line.
  std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
  std::free(demangled);
  std::string dotted;
  dotted.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      dotted += '.';
      // Skips the second colon, so "a::b" becomes "a.b"; a single colon is kept.
      ++i;
    } else {
      dotted += name[i];
    }
  }
  return dotted;
}

}  // namespace support::lang
