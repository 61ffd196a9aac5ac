/*
 * Builds a template from JSON descriptions, instantiates it through the object manager and checks
 * that the copy's localised components work like ones added in code. The fixture's writer and File
 * calls set up the assets first, StartStore then makes them loadable, and Run steps the
 * instantiation to its end. The language switches at the close go through the copy's own
 * components.
 */
#include <gtest/gtest.h>

#include "assets/abframe/ObjectManager.h"
#include "engine/render/MeshText.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "tests/ui/localization/LocalizationFixture.h"
#include "ui/localization/I18NSdfText.h"
#include "ui/localization/I18NSprite.h"
#include "ui/localization/LocalizationManager.h"

namespace {

using engine::SystemLanguage;
using Localization::LocalizationManager;

// Used both to register the template and to instantiate it; the two must match.
constexpr const char* kFlagPath = "Assets/Prefabs/UI/Flag.prefab";

class LocalizedTemplates : public vostre::test::LocalizationFixture {};

// Templates carry the localised components with the fields their content sets.
TEST_F(LocalizedTemplates, CopiesCarryTheComponentsAndFollowTheLanguage) {
  writer.AddAsset("FlagTex", engine::AssetKind::Texture, R"({"width": 2, "height": 2})");
  // Both sprites share one texture and differ in name, which is what the checks below compare.
  for (const char* name : {"Flag", "FlagEn"})
    writer.AddAsset(name, engine::AssetKind::Sprite, R"({"texture": "FlagTex", "rect": {"width": 2, "height": 2}})");
  writer.AddAsset("TitleSdf", engine::AssetKind::FontAsset, R"({"pointSize": 40})");
  // The language is stored as its number: 10 reads back as English below. ChineseSimplified is
  // left out of the list, so it must show the renderer's own "Flag".
  File(kFlagPath, engine::AssetKind::Template, R"({"components": [
      {"type": "SpriteRenderer", "fields": {"sprite": {"asset": "Flag"}}},
      {"type": "Localization.I18NSprite", "fields": {"_sprites": [{"language": 10, "image": {"asset": "FlagEn"}}]}},
      {"type": "MeshText", "fields": {"font": {"asset": "TitleSdf"}, "fontSize": 22.5}},
      {"type": "Localization.I18NSdfText", "fields": {"lanKey": "a"}}]})");
  LocalizationManager::languages = {SystemLanguage::ChineseSimplified, SystemLanguage::English};
  StartStore();
  LocalizationManager& manager = Loaded();

  auto flag = Run(BrimelFrame::ABFrame::ObjectManager::Instance()->InstantiateObject(kFlagPath, true, true));
  ASSERT_TRUE(flag);
  // A localised component that enables without its text logs a warning, so an empty list shows
  // that the parts were all there in time.
  EXPECT_TRUE(world.log->Texts(engine::LogChannel::Warning).empty());
  auto renderer = flag->GetComponent<engine::SpriteRenderer>();
  auto sprite = flag->GetComponent<Localization::I18NSprite>();
  auto text = flag->GetComponent<engine::MeshText>();
  ASSERT_TRUE(renderer && sprite && text);
  ASSERT_TRUE(renderer->sprite);
  EXPECT_EQ(renderer->sprite.GetName(), "Flag");
  ASSERT_EQ(sprite->_sprites.size(), 1u);
  EXPECT_EQ(sprite->_sprites[0].language, SystemLanguage::English);
  EXPECT_EQ(text->font().GetName(), "TitleSdf");
  EXPECT_EQ(text->fontSize(), 22.5f);
  EXPECT_EQ(text->text(), "x\ny");

  manager.SwitchLanguage(SystemLanguage::English);
  EXPECT_EQ(renderer->sprite.GetName(), "FlagEn");
  manager.SwitchLanguage(SystemLanguage::ChineseSimplified);
  // Back to the default taken from the renderer, not to a listed sprite.
  EXPECT_EQ(renderer->sprite.GetName(), "Flag");
}

}  // namespace
