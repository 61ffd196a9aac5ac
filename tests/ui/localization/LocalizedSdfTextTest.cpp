/*
 * Checks how a localised component drives a mesh text: what shows before its table is in, after a
 * language switch, after a text given by hand and after the component is destroyed. The fixture's
 * table turns the key "a" into "x\ny" for ChineseSimplified. The first test leans on
 * SwitchLanguage announcing even the language that is already current, which makes the call a
 * plain refresh.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/MeshText.h"
#include "engine/scene/SceneObject.h"
#include "tests/ui/localization/LocalizationFixture.h"
#include "ui/localization/I18NSdfText.h"
#include "ui/localization/LocalizationManager.h"

namespace {

using engine::LogChannel;
using engine::SystemLanguage;
using Localization::LocalizationManager;

class LocalizedSdfText : public vostre::test::LocalizationFixture {};

TEST_F(LocalizedSdfText, ShowsItsKeyAtOnceAndTheTextOnceTheLanguageSwitches) {
  StartStore();
  auto object = engine::SceneObject::Create("Title");
  // Held inactive so that the font size and the key are in place before the component first
  // enables and reads them.
  object->SetActive(false);
  auto text = object->AddComponent<engine::MeshText>();
  text->SetFontSize(30.5f);
  auto localized = object->AddComponent<Localization::I18NSdfText>();
  localized->lanKey = "a";
  object->SetActive(true);
  EXPECT_EQ(text->text(), "a");  // the table is not in yet
  EXPECT_EQ(localized->_defaultFontSize, 30.5f);

  LocalizationManager& manager = Loaded();
  EXPECT_EQ(text->text(), "a");  // nothing asks again by itself
  manager.SwitchLanguage(SystemLanguage::ChineseSimplified);
  EXPECT_EQ(text->text(), "x\ny");

  // Earlier rebuilds do not matter here; one given text must cost exactly one more.
  const int32_t rebuilds = text->rebuildCount();
  localized->SetText("given");
  EXPECT_EQ(text->text(), "given");
  EXPECT_EQ(text->rebuildCount(), rebuilds + 1);
  manager.SwitchLanguage(SystemLanguage::ChineseSimplified);
  EXPECT_EQ(text->text(), "x\ny");

  engine::Object::Destroy(localized);
  // The destruction takes effect in this step; after it the switch below can no longer overwrite
  // "kept".
  world.Step();
  text->SetText("kept");
  manager.SwitchLanguage(SystemLanguage::ChineseSimplified);
  EXPECT_EQ(text->text(), "kept");
  EXPECT_EQ(LocalizationManager::OnLanguageChanged.Count(), 0u);
}

TEST_F(LocalizedSdfText, WithoutATextItWarnsAndTriesAgainOnItsNextEnable) {
  StartStore();
  LocalizationManager& manager = Loaded();
  auto object = engine::SceneObject::Create("Bare");
  auto localized = object->AddComponent<Localization::I18NSdfText>();
  localized->lanKey = "a";
  EXPECT_EQ(world.log->Texts(LogChannel::Warning), std::vector<std::string>{"I18NSdfText:Bare"});
  EXPECT_FALSE(localized->_initialized);
  localized->SetText("nothing to set");  // no text: nothing happens

  auto text = object->AddComponent<engine::MeshText>();
  localized->SetEnabled(false);
  localized->SetEnabled(true);
  EXPECT_TRUE(localized->_initialized);
  EXPECT_EQ(text->text(), "x\ny");
  manager.SwitchLanguage(SystemLanguage::ChineseSimplified);
  // The failed first enable and the retry together leave one subscription, not two.
  EXPECT_EQ(LocalizationManager::OnLanguageChanged.Count(), 1u);
}

}  // namespace
