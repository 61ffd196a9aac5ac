// Object templates carry the hero and selection widgets with their references, as the screens'
// templates set them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/widgets/ChapterWidgets.h"
#include "game/widgets/HeroCards.h"
#include "game/widgets/MarkerWidgets.h"
#include "game/widgets/SelectionWidgets.h"
#include "tests/fixtures/TemplateCopy.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::Ref;
using engine::SceneObject;

// The components name their targets by the "id" values written in this text. The same {"object":
// n} form fills fields of different kinds: object 4 becomes a transform in "root", an object in
// "mark" and an Image in "lightImage". Object 1 is the card itself, so UpgradeEffect finds its
// animator and particles beside it.
const char* kHeroCard = R"({
  "name": "HeroCard", "id": 1,
  "components": [
    {"type": "RectTransform"}, {"type": "Animator"}, {"type": "ParticleSystem"},
    {"type": "UpgradeEffect", "fields": {"anim": {"object": 1}, "particleSystem": {"object": 1},
                                         "stateName": "LevelUp"}},
    {"type": "Vostrelin.Hero.GetRoot", "fields": {"textLevel": {"object": 2}, "selectedIcon": {"object": 3}}},
    {"type": "Vostrelin.Hero.HeroInfomationPanel", "fields": {"atk": {"object": 2}, "root": {"object": 4}}},
    {"type": "Vostrelin.AllSelect", "fields": {"status": 2, "tick": {"object": 3}, "mark": {"object": 4}}},
    {"type": "UnlockHint", "fields": {"hintMsg": "soon", "isTop": true}}],
  "children": [
    {"name": "Level", "id": 2, "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"name": "Selected", "id": 3, "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "root", "id": 4, "components": [{"type": "RectTransform"}, {"type": "Image"},
        {"type": "ChapterOnlyLight", "fields": {"lightImage": {"object": 4}}}]}]})";

TEST(HeroWidgetTemplates, AHeroCardTemplateCarriesItsWidgetsAndTheirParts) {
  vostre::test::TestWorld t;
  Ref<SceneObject> card = vostre::test::TemplateCopy("HeroCard", kHeroCard);
  ASSERT_TRUE(card);
  EXPECT_TRUE(t.log->Texts(engine::LogChannel::Error).empty());
  // The expected targets are looked up by child name, independently of the ids, so a reference
  // bound to the wrong child shows up as a mismatch below.
  const Ref<SceneObject> level = card->transform()->Find("Level")->sceneObject();
  const Ref<SceneObject> selected = card->transform()->Find("Selected")->sceneObject();
  const Ref<SceneObject> root = card->transform()->Find("root")->sceneObject();

  // Play is the check that both references and the state name arrived: it reaches the card's own
  // Animator and ParticleSystem through "object": 1 and plays "LevelUp" there.
  auto effect = card->GetComponent<UpgradeEffect>();
  ASSERT_TRUE(effect);
  effect->Play();
  EXPECT_EQ(card->GetComponent<engine::Animator>()->playedStates(), std::vector<std::string>{"LevelUp"});
  EXPECT_TRUE(card->GetComponent<engine::ParticleSystem>()->isPlaying());

  auto getRoot = card->GetComponent<Vostrelin::Hero::GetRoot>();
  EXPECT_EQ(getRoot->textLevel, level->GetComponent<engine::Text>());
  EXPECT_EQ(getRoot->selectedIcon, selected->GetComponent<engine::Image>());
  auto panel = card->GetComponent<Vostrelin::Hero::HeroInfomationPanel>();
  // Two widgets point at object 2, and both must end up with the same Text.
  EXPECT_EQ(panel->atk, level->GetComponent<engine::Text>());
  EXPECT_EQ(panel->root, root->transform());
  auto all = card->GetComponent<Vostrelin::AllSelect>();
  // SetStatus is not called here, so 2 is the number carried over from the template.
  EXPECT_EQ(all->status, 2);
  EXPECT_EQ(all->tick, selected);
  EXPECT_EQ(all->mark, root);
  // The light refers to the object it sits on, which is a child rather than the card, so ids have
  // to resolve across the whole tree.
  EXPECT_EQ(root->GetComponent<ChapterOnlyLight>()->lightImage, root->GetComponent<engine::Image>());
  EXPECT_EQ(card->GetComponent<UnlockHint>()->hintMsg, "soon");
  EXPECT_TRUE(card->GetComponent<UnlockHint>()->isTop);
}

}  // namespace
