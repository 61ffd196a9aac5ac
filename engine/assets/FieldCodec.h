#pragma once
// How one field value is read from and written to JSON. Settings records, asset descriptions and
// component fields all go through these codecs, so every reader treats odd input alike:
// - Read() either replaces the value or leaves it exactly as it was and notes why in the issues;
//   a record member that is missing keeps its value without a note.
// - Integers must be JSON integers within the type's range; enums are stored as their integers.
// - Floats are any JSON number (or "NaN", "Infinity", "-Infinity"); a double beyond float range
//   becomes an infinity rather than an undefined conversion.
// - Vectors, quaternions, colours and rects are objects of their component names; curves and
//   gradients objects of their keys. Missing components keep their values.
// - A list is replaced only when every element reads; std::optional reads JSON null as empty.
// - Any other class type is a record registered in the TypeRegistry.

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <typeindex>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Gradient.h"
#include "engine/math/Keyframe.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// One member that could not be read; path names it ("PlatformInfos[1].MEncrypted").
struct FieldIssue {
  std::string path;
  std::string message;
};
using FieldIssues = std::vector<FieldIssue>;

namespace detail {

std::string JsonKind(const Json& j);
void AddIssue(FieldIssues& issues, const std::string& path, const std::string& expected, const Json& got);
std::string MemberPath(const std::string& path, const std::string& member);
std::optional<int64_t> JsonInteger(const Json& j, int64_t min, int64_t max);
std::optional<float> JsonFloat(const Json& j);
OrderedJson FloatJson(float value);

// Records are looked up by their C++ type in the TypeRegistry (defined with it).
bool ReadRecord(std::type_index type, const Json& j, void* record, const std::string& path, FieldIssues& issues);
OrderedJson WriteRecord(std::type_index type, const void* record);
std::string RecordTypeName(std::type_index type);

}  // namespace detail

// The general case: a registered record type.
template <class T, class Enable = void>
struct FieldCodec {
  static_assert(std::is_class_v<T> && std::is_default_constructible_v<T>,
                "a field type must be a supported value type or a default-constructible registered record");
  static bool Read(const Json& j, T& value, const std::string& path, FieldIssues& issues) {
    return detail::ReadRecord(typeid(T), j, &value, path, issues);
  }
  static OrderedJson Write(const T& value) { return detail::WriteRecord(typeid(T), &value); }
  static std::string TypeName() { return detail::RecordTypeName(typeid(T)); }
};

template <>
struct FieldCodec<bool> {
  static bool Read(const Json& j, bool& value, const std::string& path, FieldIssues& issues) {
    if (!j.is_boolean()) {
      detail::AddIssue(issues, path, "a boolean", j);
      return false;
    }
    value = j.get<bool>();
    return true;
  }
  static OrderedJson Write(bool value) { return value; }
  static std::string TypeName() { return "bool"; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && sizeof(T) <= 4>> {
  static bool Read(const Json& j, T& value, const std::string& path, FieldIssues& issues) {
    auto number = detail::JsonInteger(j, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    if (!number) {
      detail::AddIssue(issues, path, TypeName(), j);
      return false;
    }
    value = static_cast<T>(*number);
    return true;
  }
  static OrderedJson Write(T value) { return value; }
  static std::string TypeName() {
    return std::string(std::is_signed_v<T> ? "int" : "uint") + std::to_string(sizeof(T) * 8);
  }
};

template <>
struct FieldCodec<int64_t> {
  static bool Read(const Json& j, int64_t& value, const std::string& path, FieldIssues& issues) {
    auto number = detail::JsonInteger(j, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
    if (!number) {
      detail::AddIssue(issues, path, TypeName(), j);
      return false;
    }
    value = *number;
    return true;
  }
  static OrderedJson Write(int64_t value) { return value; }
  static std::string TypeName() { return "int64"; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  using Underlying = std::underlying_type_t<T>;
  static bool Read(const Json& j, T& value, const std::string& path, FieldIssues& issues) {
    Underlying number{};
    if (!FieldCodec<Underlying>::Read(j, number, path, issues)) return false;
    value = static_cast<T>(number);
    return true;
  }
  static OrderedJson Write(T value) { return static_cast<Underlying>(value); }
  static std::string TypeName() { return "enum"; }
};

template <>
struct FieldCodec<float> {
  static bool Read(const Json& j, float& value, const std::string& path, FieldIssues& issues) {
    auto number = detail::JsonFloat(j);
    if (!number) {
      detail::AddIssue(issues, path, "a number", j);
      return false;
    }
    value = *number;
    return true;
  }
  static OrderedJson Write(float value) { return detail::FloatJson(value); }
  static std::string TypeName() { return "float"; }
};

template <>
struct FieldCodec<double> {
  static bool Read(const Json& j, double& value, const std::string& path, FieldIssues& issues) {
    if (!j.is_number()) {
      detail::AddIssue(issues, path, "a number", j);
      return false;
    }
    value = j.get<double>();
    return true;
  }
  static OrderedJson Write(double value) { return value; }
  static std::string TypeName() { return "double"; }
};

template <>
struct FieldCodec<std::string> {
  static bool Read(const Json& j, std::string& value, const std::string& path, FieldIssues& issues) {
    if (!j.is_string()) {
      detail::AddIssue(issues, path, "a text", j);
      return false;
    }
    value = j.get<std::string>();
    return true;
  }
  static OrderedJson Write(const std::string& value) { return value; }
  static std::string TypeName() { return "string"; }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static bool Read(const Json& j, std::vector<T>& value, const std::string& path, FieldIssues& issues) {
    if (!j.is_array()) {
      detail::AddIssue(issues, path, "a list", j);
      return false;
    }
    std::vector<T> items;
    items.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      items.emplace_back();
      if (!FieldCodec<T>::Read(j[i], items.back(), path + "[" + std::to_string(i) + "]", issues)) return false;
    }
    value = std::move(items);
    return true;
  }
  static OrderedJson Write(const std::vector<T>& value) {
    OrderedJson out = OrderedJson::array();
    for (const auto& item : value) out.push_back(FieldCodec<T>::Write(item));
    return out;
  }
  static std::string TypeName() { return "list<" + FieldCodec<T>::TypeName() + ">"; }
};

// A JSON object of named values (material properties and the like), in key order.
template <class T>
struct FieldCodec<std::map<std::string, T>> {
  static bool Read(const Json& j, std::map<std::string, T>& value, const std::string& path, FieldIssues& issues) {
    if (!j.is_object()) {
      detail::AddIssue(issues, path, "an object", j);
      return false;
    }
    std::map<std::string, T> items;
    for (const auto& [key, item] : j.items()) {
      if (!FieldCodec<T>::Read(item, items[key], detail::MemberPath(path, key), issues)) return false;
    }
    value = std::move(items);
    return true;
  }
  static OrderedJson Write(const std::map<std::string, T>& value) {
    OrderedJson out = OrderedJson::object();
    for (const auto& [key, item] : value) out[key] = FieldCodec<T>::Write(item);
    return out;
  }
  static std::string TypeName() { return "map<" + FieldCodec<T>::TypeName() + ">"; }
};

// Reads the member key of the object j when it is there; false when it is there and does not read.
template <class T>
bool ReadMember(const Json& j, const char* key, T& value, FieldIssues& issues, const std::string& path = {}) {
  auto it = j.find(key);
  return it == j.end() || FieldCodec<T>::Read(*it, value, detail::MemberPath(path, key), issues);
}

template <class T>
struct FieldCodec<std::optional<T>> {
  static bool Read(const Json& j, std::optional<T>& value, const std::string& path, FieldIssues& issues) {
    if (j.is_null()) {
      value.reset();
      return true;
    }
    T item = value.value_or(T{});
    if (!FieldCodec<T>::Read(j, item, path, issues)) return false;
    value = std::move(item);
    return true;
  }
  static OrderedJson Write(const std::optional<T>& value) {
    return value ? FieldCodec<T>::Write(*value) : OrderedJson(nullptr);
  }
  static std::string TypeName() { return "optional<" + FieldCodec<T>::TypeName() + ">"; }
};

// The maths value types are objects of float members.
template <class T>
struct FloatMembers {};

template <class T>
using FloatMember = std::pair<const char*, float T::*>;

template <>
struct FloatMembers<Vector2> {
  static constexpr const char* kTypeName = "Vector2";
  static constexpr std::array<FloatMember<Vector2>, 2> kList{{{"x", &Vector2::x}, {"y", &Vector2::y}}};
};
template <>
struct FloatMembers<Vector3> {
  static constexpr const char* kTypeName = "Vector3";
  static constexpr std::array<FloatMember<Vector3>, 3> kList{{{"x", &Vector3::x}, {"y", &Vector3::y}, {"z", &Vector3::z}}};
};
template <>
struct FloatMembers<Vector4> {
  static constexpr const char* kTypeName = "Vector4";
  static constexpr std::array<FloatMember<Vector4>, 4> kList{
      {{"x", &Vector4::x}, {"y", &Vector4::y}, {"z", &Vector4::z}, {"w", &Vector4::w}}};
};
template <>
struct FloatMembers<Quaternion> {
  static constexpr const char* kTypeName = "Quaternion";
  static constexpr std::array<FloatMember<Quaternion>, 4> kList{
      {{"x", &Quaternion::x}, {"y", &Quaternion::y}, {"z", &Quaternion::z}, {"w", &Quaternion::w}}};
};
template <>
struct FloatMembers<Color> {
  static constexpr const char* kTypeName = "Color";
  static constexpr std::array<FloatMember<Color>, 4> kList{
      {{"r", &Color::r}, {"g", &Color::g}, {"b", &Color::b}, {"a", &Color::a}}};
};
template <>
struct FloatMembers<Rect> {
  static constexpr const char* kTypeName = "Rect";
  static constexpr std::array<FloatMember<Rect>, 4> kList{
      {{"x", &Rect::x}, {"y", &Rect::y}, {"width", &Rect::width}, {"height", &Rect::height}}};
};
template <>
struct FloatMembers<Keyframe> {
  static constexpr const char* kTypeName = "Keyframe";
  static constexpr std::array<FloatMember<Keyframe>, 4> kList{{{"time", &Keyframe::time},
                                                              {"value", &Keyframe::value},
                                                              {"inTangent", &Keyframe::inTangent},
                                                              {"outTangent", &Keyframe::outTangent}}};
};

template <class T>
concept HasFloatMembers = requires { FloatMembers<T>::kList; };

template <class T>
struct FieldCodec<T, std::enable_if_t<HasFloatMembers<T>>> {
  static bool Read(const Json& j, T& value, const std::string& path, FieldIssues& issues) {
    if (!j.is_object()) {
      detail::AddIssue(issues, path, "an object", j);
      return false;
    }
    T read = value;
    for (const auto& [name, member] : FloatMembers<T>::kList) {
      auto it = j.find(name);
      if (it != j.end() && !FieldCodec<float>::Read(*it, read.*member, detail::MemberPath(path, name), issues)) {
        return false;
      }
    }
    value = read;
    return true;
  }
  static OrderedJson Write(const T& value) {
    OrderedJson out = OrderedJson::object();
    for (const auto& [name, member] : FloatMembers<T>::kList) out[name] = detail::FloatJson(value.*member);
    return out;
  }
  static std::string TypeName() { return FloatMembers<T>::kTypeName; }
};

template <>
struct FieldCodec<Color32> {
  static bool Read(const Json& j, Color32& value, const std::string& path, FieldIssues& issues);
  static OrderedJson Write(const Color32& value);
  static std::string TypeName() { return "Color32"; }
};

// {"keys": [{"time", "value", "inTangent", "outTangent"}...], "preWrapMode": n, "postWrapMode": n}
template <>
struct FieldCodec<AnimationCurve> {
  static bool Read(const Json& j, AnimationCurve& value, const std::string& path, FieldIssues& issues);
  static OrderedJson Write(const AnimationCurve& value);
  static std::string TypeName() { return "AnimationCurve"; }
};

// {"colorKeys": [{"color": {...}, "time"}...], "alphaKeys": [{"alpha", "time"}...], "mode": n}
template <>
struct FieldCodec<Gradient> {
  static bool Read(const Json& j, Gradient& value, const std::string& path, FieldIssues& issues);
  static OrderedJson Write(const Gradient& value);
  static std::string TypeName() { return "Gradient"; }
};

}  // namespace engine
