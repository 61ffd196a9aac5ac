/*
 * Wraps one parsed object so that each lookup is remembered and each complaint carries the
 * member's full path. The typed readers either go through Find, which records the key, or take a
 * value that Find or Required returned. Once the caller has read what it knows, Finish throws for
 * a member that was never looked up. Refusals go through Fail and end the reading with a
 * DescriptionError, so there is no error state to check.
 */
#pragma once
// Reading one JSON object of a content description by member name: typed readers that name the
// member's path in their error, and a check that nothing was left unread, so that a misspelt member
// never goes unnoticed.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/content/DescriptionError.h"

namespace vostre::content {

using Json = nlohmann::ordered_json;

// Adds double quotes and JSON escapes, so a"b becomes "a\"b"; dump() throws when the text is not
// valid UTF-8.
inline std::string Quoted(std::string_view text) { return Json(std::string(text)).dump(); }

class Members {
 public:
  Members(const Json& object, std::string path) : object_(object), path_(std::move(path)) {
    if (!object_.is_object()) Fail(path_.empty() ? "the description" : path_, "must be an object");
  }

  // Under the path bundles[1] the key name becomes bundles[1].name; at the root, whose path is
  // empty, it stays name.
  std::string PathOf(std::string_view key) const { return path_.empty() ? std::string(key) : path_ + "." + std::string(key); }

  const Json* Find(const char* key) {
    auto it = object_.find(key);
    if (it == object_.end()) return nullptr;
    read_.insert(key);
    return &*it;
  }
  const Json& Required(const char* key) {
    const Json* value = Find(key);
    if (!value) Fail(PathOf(key), "is missing");
    return *value;
  }

  std::string Text(const char* key, const Json& value) const {
    if (!value.is_string()) Fail(PathOf(key), "must be a text");
    return value.get<std::string>();
  }
  std::string RequiredText(const char* key) { return Text(key, Required(key)); }
  // An absent member leaves out untouched, so the caller's default stands.
  void OptionalText(const char* key, std::string& out) {
    if (const Json* value = Find(key)) out = Text(key, *value);
  }
  int32_t Integer(const char* key, const Json& value) const {
    if (!value.is_number_integer() || value.get<int64_t>() < INT32_MIN || value.get<int64_t>() > INT32_MAX) {
      Fail(PathOf(key), "must be a 32-bit integer");
    }
    return static_cast<int32_t>(value.get<int64_t>());
  }
  void OptionalBool(const char* key, bool& out) {
    if (const Json* value = Find(key)) {
      if (!value->is_boolean()) Fail(PathOf(key), "must be true or false");
      out = value->get<bool>();
    }
  }

  // Picks the enumeration value whose name the member holds; integers are taken as they are.
  template <class E>
  E Enum(const char* key, const Json& value, const std::vector<std::pair<std::string_view, E>>& names) const {
    if (value.is_string()) {
      for (const auto& [name, e] : names) {
        if (value.get<std::string>() == name) return e;
      }
    } else if (value.is_number_integer()) {
      return static_cast<E>(Integer(key, value));
    }
    std::string known;
    for (const auto& [name, e] : names) known += (known.empty() ? "" : ", ") + std::string(name);
    Fail(PathOf(key), "must be one of " + known);
  }

  // Must come after the last lookup, optional members included, because a key that Find has not
  // seen yet counts as unknown.
  void Finish() const {
    for (const auto& [key, value] : object_.items()) {
      if (!read_.count(key)) Fail(PathOf(key), "is not a known member");
    }
  }

  [[noreturn]] static void Fail(const std::string& field, const std::string& problem) {
    throw DescriptionError(field + ": " + problem);
  }

 private:
  // Held by reference: the JSON object must outlive this reader and the pointers Find returns into
  // it.
  const Json& object_;
  std::string path_;
  std::set<std::string, std::less<>> read_;
};

}  // namespace vostre::content
