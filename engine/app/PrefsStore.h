#pragma once
// The stored preferences: each key holds one 32-bit integer, float or text. This base keeps them in
// memory only (the unit-test back end); JsonFilePrefsStore adds lasting storage.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class PrefsStore {
 public:
  using Value = std::variant<int32_t, float, std::string>;

  PrefsStore() = default;
  virtual ~PrefsStore() = default;
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // Empty when the key is missing or holds another type.
  std::optional<int32_t> GetInt(const std::string& key) const;
  std::optional<float> GetFloat(const std::string& key) const;
  std::optional<std::string> GetString(const std::string& key) const;

  // Replaces whatever the key held, whatever its type.
  void Set(const std::string& key, Value value);
  bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Makes the values last; in memory there is nothing to do. False when writing failed (logged).
  virtual bool Save() { return true; }
  // True after a change that Save has not written yet.
  bool HasUnsavedChanges() const { return dirty_; }

  const std::map<std::string, Value>& Values() const { return values_; }

 protected:
  void ReplaceAll(std::map<std::string, Value> values) { values_ = std::move(values); }
  void MarkSaved() { dirty_ = false; }

 private:
  std::map<std::string, Value> values_;
  bool dirty_ = false;
};

}  // namespace engine
