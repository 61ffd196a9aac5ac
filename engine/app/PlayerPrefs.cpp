#include "engine/app/PlayerPrefs.h"

#include <cstdlib>

#include "engine/app/Application.h"
#include "engine/app/JsonFilePrefsStore.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::unique_ptr<PrefsStore>& Slot() {
  static std::unique_ptr<PrefsStore> store = std::make_unique<PrefsStore>();
  return store;
}

void SaveAtExit() {
  if (auto& store = Slot()) store->Save();
}

// Registered after the store slot and the log exist, so it runs before either is destroyed.
void RegisterSaveAtExit() {
  static const bool registered = [] {
    Slot();
    Log::SetSink(Log::SetSink(nullptr));  // constructs the log's statics without logging
    std::atexit(SaveAtExit);
    return true;
  }();
  (void)registered;
}

}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int32_t value) { Store().Set(key, value); }
int32_t PlayerPrefs::GetInt(const std::string& key, int32_t defaultValue) {
  return Store().GetInt(key).value_or(defaultValue);
}

void PlayerPrefs::SetFloat(const std::string& key, float value) { Store().Set(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  return Store().GetFloat(key).value_or(defaultValue);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Store().Set(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Store().GetString(key).value_or(defaultValue);
}

bool PlayerPrefs::HasKey(const std::string& key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() { Store().Save(); }

void PlayerPrefs::UseMemoryStore() { SetStore(nullptr); }

// The current store is saved before the file is read, in case it is the same file.
void PlayerPrefs::UseFileStore() {
  Store().Save();
  SetStore(JsonFilePrefsStore::Open(Application::PersistentDataPath()));
}

void PlayerPrefs::SetStore(std::unique_ptr<PrefsStore> store) {
  RegisterSaveAtExit();
  if (!store) store = std::make_unique<PrefsStore>();
  auto& slot = Slot();
  if (slot) slot->Save();
  slot = std::move(store);
}

PrefsStore& PlayerPrefs::Store() { return *Slot(); }

}  // namespace engine
