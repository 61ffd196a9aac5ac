/*
 * Checks the localization manager from its choice of a start language through look-ups, language
 * and font switching, reloading, the remote table and sprites. Languages, stored preferences and
 * files are set first, then `StartStore` makes them available, and `Loaded` creates the manager
 * and steps the world until its table is in. The language list, the change events and the remote
 * table are static, so they are reached without an instance. Failed look-ups show as a default,
 * the key or an empty result, and some also leave a log entry.
 */
#include "ui/localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/PlayerPrefs.h"
#include "support/lang/Exceptions.h"
#include "tests/ui/localization/LocalizationFixture.h"

namespace {

using engine::LogChannel;
using engine::SystemLanguage;
using Localization::LocalizationManager;

class LocalizationManagerTest : public vostre::test::LocalizationFixture {};

// The stored number decides if it is in the list; otherwise the start is ChineseSimplified, even
// in the last case, where the list lacks it. The device language never changes the result. It only
// causes the info line, when nothing is stored and the list does not hold it.
TEST_F(LocalizationManagerTest, TheStartLanguageIsChineseSimplifiedUnlessAListedOneIsStored) {
  struct Case {
    std::optional<int32_t> stored;
    SystemLanguage device;
    std::vector<SystemLanguage> languages;
    SystemLanguage start;
    std::vector<std::string> infos;
  };
  const std::vector<Case> cases{
      {std::nullopt, SystemLanguage::English, {SystemLanguage::ChineseSimplified, SystemLanguage::English},
       SystemLanguage::ChineseSimplified, {}},
      {std::nullopt, SystemLanguage::Japanese, {SystemLanguage::ChineseSimplified}, SystemLanguage::ChineseSimplified,
       {"未找到语言版本 Japanese 使用 ChineseSimplified"}},
      {41, SystemLanguage::Japanese, {SystemLanguage::ChineseSimplified}, SystemLanguage::ChineseSimplified, {}},
      {10, SystemLanguage::ChineseSimplified, {SystemLanguage::ChineseSimplified, SystemLanguage::English},
       SystemLanguage::English, {}},
      {99, SystemLanguage::English, {SystemLanguage::English}, SystemLanguage::ChineseSimplified, {}},
  };
  for (const auto& c : cases) {
    // Wipes the number stored for the previous case, which would otherwise count as this case's
    // stored language.
    engine::PlayerPrefs::DeleteAll();
    if (c.stored) engine::PlayerPrefs::SetInt(LocalizationManager::GAME_LANG, *c.stored);
    engine::Application::SetSystemLanguage(c.device);
    LocalizationManager::languages = c.languages;
    world.log->Clear();
    EXPECT_EQ(LocalizationManager::curLanguage(), c.start);
    EXPECT_EQ(world.log->Texts(LogChannel::Info), c.infos);
  }
}

TEST_F(LocalizationManagerTest, LookUpsGiveTheCellTheDefaultOrTheKey) {
  StartStore();
  LocalizationManager& manager = Loaded();
  using Params = std::vector<std::string>;
  struct Case {
    std::string got;
    std::string expected;
  };
  // The look-ups run while this array is built, so the table must be loaded by then. A missing key
  // gives the key itself from `GetStringFromKey`, with or without parameters, but an empty text
  // from `GetTextFromKeyAndColumnName`. An unknown column gives the default even though the key
  // exists.
  const Case cases[] = {
      {manager.GetStringFromKey("zz"), "zz"},
      {manager.GetStringFromKey("zz", "b"), "b"},
      {manager.GetStringFromKey("a"), "x\ny"},
      {manager.GetStringFromKey("a", Params{}), "x\ny"},
      {manager.GetStringFromKey("f", Params{"1", "2"}), "1-2"},
      {manager.GetStringFromKey("zz", Params{"1"}), "zz"},
      {manager.GetTextFromKeyAndColumnName("a", "d", "OTHER"), "d"},
      {manager.GetTextFromKeyAndColumnName("zz"), ""},
      {manager.GetStringFromKey("zero"), "7"},  // the table reader keeps numbers as numbers
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
  // A missing key or column is an ordinary result and leaves no error behind.
  EXPECT_TRUE(world.log->Texts(LogChannel::Error).empty());
}

// Both texts name a parameter beyond the one given: `{5}` and `{1}` with a single value. The raw
// text comes back, so a mistake in the content does not throw into the caller.
TEST_F(LocalizationManagerTest, AContentTextThatDoesNotFormatIsLoggedAndGivenUnformatted) {
  StartStore();
  LocalizationManager& manager = Loaded();
  EXPECT_EQ(manager.GetStringFromKey("bad", std::vector<std::string>{"1"}), "{5}");
  EXPECT_EQ(manager.GetStringFromKey("f", std::vector<std::string>{"1"}), "{0}-{1}");
  const auto errors = world.log->Texts(LogChannel::Error);
  ASSERT_EQ(errors.size(), 2u);
  // `rfind` with position 0 matches at the start only, which makes this a prefix test; the
  // formatter's own message follows the colon and is not compared.
  EXPECT_EQ(errors[0].rfind("The text of bad is not a format with 1 parameters: ", 0), 0u) << errors[0];
  EXPECT_EQ(errors[1].rfind("The text of f is not a format with 1 parameters: ", 0), 0u) << errors[1];
}

// The load counts as over even though no file was found. Callers waiting for it therefore go on
// and get keys or defaults.
TEST_F(LocalizationManagerTest, AMissingTableFileEndsItsLoadAndEveryLookUpGivesItsDefault) {
  StartStore(std::nullopt);
  LocalizationManager& manager = Loaded();
  EXPECT_TRUE(manager.MCurLanguageLoadOver());
  EXPECT_EQ(manager.GetStringFromKey("a"), "a");
  EXPECT_EQ(manager.GetStringFromKey("a", "b"), "b");
}

// A look-up before the load is over does not wait but gives the key. Callers that keep the text
// have to ask again once `MCurLanguageLoadOver` is true.
TEST_F(LocalizationManagerTest, TheLanguageIsNotLoadedBeforeItsTableArrives) {
  StartStore();
  LocalizationManager& manager = LocalizationManager::Instance();
  EXPECT_FALSE(manager.MCurLanguageLoadOver());  // the load ends in a later frame
  EXPECT_EQ(manager.GetStringFromKey("a"), "a");
  EXPECT_TRUE(StepUntil(world, [&] { return manager.MCurLanguageLoadOver(); }));
  EXPECT_EQ(manager.GetStringFromKey("a"), "x\ny");
}

TEST_F(LocalizationManagerTest, SwitchingToAnUnlistedLanguageTakesTheFirstAndStoresIt) {
  LocalizationManager::languages = {SystemLanguage::ChineseSimplified, SystemLanguage::English};
  StartStore();
  LocalizationManager& manager = Loaded();
  std::vector<SystemLanguage> changes;
  int32_t fontChanges = 0;
  LocalizationManager::OnLanguageChanged.Add([&](SystemLanguage language) { changes.push_back(language); });
  LocalizationManager::OnFontChanged.Add([&](const Localization::I18NFonts*) { ++fontChanges; });
  // A sprite folder is filled in by hand, so that the switch can be seen to clear it; otherwise
  // the next sprite would come from the old language's folder.
  manager.mCurLanguagePath = "Assets/LocalizationUI/ChineseSimplified/";

  manager.SwitchLanguage(SystemLanguage::English);
  EXPECT_EQ(manager.currentLanguage(), SystemLanguage::English);
  EXPECT_EQ(manager.languageIndex, 1);
  EXPECT_EQ(manager.mCurLanguagePath, "");
  // 99 is not in the list, so the first entry is taken. The event, the index and the stored number
  // 40 all follow the language actually taken, not the one asked for.
  manager.SwitchLanguage(static_cast<SystemLanguage>(99));
  EXPECT_EQ(manager.currentLanguage(), SystemLanguage::ChineseSimplified);
  EXPECT_EQ(manager.languageIndex, 0);
  EXPECT_EQ(changes, (std::vector<SystemLanguage>{SystemLanguage::English, SystemLanguage::ChineseSimplified}));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(LocalizationManager::GAME_LANG), 40);
  EXPECT_EQ(fontChanges, 0);  // fonts are not per language until a font object says so
  EXPECT_EQ(LocalizationManager::curLanguage(), SystemLanguage::ChineseSimplified);
}

// The fonts list English twice, which is accepted. `SwitchFonts` does nothing while
// `useCustomFonts` is false, so the first call leaves no font and raises no event.
TEST_F(LocalizationManagerTest, PerLanguageFontsAreChosenOnlyWhenCustomFontsApply) {
  StartStore();
  LocalizationManager& manager = Loaded();
  Localization::I18NFonts english;
  english.lang = SystemLanguage::English;
  english.customFontSizeOffset = true;
  english.fontSizeOffsetPercent = 15;
  Localization::I18NFonts simplified;
  simplified.lang = SystemLanguage::ChineseSimplified;
  Localization::I18NSdfFonts englishSdf;
  englishSdf.lang = SystemLanguage::English;
  manager.SetFonts({simplified, english, english}, {englishSdf});
  LocalizationManager::languages = {SystemLanguage::ChineseSimplified, SystemLanguage::English};
  std::vector<std::optional<int32_t>> records;
  LocalizationManager::OnFontChanged.Add([&](const Localization::I18NFonts* font) {
    records.push_back(font ? std::optional<int32_t>(static_cast<int32_t>(font->lang)) : std::nullopt);
  });

  manager.SwitchFonts();
  EXPECT_FALSE(manager.customFont);
  EXPECT_TRUE(records.empty());

  manager.useCustomFonts = true;
  manager.SwitchLanguage(SystemLanguage::English);
  ASSERT_TRUE(manager.customFont);
  EXPECT_EQ(manager.customFont->fontSizeOffsetPercent, 15);
  ASSERT_TRUE(manager.customSdfFont);
  EXPECT_EQ(manager.customSdfFont->lang, SystemLanguage::English);
  // ChineseSimplified has no SDF entry, so the English SDF font is dropped and not carried over.
  manager.SwitchLanguage(SystemLanguage::ChineseSimplified);
  EXPECT_EQ(manager.customFont->lang, SystemLanguage::ChineseSimplified);
  EXPECT_FALSE(manager.customSdfFont);
  // Emptying the lists leaves the chosen font as it is until `SwitchFonts` runs. That call still
  // raises the event, with null, so listeners learn that the custom font is gone; this is the
  // third record.
  manager.SetFonts({}, {});
  manager.SwitchFonts();
  EXPECT_FALSE(manager.customFont);
  EXPECT_EQ(records, (std::vector<std::optional<int32_t>>{10, 40, std::nullopt}));
}

// The manager makes its tables when it is created, so `SetLanguages` alone adds none for English.
// The switch succeeds, but the current language has no data until `ReLoad`.
TEST_F(LocalizationManagerTest, ANewlyListedLanguageHasNoTableUntilReload) {
  StartStore();
  LocalizationManager& manager = Loaded();
  manager.SetLanguages({SystemLanguage::ChineseSimplified, SystemLanguage::English});
  manager.SwitchLanguage(SystemLanguage::English);
  EXPECT_FALSE(manager.MCurLanguageLoadOver());
  world.log->Clear();
  EXPECT_EQ(manager.GetCurrentLocalizationData(), nullptr);
  EXPECT_EQ(manager.GetStringFromKey("a"), "a");
  // One error comes from each of the two calls after the log was cleared; the string look-up still
  // gives the key.
  EXPECT_EQ(world.log->Texts(LogChannel::Error),
            (std::vector<std::string>{"不包含当前语言 English 的配置", "不包含当前语言 English 的配置"}));
  // This gives one text per loaded table, not per listed language, so there is a single entry
  // until the reload and two after it.
  EXPECT_EQ(manager.GetStringListFromKey("a"), std::vector<std::string>{"x\ny"});

  LocalizationManager::ReLoad();
  EXPECT_EQ(manager.currentLanguage(), SystemLanguage::English);  // the stored language
  ASSERT_TRUE(StepUntil(world, [&] { return manager.MCurLanguageLoadOver(); }));
  // Every language reads the one table, in the order the list gives.
  ASSERT_EQ(manager.localizationDatas().size(), 2u);
  std::vector<SystemLanguage> order;
  for (const auto& [language, data] : manager.localizationDatas()) order.push_back(language);
  EXPECT_EQ(order, (std::vector<SystemLanguage>{SystemLanguage::ChineseSimplified, SystemLanguage::English}));
  EXPECT_EQ(manager.GetStringListFromKey("a"), (std::vector<std::string>{"x\ny", "x\ny"}));
  EXPECT_EQ(manager.GetStringListFromKey("zz"), (std::vector<std::string>{"zz", "zz"}));
}

// A failed creation leaves no half-made manager behind: the second read tries again and throws
// again, and with a corrected list the third one succeeds.
TEST_F(LocalizationManagerTest, ALanguageListedTwiceRaisesOnEveryRead) {
  LocalizationManager::languages = {SystemLanguage::English, SystemLanguage::English};
  StartStore();
  EXPECT_THROW(LocalizationManager::Instance(), support::lang::DuplicateKeyError);
  EXPECT_THROW(LocalizationManager::Instance(), support::lang::DuplicateKeyError);
  LocalizationManager::languages = {SystemLanguage::English};
  EXPECT_EQ(LocalizationManager::Instance().localizationDatas().size(), 1u);
}

TEST_F(LocalizationManagerTest, TheRemoteTableAnswersByLanguageNameOnceItIsIn) {
  StartStore();
  LocalizationManager& manager = Loaded();
  // Until the remote table is in, the key is returned even though a default was given. Afterwards
  // a missing cell gives the default, or the key if there is none.
  EXPECT_EQ(manager.GetACStringFromKey("k", "d"), "k");
  LocalizationManager::LoadACLocalizationData("KEY,ChineseSimplified,English\nk,cs,en\nonly,,\n");
  LocalizationManager::LoadACLocalizationData("KEY,ChineseSimplified\nk,second\n");  // the first stays
  EXPECT_EQ(manager.GetACStringFromKey("k", "d"), "cs");
  EXPECT_EQ(manager.GetACStringFromKey("missing", "d"), "d");
  EXPECT_EQ(manager.GetACStringFromKey("missing"), "missing");
  // Japanese has to be listed, or the switch below would fall back to the first language and find
  // "cs" instead of a missing column.
  LocalizationManager::languages = {SystemLanguage::ChineseSimplified, SystemLanguage::English, SystemLanguage::Japanese};
  manager.SwitchLanguage(SystemLanguage::English);
  EXPECT_EQ(manager.GetACStringFromKey("k", "d"), "en");
  manager.SwitchLanguage(SystemLanguage::Japanese);
  EXPECT_EQ(manager.GetACStringFromKey("k", "d"), "d");  // no Japanese column
}

TEST_F(LocalizationManagerTest, SpritesComeFromTheLanguageFolderOrElseTheChineseSimplifiedOne) {
  // The paths are set before `StartStore`, which files a sprite for each. "icon" exists for
  // ChineseSimplified only and "own" for English only, so each look-up shows which folder was
  // used.
  sprites = {"Assets/LocalizationUI/ChineseSimplified/icon.png", "Assets/LocalizationUI/English/own.png"};
  LocalizationManager::languages = {SystemLanguage::ChineseSimplified, SystemLanguage::English,
                                    SystemLanguage::ChineseTraditional};
  StartStore();
  LocalizationManager& manager = Loaded();
  auto sprite = Run(manager.GetSpriteFromKey("icon"));
  ASSERT_TRUE(sprite);
  EXPECT_EQ(manager.mCurLanguagePath, "Assets/LocalizationUI/ChineseSimplified/");

  manager.SwitchLanguage(SystemLanguage::ChineseTraditional);
  // The fallback gives the same sprite object as before, while the current path still names the
  // ChineseTraditional folder.
  EXPECT_EQ(Run(manager.GetSpriteFromKey("icon")), sprite);
  EXPECT_EQ(manager.mCurLanguagePath, "Assets/LocalizationUI/ChineseTraditional/");

  manager.SwitchLanguage(SystemLanguage::English);
  EXPECT_TRUE(Run(manager.GetSpriteFromKey("own")));
  world.log->Clear();
  EXPECT_FALSE(Run(manager.GetSpriteFromKey("icon")));  // English has no fallback
  EXPECT_TRUE(world.log->Contains(LogChannel::Error, " not found sprite assets Assets/LocalizationUI/English/icon.png"));
}

}  // namespace
