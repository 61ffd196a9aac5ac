#pragma once
// The current language and the look-ups of texts, sprites and fonts by key. Languages are the
// platform's system-language codes; a language's name is the platform's name of its code.
//
// Two kinds of table: the local tables, one per listed language, built (and their loads started)
// when the instance is made and again on ReLoad; and the remote table with one column per language
// name, set once per run by LoadACLocalizationData. The current language persists in the
// preference "game_language". Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/SystemLanguage.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "support/lang/Event.h"
#include "support/lang/OrderedMap.h"
#include "ui/localization/ACLocalizationData.h"
#include "ui/localization/I18NFonts.h"
#include "ui/localization/I18NSdfFonts.h"
#include "ui/localization/LocalizationData.h"

namespace Localization {

using LanguageChange = support::lang::Event<void(engine::SystemLanguage language)>;
// The current language's font record, or null when it has none.
using FontChange = support::lang::Event<void(const I18NFonts* font)>;

class LocalizationManager {
 public:
  using Tables = support::lang::OrderedMap<engine::SystemLanguage, std::shared_ptr<LocalizationData>>;

  static constexpr const char* GAME_LANG = "game_language";
  static constexpr const char* kNoTableFormat = "不包含当前语言 {0} 的配置";
  static constexpr const char* kNoVersionFormat = "未找到语言版本 {0} 使用 {1}";
  static constexpr const char* kSpriteFolder = "Assets/LocalizationUI/";

  // Made on first read; a language listed twice raises DuplicateKeyError here, on every read.
  static LocalizationManager& Instance();

  // The stored language when it is listed, else ChineseSimplified; without a stored one always
  // ChineseSimplified (logged when the device's language is not listed).
  static engine::SystemLanguage curLanguage();
  // Rebuilds the instance's start language and local tables.
  static void ReLoad();
  // The first call parses the text into the remote table; later calls do nothing.
  static void LoadACLocalizationData(const std::string& text);

  // Replaces the language list; the tables are not rebuilt.
  void SetLanguages(std::vector<engine::SystemLanguage> list);
  void SetFonts(std::vector<I18NFonts> fonts, std::vector<I18NSdfFonts> langSdfFonts);
  // An unlisted code switches to the first listed language; the code chosen is stored.
  void SwitchLanguage(engine::SystemLanguage language);
  void SwitchFonts();

  // The current language's table; null, with an error on the engine log, when it has none.
  LocalizationData* GetCurrentLocalizationData() const;
  bool MCurLanguageLoadOver() const;

  // An empty default gives the key itself.
  std::string GetStringFromKey(const std::string& key, const std::string& defaultString = "") const;
  // "\n" (backslash, n) becomes a line break; with parameters the text is a composite format. A text
  // that does not format is logged and given back unformatted.
  std::string GetStringFromKey(const std::string& key, const std::vector<std::string>& parameters) const;
  std::string GetTextFromKeyAndColumnName(const std::string& key, const std::string& defaultString = "",
                                          const std::string& columnName = LocalizationData::kValueColumn) const;
  // The key's text in every local table, in the order the tables were built.
  std::vector<std::string> GetStringListFromKey(const std::string& key) const;
  // The key itself until the remote table is in, whatever the default.
  std::string GetACStringFromKey(const std::string& key, const std::string& defaultString = "") const;
  // The current language's sprite, else (not for English) the ChineseSimplified one; null when
  // neither exists, logged.
  engine::tasks::Task<engine::Ref<engine::Sprite>> GetSpriteFromKey(std::string key);

  engine::SystemLanguage currentLanguage() const { return currentLanguage_; }
  const Tables& localizationDatas() const { return localizationDatas_; }

  static inline std::vector<engine::SystemLanguage> languages{engine::SystemLanguage::ChineseSimplified};
  static inline std::shared_ptr<Localization::ACLocalizationData> ACLocalizationData;
  static inline LanguageChange OnLanguageChanged;
  static inline FontChange OnFontChanged;

  int32_t languageIndex = -1;
  std::vector<I18NFonts> _langFonts;
  std::vector<I18NSdfFonts> _langSdfFonts;
  bool useCustomFonts = false;
  std::optional<I18NFonts> customFont;
  std::optional<I18NSdfFonts> customSdfFont;
  std::string mCurLanguagePath;

 private:
  LocalizationManager();
  LocalizationManager(const LocalizationManager&) = delete;
  LocalizationManager& operator=(const LocalizationManager&) = delete;

  static int32_t IndexOf(engine::SystemLanguage language);
  void Start();
  static engine::tasks::Task<engine::Ref<engine::Sprite>> LoadSprite(std::string path);

  engine::SystemLanguage currentLanguage_ = engine::SystemLanguage::ChineseSimplified;
  Tables localizationDatas_;
};

}  // namespace Localization
