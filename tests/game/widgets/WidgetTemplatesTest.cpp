// Object templates carry the equipment widgets with their references to the cell's parts.

#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"
#include "game/widgets/EquipItem.h"
#include "game/widgets/FixedEquipContent.h"
#include "tests/fixtures/TestWorld.h"
#include "tools/content/writers/BundleWriter.h"

namespace {

using engine::Ref;
using engine::SceneObject;

// The "object" numbers refer to the "id" of a node in this same template, and the field's type
// decides what is taken from it: the button for btnSelf, the object itself for equipRoot. The ids
// may have gaps, as 5 and 7 show, but each reference needs its node.
const char* kCell = R"({
  "name": "Cell", "id": 1,
  "components": [
    {"type": "RectTransform"}, {"type": "Button"},
    {"type": "Vostrelin.EquipItem", "fields": {
        "btnSelf": {"object": 1}, "equipRoot": {"object": 2}, "starContent": {"object": 3},
        "stars": [{"object": 4}, {"object": 6}]}},
    {"type": "FixedEquipContent", "fields": {"content": {"object": 8}}}],
  "children": [
    {"name": "Root", "id": 2, "children": [
      {"name": "Stars", "id": 3, "children": [
        {"name": "Star1", "id": 4, "components": [{"type": "Image"}]},
        {"name": "Star2", "id": 6, "components": [{"type": "Image"}]}]}]},
    {"name": "Content", "id": 8, "components": [{"type": "RectTransform"}]}]})";

TEST(WidgetTemplates, ACellTemplateCarriesItsPartsAndStarList) {
  vostre::test::TestWorld t;
  // The JSON is written to a bundle and read back from memory, so the references must survive the
  // whole asset path and not just the parsing.
  engine::BundleWriter writer("ui");
  writer.AddAsset("Cell", engine::AssetKind::Template, kCell);
  auto bundle = engine::AssetBundle::LoadFromMemory(writer.Write());
  ASSERT_TRUE(bundle);
  auto cellTemplate = bundle->LoadAsset<engine::ObjectTemplate>("Cell");
  ASSERT_TRUE(cellTemplate);
  Ref<SceneObject> copy = engine::Instantiate(cellTemplate);
  ASSERT_TRUE(copy);
  auto cell = copy->GetComponent<Vostrelin::EquipItem>();
  ASSERT_TRUE(cell);
  // The expected parts are looked up in the copy itself, so a reference still pointing into the
  // template or at another copy would fail.
  EXPECT_EQ(cell->btnSelf, copy->GetComponent<engine::Button>());
  EXPECT_EQ(cell->equipRoot, copy->transform()->Find("Root")->sceneObject());
  ASSERT_EQ(cell->stars.size(), 2u);
  // The second star is checked because it shows that the list keeps its order as well as its
  // length.
  EXPECT_EQ(cell->stars[1]->sceneObject(), copy->transform()->Find("Root/Stars/Star2")->sceneObject());
  EXPECT_EQ(copy->GetComponent<FixedEquipContent>()->content->sceneObject(),
            copy->transform()->Find("Content")->sceneObject());
  EXPECT_TRUE(t.log->Texts(engine::LogChannel::Error).empty());
}

}  // namespace
