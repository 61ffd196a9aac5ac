/*
 * Chooses at compile time, for each C++ type, the value kind and the conversions to and from
 * HotValue. From expects a value that already fits the kind, since std::get throws
 * std::bad_variant_access on another alternative. The reference kinds test for null before that,
 * because null is a separate alternative.
 */
#pragma once
// Maps C++ parameter and result types of hot-update methods to value kinds and back, so that a
// module registers plain member functions: void InitLoadingPanel(HotBytes), float Progress().

#include <memory>
#include <string>
#include <type_traits>

#include "runtime/hotrt/HotValue.h"

namespace runtime::hotrt {

// Declared without a definition, so using a type that has no specialization, such as int16_t,
// fails to compile.
template <class T, class Enable = void>
struct HotValueTraits;

// Shared by the kinds that have no null form; here a null value makes std::get throw.
template <class T, HotValueKind K>
struct PlainHotValue {
  static constexpr HotValueKind kKind = K;
  static T From(const HotValue& value) { return std::get<T>(value); }
  static HotValue To(T value) { return HotValue(std::move(value)); }
};

template <> struct HotValueTraits<bool> : PlainHotValue<bool, HotValueKind::Bool> {};
template <> struct HotValueTraits<int32_t> : PlainHotValue<int32_t, HotValueKind::Int32> {};
template <> struct HotValueTraits<int64_t> : PlainHotValue<int64_t, HotValueKind::Int64> {};
template <> struct HotValueTraits<float> : PlainHotValue<float, HotValueKind::Float> {};
template <> struct HotValueTraits<double> : PlainHotValue<double, HotValueKind::Double> {};

// Reference kinds read null as their empty value.
template <>
struct HotValueTraits<std::string> {
  static constexpr HotValueKind kKind = HotValueKind::Text;
  static std::string From(const HotValue& value) {
    return std::holds_alternative<std::monostate>(value) ? std::string() : std::get<std::string>(value);
  }
  static HotValue To(std::string value) { return HotValue(std::move(value)); }
};

template <>
struct HotValueTraits<HotBytes> {
  static constexpr HotValueKind kKind = HotValueKind::Bytes;
  static HotBytes From(const HotValue& value) {
    return std::holds_alternative<std::monostate>(value) ? HotBytes() : std::get<HotBytes>(value);
  }
  static HotValue To(HotBytes value) { return HotValue(std::move(value)); }
};

// Covers handles to engine::Object and classes derived from it; the enable_if keeps other Ref
// types unmatched.
template <class U>
struct HotValueTraits<engine::Ref<U>, std::enable_if_t<std::is_base_of_v<engine::Object, U>>> {
  static constexpr HotValueKind kKind = HotValueKind::EngineObject;
  // An object of another engine type reads as an empty handle.
  static engine::Ref<U> From(const HotValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return {};
    return std::get<EngineObjectRef>(value).template Cast<U>();
  }
  // Widens to the base handle, the only engine handle the variant holds.
  static HotValue To(engine::Ref<U> value) { return HotValue(EngineObjectRef(std::move(value))); }
};

template <class U>
struct HotValueTraits<std::shared_ptr<U>, std::enable_if_t<std::is_base_of_v<HotObject, U>>> {
  static constexpr HotValueKind kKind = HotValueKind::HotObject;
  static std::shared_ptr<U> From(const HotValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return {};
    // An object of an unrelated class gives an empty pointer rather than an exception. A
    // successful cast shares ownership with the value.
    return std::dynamic_pointer_cast<U>(std::get<HotObjectPtr>(value));
  }
  // An empty pointer is stored as a HotObject holding null, not as the Null kind, so a null result
  // still reports HotObject.
  static HotValue To(std::shared_ptr<U> value) { return HotValue(HotObjectPtr(std::move(value))); }
};

// Strips const and references, so a parameter declared const std::string& uses the std::string
// traits.
template <class T>
using HotTraitsOf = HotValueTraits<std::remove_cvref_t<T>>;

template <class R>
constexpr HotValueKind HotResultKind() {
  // void has no traits, so it must be handled before HotTraitsOf is named; if constexpr discards
  // the other branch.
  if constexpr (std::is_void_v<R>) {
    return HotValueKind::Null;
  } else {
    return HotTraitsOf<R>::kKind;
  }
}

}  // namespace runtime::hotrt
