#pragma once
// The managed "object": any value, boxed. The empty any is null. Unboxing is exact, as in the runtime:
// a boxed int does not unbox as a long; a mismatch gives null or nullopt instead of raising.

#include <any>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace support::lang {

using Box = std::any;
using BoxList = std::vector<Box>;

namespace detail {
// Registers the integer text of a boxed enum type unless a text form is registered already.
void EnsureEnumText(const std::type_info& type, bool isSigned, int bits, std::int64_t (*valueOf)(const Box&));

template <class E>
std::int64_t BoxedEnumValue(const Box& box) {
  // Unsigned 64-bit values wrap here and are read back as unsigned by the writer.
  return static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(*std::any_cast<E>(&box)));
}
}  // namespace detail

inline bool IsNull(const Box& box) { return !box.has_value() || box.type() == typeid(std::nullptr_t); }

// Boxes a value. Texts are stored as std::string (so a box never points at a caller's buffer); a null
// text pointer or nullptr gives null; a Box is passed through.
template <class T>
Box ToBox(T&& value) {
  using V = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<V, Box>) {
    return Box(std::forward<T>(value));
  } else if constexpr (std::is_same_v<V, std::nullptr_t>) {
    return Box();
  } else if constexpr (std::is_same_v<std::decay_t<T>, const char*> || std::is_same_v<std::decay_t<T>, char*>) {
    if constexpr (std::is_array_v<V>) {
      return Box(std::string(value, strnlen(value, std::extent_v<V>)));
    } else {
      if (value == nullptr) return Box();
      return Box(std::string(value));
    }
  } else if constexpr (std::is_same_v<V, std::string_view>) {
    return Box(std::string(value));
  } else {
    if constexpr (std::is_enum_v<V>) {
      // Boxed enums get their integer text unless an upper layer registered names.
      using U = std::underlying_type_t<V>;
      static const bool registered =
          (detail::EnsureEnumText(typeid(V), std::is_signed_v<U>, static_cast<int>(sizeof(U) * 8), &detail::BoxedEnumValue<V>),
           true);
      (void)registered;
    }
    return Box(std::forward<T>(value));
  }
}

template <class... Ts>
BoxList MakeBoxList(Ts&&... values) {
  BoxList list;
  list.reserve(sizeof...(Ts));
  (list.push_back(ToBox(std::forward<Ts>(values))), ...);
  return list;
}

// The boxed value when the box holds exactly a T, else null.
template <class T>
const T* BoxCast(const Box& box) {
  return std::any_cast<T>(&box);
}

template <class T>
T* BoxCast(Box& box) {
  return std::any_cast<T>(&box);
}

template <class T>
std::optional<T> Unbox(const Box& box) {
  if (const T* value = std::any_cast<T>(&box)) return *value;
  return std::nullopt;
}

template <class T>
T UnboxOr(const Box& box, T fallback) {
  if (const T* value = std::any_cast<T>(&box)) return *value;
  return fallback;
}

}  // namespace support::lang
