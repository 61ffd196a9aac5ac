/*
 * Checks two ways a sprite renderer follows the language. One component picks from a list it holds
 * and falls back to the sprite the renderer started with, inside the switch itself; the other has
 * a sprite of the same name loaded from the language's folder, which takes some world steps. Hence
 * the first kind is checked straight after SwitchLanguage, the second through StepUntil. Both
 * listen to the static OnLanguageChanged, so the tests also check that destroyed components leave
 * no handler there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "tests/ui/localization/LocalizationFixture.h"
#include "ui/localization/I18NSprite.h"
#include "ui/localization/I18NSpriteRenderer.h"
#include "ui/localization/LocalizationManager.h"

namespace {

using engine::Ref;
using engine::SystemLanguage;
using Localization::LocalizationManager;

class LocalizedSprites : public vostre::test::LocalizationFixture {
 protected:
  // The sprite covers the whole of its own 4 by 4 texture. Two calls with one name still give
  // different objects, so comparing references tells sprites apart where names cannot.
  static Ref<engine::Sprite> MakeSprite(const std::string& name) {
    Ref<engine::Texture2D> texture(std::make_shared<engine::Texture2D>(name, 4, 4));
    return Ref<engine::Sprite>(std::make_shared<engine::Sprite>(name, texture, engine::Rect{0, 0, 4, 4}));
  }
};

TEST_F(LocalizedSprites, ASpriteListFollowsTheLanguageWithTheDefaultForUnlistedOnes) {
  // Set before the store starts, so that both languages are known when loading begins.
  LocalizationManager::languages = {SystemLanguage::ChineseSimplified, SystemLanguage::English};
  StartStore();
  LocalizationManager& manager = Loaded();
  const Ref<engine::Sprite> original = MakeSprite("original");
  const Ref<engine::Sprite> english = MakeSprite("english");

  auto object = engine::SceneObject::Create("Flag");
  // The renderer's sprite and the list must be set before the first enable, because that is when
  // the default is taken and the first choice made.
  object->SetActive(false);
  auto renderer = object->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = original;
  auto localized = object->AddComponent<Localization::I18NSprite>();
  localized->_sprites = {{SystemLanguage::English, english}};
  object->SetActive(true);
  EXPECT_EQ(localized->_defaultSprite, original);  // taken from the renderer
  EXPECT_EQ(renderer->sprite, original);           // ChineseSimplified is not listed

  manager.SwitchLanguage(SystemLanguage::English);
  EXPECT_EQ(renderer->sprite, english);
  manager.SwitchLanguage(SystemLanguage::ChineseSimplified);
  EXPECT_EQ(renderer->sprite, original);

  // An empty list leaves the renderer alone; a destroyed component is no longer called.
  localized->_sprites.clear();
  manager.SwitchLanguage(SystemLanguage::English);
  EXPECT_EQ(renderer->sprite, original);
  // With the list filled again, a component still listening would show the English sprite at the
  // last switch below, so the check can fail for a leftover handler.
  localized->_sprites = {{SystemLanguage::English, english}};
  engine::Object::Destroy(localized);
  world.Step();
  manager.SwitchLanguage(SystemLanguage::ChineseSimplified);
  // Ends on English on purpose: for ChineseSimplified even a live component would show the
  // original.
  manager.SwitchLanguage(SystemLanguage::English);
  EXPECT_EQ(renderer->sprite, original);
  EXPECT_EQ(LocalizationManager::OnLanguageChanged.Count(), 0u);
}

TEST_F(LocalizedSprites, WithoutASpriteRendererTheComponentsDoNothing) {
  StartStore();
  LocalizationManager& manager = Loaded();
  auto object = engine::SceneObject::Create("Bare");
  auto sprite = object->AddComponent<Localization::I18NSprite>();
  // The current language is listed, so the missing renderer is the one thing that keeps this
  // component from acting.
  sprite->_sprites = {{SystemLanguage::ChineseSimplified, MakeSprite("x")}};
  object->AddComponent<Localization::I18NSpriteRenderer>();
  manager.SwitchLanguage(SystemLanguage::ChineseSimplified);
  // Gives the folder-based component time to finish whatever it began, so that a late error would
  // be in the log.
  world.Step(3);
  EXPECT_TRUE(world.log->Texts(engine::LogChannel::Error).empty());
}

TEST_F(LocalizedSprites, ARendererSwapsToTheLanguageSpriteOfTheSameNameOrKeepsItsOwn) {
  // Both files share the name "icon", which is how the renderer's sprite is matched; Japanese gets
  // no file although it is a language below.
  sprites = {"Assets/LocalizationUI/English/icon.png", "Assets/LocalizationUI/ChineseSimplified/icon.png"};
  LocalizationManager::languages = {SystemLanguage::ChineseSimplified, SystemLanguage::English, SystemLanguage::Japanese};
  StartStore();
  LocalizationManager& manager = Loaded();
  const Ref<engine::Sprite> own = MakeSprite("icon");

  auto object = engine::SceneObject::Create("Icon");
  auto renderer = object->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = own;
  object->AddComponent<Localization::I18NSpriteRenderer>();
  // The loaded sprite is also called "icon", so the swap shows as a change of reference, not of
  // name.
  ASSERT_TRUE(StepUntil(world, [&] { return renderer->sprite != own; }));
  const Ref<engine::Sprite> simplified = renderer->sprite;
  EXPECT_EQ(simplified.GetName(), "icon");

  manager.SwitchLanguage(SystemLanguage::English);
  ASSERT_TRUE(StepUntil(world, [&] { return renderer->sprite != simplified; }));
  const Ref<engine::Sprite> english = renderer->sprite;
  EXPECT_EQ(english.GetName(), "icon");

  // Japanese has no folder: the ChineseSimplified sprite stands in.
  manager.SwitchLanguage(SystemLanguage::Japanese);
  // Compares with the very sprite loaded earlier, since the name would be "icon" in any of these
  // cases.
  ASSERT_TRUE(StepUntil(world, [&] { return renderer->sprite == simplified; }));

  // A renderer whose sprite is nowhere keeps it, and the manager logs the miss.
  const Ref<engine::Sprite> unknown = MakeSprite("unknown");
  renderer->sprite = unknown;
  manager.SwitchLanguage(SystemLanguage::English);
  ASSERT_TRUE(StepUntil(world, [&] {
    return world.log->Contains(engine::LogChannel::Error, " not found sprite assets Assets/LocalizationUI/English/unknown.png");
  }));
  // Checked after the miss is logged, when the lookup has ended and could have replaced the
  // sprite.
  EXPECT_EQ(renderer->sprite, unknown);
}

TEST_F(LocalizedSprites, ASwapThatOutlivesItsComponentTouchesNothing) {
  sprites = {"Assets/LocalizationUI/ChineseSimplified/icon.png"};
  StartStore();
  Loaded();
  const Ref<engine::Sprite> own = MakeSprite("icon");
  auto object = engine::SceneObject::Create("Icon");
  auto renderer = object->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = own;
  auto swapper = object->AddComponent<Localization::I18NSpriteRenderer>();  // its swap is under way
  // Immediate, with no step in between, so that the component goes while its load is still
  // pending; a plain Destroy would wait for a step.
  engine::Object::DestroyImmediate(swapper);
  // Enough steps for the load to end and try its swap.
  world.Step(20);
  EXPECT_EQ(renderer->sprite, own);
  EXPECT_EQ(LocalizationManager::OnLanguageChanged.Count(), 0u);
}

}  // namespace
