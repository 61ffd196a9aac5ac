#pragma once
// The app's stored preferences: 32-bit integers, floats and texts by key. A missing key, or one
// holding another type, reads as the given default (0, 0.0f or "" unless given). The store is in
// memory until UseFileStore() puts it in the persistent-data folder; a file store is saved on
// Save(), when it is replaced and when the process exits normally. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/app/PrefsStore.h"

namespace engine {

class PlayerPrefs {
 public:
  static void SetInt(const std::string& key, int32_t value);
  static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");

  // True whatever the type of the stored value.
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes the file store now; failures are logged.
  static void Save();

  // A fresh empty in-memory store (the default).
  static void UseMemoryStore();
  // The JSON file "prefs.json" in Application::PersistentDataPath(), read now.
  static void UseFileStore();
  // Installs any store; the previous one is saved first. Null installs an empty in-memory store.
  static void SetStore(std::unique_ptr<PrefsStore> store);
  static PrefsStore& Store();
};

}  // namespace engine
