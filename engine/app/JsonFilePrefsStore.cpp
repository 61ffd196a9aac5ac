/*
 * Moves preferences between the base class's map and a JSON file. Open builds the store and loads
 * it once; after that reads and changes touch only memory until Save writes the whole map. The
 * base's dirty flag decides whether Save has work, and it is cleared only after a successful
 * write. ValueToJson and ValueFromJson must stay in step, since an entry the reader refuses is
 * dropped.
 */
#include "engine/app/JsonFilePrefsStore.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/core/JsonFloat.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using nlohmann::json;

// These tags are part of the file format: renaming one makes entries in existing files unreadable.
constexpr const char* kIntTag = "int";
constexpr const char* kFloatTag = "float";
constexpr const char* kStringTag = "string";

// JSON has no non-finite numbers; they are written as these texts.

json FloatToJson(float value) { return JsonFloat::Write<json>(value); }

std::optional<float> FloatFromJson(const json& j) {
  if (j.is_number()) {
    double d = j.get<double>();
    // Beyond this the value would round to infinity (and the conversion is undefined).
    constexpr double kFloatRoundingLimit = 0x1.ffffffp127;
    // The limit lies halfway between the largest float and 2^128, and a tie rounds up, hence >=.
    // So 3.4028235e38 still reads as the largest float, while 1e39 is refused.
    if (!std::isfinite(d) || std::fabs(d) >= kFloatRoundingLimit) return std::nullopt;
    return static_cast<float>(d);
  }
  return JsonFloat::ReadText(j);
}

// The variant holds one alternative, so one branch runs and the entry gets the single member that
// ValueFromJson requires.
json ValueToJson(const PrefsStore::Value& value) {
  json entry = json::object();
  if (const auto* i = std::get_if<int32_t>(&value)) entry[kIntTag] = *i;
  if (const auto* f = std::get_if<float>(&value)) entry[kFloatTag] = FloatToJson(*f);
  if (const auto* s = std::get_if<std::string>(&value)) entry[kStringTag] = *s;
  return entry;
}

std::optional<PrefsStore::Value> ValueFromJson(const json& entry) {
  if (!entry.is_object() || entry.size() != 1) return std::nullopt;
  auto member = entry.begin();
  const std::string& tag = member.key();
  const json& j = member.value();
  if (tag == kIntTag) {
    // 40 passes, but 40.0 is a floating-point number to the parser and is refused rather than
    // converted.
    if (!j.is_number_integer()) return std::nullopt;
    // The parser keeps non-negative integers as unsigned. They are compared before narrowing, so
    // 3000000000 is refused instead of wrapping to a negative number.
    if (j.is_number_unsigned()) {
      auto u = j.get<uint64_t>();
      if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
      return PrefsStore::Value(static_cast<int32_t>(u));
    }
    auto i = j.get<int64_t>();
    if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return PrefsStore::Value(static_cast<int32_t>(i));
  }
  if (tag == kFloatTag) {
    if (auto f = FloatFromJson(j)) return PrefsStore::Value(*f);
    return std::nullopt;
  }
  if (tag == kStringTag && j.is_string()) return PrefsStore::Value(j.get<std::string>());
  return std::nullopt;
}

// The file's bytes, or an error text. A missing file is no error: nullopt for both.
struct ReadResult {
  std::optional<std::string> bytes;
  std::string error;
};

ReadResult ReadFile(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, std::strerror(errno)};
  std::ostringstream content;
  // An empty file gives empty bytes, not an error; Load then reports it as corrupt, because empty
  // text is not JSON.
  content << in.rdbuf();
  if (in.bad()) return {std::nullopt, "read error"};
  return {content.str(), {}};
}

}  // namespace

std::unique_ptr<JsonFilePrefsStore> JsonFilePrefsStore::Open(const std::string& folder) {
  std::unique_ptr<JsonFilePrefsStore> store(new JsonFilePrefsStore(folder + "/" + kFileName));
  store->Load();
  return store;
}

void JsonFilePrefsStore::Load() {
  ReadResult read = ReadFile(path_);
  if (!read.bytes) {
    if (!read.error.empty()) Log::Error("Cannot read the preferences file " + path_ + ": " + read.error);
    return;
  }
  json document = json::parse(*read.bytes, nullptr, /*allow_exceptions=*/false);
  // Valid JSON of another kind, such as [1], is refused here too. The store stays empty and
  // unchanged, so the file is left alone until a preference is set; the next Save then replaces
  // it.
  if (document.is_discarded() || !document.is_object()) {
    Log::Error("The preferences file " + path_ + " is corrupt; it is read as empty");
    return;
  }
  std::map<std::string, Value> values;
  for (const auto& [key, entry] : document.items()) {
    if (auto value = ValueFromJson(entry)) {
      values.emplace(key, std::move(*value));
    } else {
      Log::Error("The preferences file " + path_ + " has a bad entry \"" + key + "\"; it is skipped");
    }
  }
  // Does not set the dirty flag, so a Save straight after loading writes nothing. Skipped entries
  // vanish from the file at the first save that follows a change.
  ReplaceAll(std::move(values));
}

bool JsonFilePrefsStore::Save() {
  if (!HasUnsavedChanges()) return true;
  json document = json::object();
  for (const auto& [key, value] : Values()) document[key] = ValueToJson(value);
  // Texts that are not valid UTF-8 cannot be JSON; their bad bytes are written as U+FFFD.
  const std::string bytes = document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";

  std::error_code ec;
  // The error code is not examined: if the folder is still missing, the write below fails and
  // supplies the logged reason.
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
  if (auto reason = AtomicFile::TryWrite(path_, bytes)) {
    Log::Error("Cannot save the preferences file " + path_ + ": " + *reason);
    // The changes stay marked as unsaved, so a later Save tries again.
    return false;
  }
  MarkSaved();
  return true;
}

}  // namespace engine
