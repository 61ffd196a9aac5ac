/*
 * Checks the localised toolkit text, the font component and the font changer. Texts follow two
 * static events of the manager, one for the language and one for fonts; a text enabled before its
 * table is in waits for it, while later ones are filled at once. Font records are applied to the
 * settings a text had when it was set up, so repeated changes do not add up. The fixture's table
 * gives "x\ny" for "a" and nothing for "zz".
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Font.h"
#include "engine/assets/FontAsset.h"
#include "engine/render/MeshText.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "tests/ui/localization/LocalizationFixture.h"
#include "ui/localization/ChangeFont.h"
#include "ui/localization/I18NFont.h"
#include "ui/localization/I18NText.h"
#include "ui/localization/LocalizationManager.h"

namespace {

using engine::LogChannel;
using engine::Ref;
using engine::SystemLanguage;
using Localization::I18NFonts;
using Localization::LocalizationManager;

Ref<engine::Font> MakeFont(const std::string& name) { return Ref<engine::Font>(std::make_shared<engine::Font>(name, 20)); }

class LocalizedText : public vostre::test::LocalizationFixture {
 protected:
  // An active object with a toolkit text of that size and a localised text of that key.
  Ref<engine::Text> TextObject(const std::string& key, int32_t size = 25) {
    auto object = engine::SceneObject::Create("Label");
    // Inactive while it is set up: the localised text takes font, size, spacing and key from what
    // it finds at its first enable.
    object->SetActive(false);
    auto text = object->AddComponent<engine::Text>();
    text->SetText("template text");
    text->SetFont(defaultFont);
    text->SetFontSize(size);
    text->SetLineSpacing(1.25f);
    // Replaces the component of an earlier call, so the member belongs to the latest text made.
    localized = object->AddComponent<Localization::I18NText>();
    localized->lanKey = key;
    object->SetActive(true);
    return text;
  }

  // Chooses the fonts again with this one record for the current language (none: no record).
  static void Choose(const std::vector<I18NFonts>& records) {
    LocalizationManager& manager = LocalizationManager::Instance();
    manager.useCustomFonts = true;
    // SetFonts stores the records; the texts hear of them through SwitchFonts, so both calls are
    // needed, in this order.
    manager.SetFonts(records, {});
    manager.SwitchFonts();
  }

  // A record for ChineseSimplified that names no font and asks for no line spacing. With offset
  // false the percentage is to be ignored.
  static I18NFonts Record(int32_t percent, bool offset = true) {
    I18NFonts record;
    record.lang = SystemLanguage::ChineseSimplified;
    record.customFontSizeOffset = offset;
    record.fontSizeOffsetPercent = percent;
    return record;
  }

  Ref<engine::Font> defaultFont = MakeFont("Default");
  Ref<Localization::I18NText> localized;
};

TEST_F(LocalizedText, TheTextWaitsForItsTableThenShowsTheValueOrTheKey) {
  StartStore();
  auto text = TextObject("a");
  auto missing = TextObject("zz");
  LocalizationManager& manager = LocalizationManager::Instance();
  // Steps by hand rather than through StepUntil, so that the untouched template text is checked at
  // each step of the wait.
  while (!manager.MCurLanguageLoadOver()) {
    EXPECT_EQ(text->text(), "template text");
    EXPECT_EQ(missing->text(), "template text");
    world.Step();
  }
  ASSERT_TRUE(StepUntil(world, [&] { return text->text() == "x\ny"; }, 2));
  // A key without a value shows itself, but no sooner than a found value would appear.
  EXPECT_EQ(missing->text(), "zz");

  // Enabled once the table is in, a text shows its value inside the enable.
  auto late = TextObject("a");
  EXPECT_EQ(late->text(), "x\ny");
}

TEST_F(LocalizedText, AGivenTextStaysUntilTheNextLanguageSwitch) {
  StartStore();
  LocalizationManager& manager = Loaded();
  auto text = TextObject("a");
  localized->SetText("given");
  EXPECT_EQ(text->text(), "given");
  EXPECT_TRUE(text->enabled());
  // Shows that no leftover wait writes the table's value over the given text.
  world.Step(3);
  EXPECT_EQ(text->text(), "given");
  // Switching to the current language still announces it, and the text asks for its key again.
  manager.SwitchLanguage(SystemLanguage::ChineseSimplified);
  EXPECT_EQ(text->text(), "x\ny");
}

TEST_F(LocalizedText, FontRecordsSetFontSpacingAndSizeFromTheTextsOwnSettings) {
  StartStore();
  Loaded();
  auto text = TextObject("a", 25);
  Choose({Record(-10)});
  // The offset loses its fraction before it is added: 10 percent of 25 is 2.5, cut to 2, so 25 - 2
  // = 23. Cutting the sum 22.5 instead would give 22.
  EXPECT_EQ(text->fontSize(), 23);
  EXPECT_EQ(text->font(), defaultFont);  // the record names no font

  Choose({Record(50)});
  // 50 percent of 25 is 12.5, cut to 12, and 25 + 12 = 37; counted from 23 it would be 34.
  EXPECT_EQ(text->fontSize(), 37);  // from the text's own 25, not from 23
  Choose({Record(0, false)});
  EXPECT_EQ(text->fontSize(), 37);  // no offset asked: unchanged, not reset

  I18NFonts spaced = Record(0, false);
  spaced.customLineSpacing = true;
  spaced.lineSpacing = 2;
  spaced.font = MakeFont("Other");
  Choose({spaced});
  EXPECT_EQ(text->lineSpacing(), 2.0f);
  EXPECT_EQ(text->font(), spaced.font);
  Choose({Record(15)});
  EXPECT_EQ(text->lineSpacing(), 2.0f);  // no spacing asked: unchanged
  // 15 percent of 25 is 3.75, cut to 3, giving 28. The 37 shown before plays no part.
  EXPECT_EQ(text->fontSize(), 28);

  Choose({});  // the language has no record: the text's own settings come back
  EXPECT_EQ(text->font(), defaultFont);
  EXPECT_EQ(text->lineSpacing(), 1.25f);
  EXPECT_EQ(text->fontSize(), 25);

  // A text set up while custom fonts apply takes the record at once: 30 and 15 percent give 34.
  Choose({Record(15)});
  auto later = TextObject("a", 30);
  // 4.5 is cut to 4 before it is added to 30.
  EXPECT_EQ(later->fontSize(), 34);
}

TEST_F(LocalizedText, WithoutAToolkitTextItWarnsAndTriesAgainOnItsNextEnable) {
  StartStore();
  Loaded();
  auto object = engine::SceneObject::Create("Bare");
  auto bare = object->AddComponent<Localization::I18NText>();
  bare->lanKey = "a";
  // Comparing the whole list also proves that the warning came once.
  EXPECT_EQ(world.log->Texts(LogChannel::Warning), std::vector<std::string>{"I18NText:Bare"});
  auto text = object->AddComponent<engine::Text>();
  bare->SetEnabled(false);
  // Adding the text alone triggers nothing; the component looks for it again when it is enabled.
  bare->SetEnabled(true);
  EXPECT_TRUE(bare->_initialized);
  EXPECT_EQ(text->text(), "x\ny");
}

TEST_F(LocalizedText, DestroyedComponentsHearNoMoreEventsAndEndTheirWait) {
  LocalizationManager::languages = {SystemLanguage::ChineseSimplified, SystemLanguage::English};
  StartStore();
  LocalizationManager& manager = Loaded();
  // Japanese joins after loading is over, so it is a valid language whose table never arrives.
  // That keeps the text below waiting until its component is destroyed.
  manager.SetLanguages({SystemLanguage::ChineseSimplified, SystemLanguage::English, SystemLanguage::Japanese});
  manager.SwitchLanguage(SystemLanguage::Japanese);  // no table: a text waits for ever
  auto text = TextObject("a");
  auto font = text->sceneObject()->AddComponent<Localization::I18NFont>();
  engine::Object::Destroy(localized);
  engine::Object::Destroy(font);
  world.Step(2);
  // Written after the components are gone, so that a late write by the wait or by either event
  // would show.
  text->SetText("kept");
  manager.SwitchLanguage(SystemLanguage::ChineseSimplified);
  // A text still listening would go from 25 to 37 here.
  Choose({Record(50)});
  world.Step(3);
  EXPECT_EQ(text->text(), "kept");
  EXPECT_EQ(text->fontSize(), 25);
  EXPECT_EQ(LocalizationManager::OnLanguageChanged.Count(), 0u);
  EXPECT_EQ(LocalizationManager::OnFontChanged.Count(), 0u);
}

TEST_F(LocalizedText, AFontComponentAppliesToTheTextsItsObjectHas) {
  StartStore();
  LocalizationManager& manager = Loaded();
  // Texts of the second renderer take font assets and have a record list of their own, the second
  // argument of SetFonts.
  Ref<engine::FontAsset> sdf(std::make_shared<engine::FontAsset>("Sdf"));
  Localization::I18NSdfFonts sdfRecord;
  sdfRecord.lang = SystemLanguage::ChineseSimplified;
  sdfRecord.font = sdf;
  manager.useCustomFonts = true;
  manager.SetFonts({Record(20)}, {sdfRecord});
  manager.SwitchFonts();

  // Only a second-renderer text: its font asset, and nothing touches a toolkit text.
  auto meshObject = engine::SceneObject::Create("Mesh");
  auto mesh = meshObject->AddComponent<engine::MeshText>();
  meshObject->AddComponent<Localization::I18NFont>();
  // The object is already active, so the component applies the current record while it is being
  // added.
  EXPECT_EQ(mesh->font(), sdf);

  auto both = engine::SceneObject::Create("Both");
  // The size of 30 has to be set before the font component enables and remembers it.
  both->SetActive(false);
  auto text = both->AddComponent<engine::Text>();
  text->SetFontSize(30);
  both->AddComponent<engine::MeshText>();
  both->AddComponent<Localization::I18NFont>();
  both->SetActive(true);
  // 20 percent of 30 is 6, added to 30.
  EXPECT_EQ(text->fontSize(), 36);
  // With no record for the language the remembered size returns.
  manager.SetFonts({}, {});
  manager.SwitchFonts();
  EXPECT_EQ(text->fontSize(), 30);

  auto none = engine::SceneObject::Create("Nothing");
  none->AddComponent<Localization::I18NFont>();
  EXPECT_EQ(world.log->Texts(LogChannel::Warning), std::vector<std::string>{"I18NFont:Nothing"});
  // Having just one of the two text kinds, as "Mesh" does, is no error.
  EXPECT_TRUE(world.log->Texts(LogChannel::Error).empty());
}

TEST_F(LocalizedText, ChangeFontReachesEveryTextBelowInactiveOnesToo) {
  auto root = engine::SceneObject::Create("Root");
  auto changer = root->AddComponent<ChangeFont>();
  changer->newFont = MakeFont("New");
  auto own = root->AddComponent<engine::Text>();
  auto child = engine::SceneObject::Create("Child");
  child->transform()->SetParent(root->transform());
  auto hidden = child->AddComponent<engine::Text>();
  // Hidden before the change, so a search limited to active objects would miss this text.
  child->SetActive(false);
  auto outside = engine::SceneObject::Create("Outside")->AddComponent<engine::Text>();
  changer->ChangeTextFont();
  EXPECT_EQ(own->font(), changer->newFont);
  EXPECT_EQ(hidden->font(), changer->newFont);
  // This text was never given a font, so an empty reference means it was not reached.
  EXPECT_FALSE(outside->font().HasTarget());
}

}  // namespace
