#pragma once
// The text forms of types that the runtime pieces do not know: upper layers register them once at start
// (engine objects, vectors, enum names) and ToText, Format and boxed values use them from then on.
// Thread-safe: the loader threads may log while the main thread registers.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "support/lang/Box.h"

namespace support::lang {

class TextRegistry {
 public:
  using TypedWriter = std::function<void(std::string& out, const void* value, std::string_view format)>;
  using BoxedWriter = std::function<void(std::string& out, const Box& box, std::string_view format)>;

  struct Entry {
    TypedWriter typed;  // value points at an object of the registered type
    BoxedWriter boxed;  // box holds the registered type
  };

  // Replaces any text form registered for the type.
  static void Register(std::type_index type, Entry entry);
  // Registers only when the type has no text form yet; false when it had one.
  static bool RegisterIfAbsent(std::type_index type, Entry entry);
  static bool Unregister(std::type_index type);
  static std::shared_ptr<const Entry> Find(std::type_index type);
};

// Registers `fn` as the text form of T: either std::string(const T&) or, for types that take a format
// ("{0:F2}"), std::string(const T&, std::string_view format).
template <class T, class Fn>
void RegisterToText(Fn fn) {
  auto write = [fn = std::move(fn)](std::string& out, const T& value, std::string_view format) {
    if constexpr (std::is_invocable_v<const Fn&, const T&, std::string_view>) {
      out += fn(value, format);
    } else {
      static_assert(std::is_invocable_v<const Fn&, const T&>, "text form must take (const T&) or (const T&, format)");
      (void)format;
      out += fn(value);
    }
  };
  TextRegistry::Entry entry;
  entry.typed = [write](std::string& out, const void* value, std::string_view format) {
    write(out, *static_cast<const T*>(value), format);
  };
  entry.boxed = [write](std::string& out, const Box& box, std::string_view format) {
    if (const T* value = std::any_cast<T>(&box)) write(out, *value, format);
  };
  TextRegistry::Register(std::type_index(typeid(T)), std::move(entry));
}

}  // namespace support::lang
