#pragma once
// Preferences kept in a JSON file, "prefs.json" in the persistent-data folder, so a later run of
// the app sees them. Each key maps to an object naming its type:
//   { "game_language": { "int": 40 }, "volume": { "float": 0.5 }, "AudioSetting": { "string": "{}" } }
// A save writes a temporary file in the same folder, syncs it and renames it over the old one, so a
// crash leaves either the old or the new file. An unreadable or corrupt file is logged and read as
// empty; a bad entry is logged and skipped.

#include <memory>
#include <string>

#include "engine/app/PrefsStore.h"

namespace engine {

class JsonFilePrefsStore final : public PrefsStore {
 public:
  static constexpr const char* kFileName = "prefs.json";

  // Loads folder + "/prefs.json" when it exists.
  static std::unique_ptr<JsonFilePrefsStore> Open(const std::string& folder);

  // Writes the file when something changed since the last save.
  bool Save() override;

  const std::string& FilePath() const { return path_; }

 private:
  explicit JsonFilePrefsStore(std::string path) : path_(std::move(path)) {}
  void Load();

  std::string path_;
};

}  // namespace engine
