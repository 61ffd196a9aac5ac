/*
 * Keeps one current language and answers text, sprite and font requests for it. Start picks the
 * language and builds a table for each listed one, whose loads go on in the background; text
 * look-ups go through GetCurrentLocalizationData to the table of the current language.
 * SwitchLanguage changes the language, tells the listeners, chooses the fonts again and stores the
 * code. The language list, the remote table and both events are static, so they do not depend on
 * the instance, while the fonts and local tables belong to it.
 */
#include "ui/localization/LocalizationManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "assets/abframe/ResourceManager.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "framework/tool/LocalPrefsTool.h"
#include "support/lang/Box.h"
#include "support/lang/ExceptionText.h"
#include "support/lang/Format.h"

namespace Localization {
namespace {

using engine::SystemLanguage;
using BrimelFrame::Tool::LocalPrefsTool;

// A function-local static is built on the first call, so the holder is ready even when another
// static object's initialiser asks for the instance.
std::unique_ptr<LocalizationManager>& Made() {
  static std::unique_ptr<LocalizationManager> instance;
  return instance;
}

// Turns each two-character sequence of backslash and n into one line break, then searches on from
// the character after it. For example, the four characters a, backslash, n, b become three.
std::string WithLineBreaks(std::string text) {
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
  return text;
}

}  // namespace

LocalizationManager& LocalizationManager::Instance() {
  // Kept only once it is made whole, so a constructor that raises raises again on the next read.
  if (!Made()) Made().reset(new LocalizationManager());
  return *Made();
}

LocalizationManager::LocalizationManager() { Start(); }

void LocalizationManager::Start() {
  currentLanguage_ = curLanguage();
  languageIndex = IndexOf(currentLanguage_);
  // The new tables are built aside and moved in last, so a language listed twice raises while the
  // former tables are still in place.
  Tables tables;
  for (SystemLanguage language : languages) tables.add(language, LocalizationData::Create(language));
  localizationDatas_ = std::move(tables);
}

// Gives the first position of the language in the list, or -1 when it is absent; callers use the
// -1 as their test for an unlisted code.
int32_t LocalizationManager::IndexOf(SystemLanguage language) {
  auto found = std::find(languages.begin(), languages.end(), language);
  return found == languages.end() ? -1 : static_cast<int32_t>(found - languages.begin());
}

SystemLanguage LocalizationManager::curLanguage() {
  if (LocalPrefsTool::ExistData(GAME_LANG)) {
    // The stored number is cast without a check, so it may match no language at all; the list test
    // below keeps such a value from becoming current.
    const auto stored = static_cast<SystemLanguage>(LocalPrefsTool::GetInt(GAME_LANG, 0));
    return IndexOf(stored) >= 0 ? stored : SystemLanguage::ChineseSimplified;
  }
  const SystemLanguage device = engine::Application::systemLanguage();
  if (IndexOf(device) < 0) {
    engine::Log::Info(support::lang::Format(kNoVersionFormat, engine::SystemLanguageName(device),
                                            engine::SystemLanguageName(SystemLanguage::ChineseSimplified)));
  }
  return SystemLanguage::ChineseSimplified;
}

void LocalizationManager::ReLoad() { Instance().Start(); }

void LocalizationManager::LoadACLocalizationData(const std::string& text) {
  if (ACLocalizationData) return;
  ACLocalizationData = std::make_shared<Localization::ACLocalizationData>(text);
}

void LocalizationManager::SetLanguages(std::vector<SystemLanguage> list) { languages = std::move(list); }

// Only stores the records; the chosen fonts stay as they are until SwitchFonts runs.
void LocalizationManager::SetFonts(std::vector<I18NFonts> fonts, std::vector<I18NSdfFonts> langSdfFonts) {
  _langFonts = std::move(fonts);
  _langSdfFonts = std::move(langSdfFonts);
}

void LocalizationManager::SwitchLanguage(SystemLanguage language) {
  // GetSpriteFromKey builds this folder only when it is empty, so without the reset it would go on
  // reading the former language's sprites.
  mCurLanguagePath.clear();
  int32_t index = IndexOf(language);
  // An empty list has no first entry: the language falls back to ChineseSimplified, unlisted.
  if (index < 0 && !languages.empty()) index = 0;
  const SystemLanguage chosen = index >= 0 ? languages[static_cast<std::size_t>(index)] : SystemLanguage::ChineseSimplified;
  languageIndex = index;
  // Set before the event so that handlers which look up texts already get the new language. The
  // chosen fonts are still the former ones at that point, since SwitchFonts follows.
  currentLanguage_ = chosen;
  OnLanguageChanged.Invoke(chosen);
  SwitchFonts();
  LocalPrefsTool::SetInt(GAME_LANG, static_cast<int32_t>(chosen));
}

// Both choices are cleared first, so a language without a record ends with none instead of keeping
// the former one. The first matching record wins when a language has several.
void LocalizationManager::SwitchFonts() {
  customFont.reset();
  if (!useCustomFonts) {
    customSdfFont.reset();
    return;
  }
  for (const I18NFonts& font : _langFonts) {
    if (font.lang != currentLanguage_) continue;
    customFont = font;
    break;
  }
  // The second font is settled before the event below, so a handler can read customSdfFont for the
  // same language.
  customSdfFont.reset();
  for (const I18NSdfFonts& font : _langSdfFonts) {
    if (font.lang != currentLanguage_) continue;
    customSdfFont = font;
    break;
  }
  // The record handed out is the manager's own copy, valid until the fonts are chosen again.
  OnFontChanged.Invoke(customFont ? &*customFont : nullptr);
}

LocalizationData* LocalizationManager::GetCurrentLocalizationData() const {
  const std::shared_ptr<LocalizationData>* found = localizationDatas_.tryGet(currentLanguage_);
  if (found == nullptr || !*found) {
    engine::Log::Error(support::lang::Format(kNoTableFormat, engine::SystemLanguageName(currentLanguage_)));
    return nullptr;
  }
  // The map still owns the table, and ReLoad replaces the map, so callers must not keep this
  // pointer across a reload.
  return found->get();
}

// Reads the map directly instead of through GetCurrentLocalizationData, so asking repeatedly logs
// no error when the table is absent.
bool LocalizationManager::MCurLanguageLoadOver() const {
  const std::shared_ptr<LocalizationData>* found = localizationDatas_.tryGet(currentLanguage_);
  return found != nullptr && *found && (*found)->MInitOver;
}

std::string LocalizationManager::GetStringFromKey(const std::string& key, const std::string& defaultString) const {
  return GetTextFromKeyAndColumnName(key, defaultString.empty() ? key : defaultString, LocalizationData::kValueColumn);
}

std::string LocalizationManager::GetStringFromKey(const std::string& key, const std::vector<std::string>& parameters) const {
  // Line breaks are replaced before formatting, so a backslash and n inside a parameter stay as
  // they are. The key is its own default, so a missing text shows as its key.
  std::string text = WithLineBreaks(GetTextFromKeyAndColumnName(key, key, LocalizationData::kValueColumn));
  // Without parameters the text skips the formatter, so braces in it stay literal.
  if (parameters.empty()) return text;
  std::vector<support::lang::Box> boxes;
  boxes.reserve(parameters.size());
  for (const std::string& parameter : parameters) boxes.emplace_back(parameter);
  try {
    // For example, the text "{0}/{1}" with the parameters "3" and "10" gives "3/10".
    return support::lang::Format(text, boxes);
  } catch (const support::lang::FormatError& error) {
    // A translation with a stray brace or an index past the parameters must not end its caller.
    engine::Log::Error("The text of " + key + " is not a format with " + std::to_string(parameters.size()) +
                       " parameters: " + error.what());
    return text;
  }
}

std::string LocalizationManager::GetTextFromKeyAndColumnName(const std::string& key, const std::string& defaultString,
                                                             const std::string& columnName) const {
  const LocalizationData* data = GetCurrentLocalizationData();
  if (data == nullptr) return defaultString;
  return data->GetValueByKey(key, defaultString, columnName);
}

std::vector<std::string> LocalizationManager::GetStringListFromKey(const std::string& key) const {
  std::vector<std::string> texts;
  // A table without the key, or not loaded yet, adds the key itself, so the list has one entry for
  // each table.
  for (const auto& [language, data] : localizationDatas_) texts.push_back(data->GetValueByKey(key, key));
  return texts;
}

std::string LocalizationManager::GetACStringFromKey(const std::string& key, const std::string& defaultString) const {
  if (!ACLocalizationData) return key;
  // Here the language name selects the column, while the local tables are separate per language
  // and share one column name.
  return ACLocalizationData->GetValueByKey(key, defaultString.empty() ? key : defaultString,
                                           engine::SystemLanguageName(currentLanguage_));
}

// The path is taken by value, so the coroutine holds its own copy while the load is under way.
engine::tasks::Task<engine::Ref<engine::Sprite>> LocalizationManager::LoadSprite(std::string path) {
  co_return co_await BrimelFrame::ABFrame::ResourceManager::Instance()->LoadResource<engine::Sprite>(path);
}

engine::tasks::Task<engine::Ref<engine::Sprite>> LocalizationManager::GetSpriteFromKey(std::string key) {
  if (mCurLanguagePath.empty()) mCurLanguagePath = kSpriteFolder + engine::SystemLanguageName(currentLanguage_) + "/";
  // Fixed before the first wait, so a language switch during the load changes neither this path
  // nor the one logged below.
  const std::string path = mCurLanguagePath + key + ".png";
  engine::Ref<engine::Sprite> sprite;
  bool failed = false;
  try {
    sprite = co_await LoadSprite(path);
    if (!sprite && currentLanguage_ != SystemLanguage::English) {
      sprite = co_await LoadSprite(kSpriteFolder + engine::SystemLanguageName(SystemLanguage::ChineseSimplified) + "/" +
                                   key + ".png");
    }
  } catch (...) {
    // An exception in the first load also skips the second one, which is tried only after an empty
    // result.
    failed = true;
  }
  if (failed || !sprite) {
    engine::Log::Error(" not found sprite assets " + path);
    co_return engine::Ref<engine::Sprite>();
  }
  co_return sprite;
}

}  // namespace Localization
