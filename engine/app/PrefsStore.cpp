/*
 * Typed reads share one template over the map, and changes raise the dirty flag that a file-backed
 * Save consults.
 */
#include "engine/app/PrefsStore.h"

namespace engine {
namespace {

template <typename T>
std::optional<T> Read(const std::map<std::string, PrefsStore::Value>& values, const std::string& key) {
  auto it = values.find(key);
  if (it == values.end()) return std::nullopt;
  // Types are not converted: a key holding the float 1.0 reads as missing through GetInt.
  if (const T* value = std::get_if<T>(&it->second)) return *value;
  return std::nullopt;
}

}  // namespace

std::optional<int32_t> PrefsStore::GetInt(const std::string& key) const { return Read<int32_t>(values_, key); }
std::optional<float> PrefsStore::GetFloat(const std::string& key) const { return Read<float>(values_, key); }
std::optional<std::string> PrefsStore::GetString(const std::string& key) const {
  return Read<std::string>(values_, key);
}

void PrefsStore::Set(const std::string& key, Value value) {
  values_[key] = std::move(value);
  // Raised even when the new value equals the old one.
  dirty_ = true;
}

void PrefsStore::DeleteKey(const std::string& key) {
  if (values_.erase(key) != 0) dirty_ = true;
}

void PrefsStore::DeleteAll() {
  // Must be tested before clearing; emptying an already empty store causes no write.
  if (!values_.empty()) dirty_ = true;
  values_.clear();
}

}  // namespace engine
