#pragma once
// The managed runtime's default text of a value, culture-invariant: "True"/"False"; null as empty;
// integers in decimal; float with up to 7 significant digits and double with up to 15, exponent form
// ("1E+07") only where the general form switches to it; "NaN", "Infinity", "-Infinity"; texts as they
// are. A format ("D2", "F2", "0.00") applies to numbers and to registered types that take one; other
// values ignore it, as the runtime does. Boxed values dispatch on the type they hold.

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "support/lang/Box.h"
#include "support/lang/NumberFormatter.h"
#include "support/lang/TextRegistry.h"
#include "support/lang/Utf8.h"

namespace support::lang {

void AppendBoxText(std::string& out, const Box& box, std::string_view format = {});

// The fallback text of an unknown type: its full name, as the runtime writes an object without a text
// form of its own ("BrimelFrame.UIManager").
std::string TypeDisplayName(const std::type_info& type);

namespace detail {

template <class T>
struct IsSmartPointer : std::false_type {};
template <class T>
struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};
template <class T, class D>
struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
concept HasToString = requires(const T& value) {
  { value.ToString() } -> std::convertible_to<std::string>;
};

template <class T>
bool AppendRegistered(std::string& out, const T& value, std::string_view format) {
  const std::shared_ptr<const TextRegistry::Entry> entry = TextRegistry::Find(std::type_index(typeid(T)));
  if (!entry || !entry->typed) return false;
  entry->typed(out, &value, format);
  return true;
}

}  // namespace detail

template <class T>
void AppendText(std::string& out, const T& value, std::string_view format = {}) {
  using V = std::remove_cv_t<T>;
  if constexpr (std::is_same_v<V, Box>) {
    AppendBoxText(out, value, format);
  } else if constexpr (std::is_same_v<V, std::nullptr_t>) {
  } else if constexpr (std::is_same_v<V, bool>) {
    out += value ? "True" : "False";
  } else if constexpr (std::is_same_v<V, char>) {
    out += value;
  } else if constexpr (std::is_same_v<V, char8_t>) {
    out += static_cast<char>(value);
  } else if constexpr (std::is_same_v<V, char16_t> || std::is_same_v<V, char32_t> || std::is_same_v<V, wchar_t>) {
    AppendUtf8(out, static_cast<char32_t>(value));
  } else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>) {
    NumberFormatter::AppendSigned(out, value, static_cast<int>(sizeof(V) * 8), format);
  } else if constexpr (std::is_integral_v<V>) {
    NumberFormatter::AppendUnsigned(out, value, static_cast<int>(sizeof(V) * 8), format);
  } else if constexpr (std::is_same_v<V, float>) {
    NumberFormatter::AppendSingle(out, value, format);
  } else if constexpr (std::is_floating_point_v<V>) {
    NumberFormatter::AppendDouble(out, static_cast<double>(value), format);
  } else if constexpr (std::is_array_v<V> && std::is_same_v<std::remove_cv_t<std::remove_extent_t<V>>, char>) {
    out.append(value, strnlen(value, std::extent_v<V>));  // a buffer need not be terminated
  } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
    if constexpr (std::is_pointer_v<V>) {
      if (value == nullptr) return;
    }
    out += std::string_view(value);
  } else if constexpr ((std::is_pointer_v<V> && std::is_object_v<std::remove_pointer_t<V>> &&
                        !std::is_void_v<std::remove_pointer_t<V>>) ||
                       detail::IsSmartPointer<V>::value) {
    if (value == nullptr) return;  // a null reference writes nothing
    AppendText(out, *value, format);
  } else if constexpr (detail::IsOptional<V>::value) {
    if (value) AppendText(out, *value, format);
  } else if constexpr (std::is_enum_v<V>) {
    if (detail::AppendRegistered(out, value, format)) return;
    using U = std::underlying_type_t<V>;
    AppendText(out, static_cast<U>(value), format);
  } else {
    if (detail::AppendRegistered(out, value, format)) return;
    if constexpr (detail::HasToString<V>) {
      out += value.ToString();
    } else {
      out += TypeDisplayName(typeid(V));
    }
  }
}

template <class T>
std::string ToText(const T& value) {
  std::string out;
  AppendText(out, value);
  return out;
}

template <class T>
std::string ToText(const T& value, std::string_view format) {
  std::string out;
  AppendText(out, value, format);
  return out;
}

}  // namespace support::lang
