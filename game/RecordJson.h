/*
 * Converts values to and from ordered JSON by choosing a branch on their type at compile time.
 * ToJson and FromJson handle maps, vectors, optionals and enumerations themselves and leave the
 * rest to nlohmann, which finds the functions GAME_RECORD_JSON generates for a record. Those call
 * ToJson and Read for each field, so nested records and containers recurse through both layers.
 * Maps get their own branch because nlohmann would write one with integer keys as an array of
 * pairs. Text from outside goes through ParseBounded first.
 */
#pragma once
// JSON form of the game records: field names are the keys, in field order. Missing keys keep the
// constructor's defaults. Maps keyed by integers are objects with decimal keys; maps keyed by an
// enumeration use the enumerator's name (a number is read too); enumeration values are numbers; a
// null text is JSON null. A value of the wrong JSON type raises nlohmann::json::type_error.

#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/EnumNames.h"

namespace Vostrelin::json {

using Json = nlohmann::ordered_json;

template <class T>
Json ToJson(const T& value);
template <class T>
void FromJson(const Json& j, T& value);

// The traits match exactly these std templates; an unordered_map, for example, falls through to
// nlohmann's own conversion.
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class V, class A>
struct IsVector<std::vector<V, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class V>
struct IsOptional<std::optional<V>> : std::true_type {};

template <class K>
std::string KeyText(const K& key) {
  if constexpr (std::is_enum_v<K>) return EnumName(key);
  else if constexpr (std::is_integral_v<K>) return std::to_string(key);
  else return key;
}

// Reverses KeyText. An enumeration key is tried as a name first and as a number second, so both
// spellings reach the same key.
template <class K>
K KeyValue(const std::string& text) {
  if constexpr (std::is_same_v<K, std::string>) {
    return text;
  } else {
    K key{};
    if constexpr (std::is_enum_v<K>) {
      if (TryParseEnum(text, key)) return key;
    }
    using Number = typename std::conditional_t<std::is_enum_v<K>, std::underlying_type<K>, std::type_identity<K>>::type;
    // from_chars has no overload for enumerations, so the digits are read in the underlying type
    // and cast afterwards.
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be the number: "12" gives 12, while "12a", " 12" and a number too
    // large for the key type all throw.
    if (error != std::errc() || end != text.data() + text.size()) {
      throw nlohmann::json::type_error::create(302, "map key is not a number: \"" + text + "\"", nullptr);
    }
    return static_cast<K>(number);
  }
}

template <class T>
Json ToJson(const T& value) {
  if constexpr (IsMap<T>::value) {
    Json out = Json::object();
    // std::map iterates in key order and the ordered JSON keeps insertion order, so integer key 9
    // comes before 10.
    for (const auto& [key, item] : value) out[KeyText(key)] = ToJson(item);
    return out;
  } else if constexpr (IsVector<T>::value) {
    Json out = Json::array();
    for (const auto& item : value) out.push_back(ToJson(item));
    return out;
  } else if constexpr (IsOptional<T>::value) {
    return value ? ToJson(*value) : Json(nullptr);
  } else if constexpr (std::is_enum_v<T>) {
    // Renaming an enumerator leaves these values readable, but it does break map keys that were
    // saved by name.
    return static_cast<std::underlying_type_t<T>>(value);
  } else {
    return Json(value);
  }
}

template <class T>
void FromJson(const Json& j, T& value) {
  if constexpr (IsMap<T>::value) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "type must be object", nullptr);
    // Filled aside and moved in at the end, so an exception halfway leaves the caller's map as it
    // was.
    T out;
    // Two spellings of one number, such as "1" and "01", land on the same entry.
    for (const auto& [key, item] : j.items()) FromJson(item, out[KeyValue<typename T::key_type>(key)]);
    value = std::move(out);
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) throw nlohmann::json::type_error::create(302, "type must be array", nullptr);
    T out;
    for (const auto& item : j) FromJson(item, out.emplace_back());
    value = std::move(out);
  } else if constexpr (IsOptional<T>::value) {
    if (j.is_null()) {
      value.reset();
    } else {
      // Starts from the type's defaults, not from what the field held before, so keys missing in
      // the JSON don't inherit old contents.
      typename T::value_type inner{};
      FromJson(j, inner);
      value = std::move(inner);
    }
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(j.get<std::underlying_type_t<T>>());
  } else {
    // A nested record is read in place and keeps its current values for absent keys. Numbers
    // convert as nlohmann does it: 2.7 read into an integer gives 2.
    j.get_to(value);
  }
}

// Outside JSON text with bounds: at most kMaxTextBytes and kMaxDepth levels of nesting. Raises
// nlohmann::json::exception for text that is not JSON or breaks a bound.
inline constexpr std::size_t kMaxTextBytes = 4u << 20;
inline constexpr int kMaxDepth = 64;

template <class J = Json>
J ParseBounded(std::string_view text) {
  // Checked before parsing, so overlong text costs no parsing work; exactly 4194304 bytes still
  // pass.
  if (text.size() > kMaxTextBytes) {
    throw nlohmann::json::out_of_range::create(406, "JSON text longer than " + std::to_string(kMaxTextBytes) + " bytes",
                                               nullptr);
  }
  // Runs during the parse, so throwing here stops at the first event that is too deep, before the
  // rest of the tree is built.
  const typename J::parser_callback_t bound = [](int depth, typename J::parse_event_t, J&) {
    if (depth > kMaxDepth) {
      throw nlohmann::json::out_of_range::create(406, "JSON nested deeper than " + std::to_string(kMaxDepth), nullptr);
    }
    // Answering false would silently drop the element from the result.
    return true;
  };
  return J::parse(text, bound);
}

// Only an absent key leaves the field alone. A present null goes to FromJson, which resets an
// optional but throws for a number.
template <class T>
void Read(const Json& j, const char* key, T& field) {
  const auto found = j.find(key);
  if (found != j.end()) FromJson(*found, field);
}

}  // namespace Vostrelin::json

// The nlohmann_json_j and nlohmann_json_t names must match the parameters of the generated
// functions below, and the leading :: lets the macro work from any namespace.
#define GAME_JSON_PUT_FIELD(field) nlohmann_json_j[#field] = ::Vostrelin::json::ToJson(nlohmann_json_t.field);
#define GAME_JSON_GET_FIELD(field) ::Vostrelin::json::Read(nlohmann_json_j, #field, nlohmann_json_t.field);

// Defines to_json/from_json for a record, next to it in its namespace.
#define GAME_RECORD_JSON(Type, ...)                                                             \
  inline void to_json(::Vostrelin::json::Json& nlohmann_json_j, const Type& nlohmann_json_t) {       \
    nlohmann_json_j = ::Vostrelin::json::Json::object();                                             \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(GAME_JSON_PUT_FIELD, __VA_ARGS__))                 \
  }                                                                                             \
  inline void from_json(const ::Vostrelin::json::Json& nlohmann_json_j, Type& nlohmann_json_t) {     \
    if (!nlohmann_json_j.is_object()) {                                                         \
      throw nlohmann::json::type_error::create(302, "type must be object", &nlohmann_json_j);   \
    }                                                                                           \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(GAME_JSON_GET_FIELD, __VA_ARGS__))                 \
  }
