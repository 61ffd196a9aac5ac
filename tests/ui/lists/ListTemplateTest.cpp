// Object templates carry the list and page views with their settings and references.

#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"
#include "tests/fixtures/TestWorld.h"
#include "tools/content/writers/BundleWriter.h"
#include "ui/lists/PageScrollview.h"
#include "ui/lists/ScrollView.h"
#include "ui/lists/UICircularScrollView.h"

namespace {

// Takes the template the whole way: JSON into a bundle, the bundle from memory, a copy from the
// template. It then checks numbers, vectors, enums and object references on the copy's components.
TEST(ListTemplate, CarriesTheSettingsAndReferences) {
  vostre::test::TestWorld t;
  engine::BundleWriter writer("ui");
  // The references use ids 1 and 2, which are declared further down under children, so they can be
  // resolved only once those objects are known. Enums are written as their numbers.
  writer.AddAsset("List", engine::AssetKind::Template, R"({"name": "List", "components": [
      {"type": "RectTransform"},
      {"type": "BrimelFrame.ScrollView", "fields": {"poolSize": 4, "defaultItemSize": {"x": 80, "y": 40},
          "m_layoutType": 5, "content": {"object": 1}, "itemTemplate": {"object": 2}}},
      {"type": "BrimelFrame.UICircularScrollView", "fields": {"m_Direction": 1, "m_Row": 3, "topPad": 5}},
      {"type": "PageScrollview", "fields": {"isAutoScrol": true, "AutoTime": 2.5, "scroltype": 1}}],
    "children": [{"name": "Content", "id": 1, "components": [{"type": "RectTransform"}],
                  "children": [{"name": "Cell", "id": 2, "components": [{"type": "RectTransform"}]}]}]})");
  auto bundle = engine::AssetBundle::LoadFromMemory(writer.Write());
  ASSERT_TRUE(bundle);
  auto copy = engine::Instantiate(bundle->LoadAsset<engine::ObjectTemplate>("List"));
  ASSERT_TRUE(copy);
  auto list = copy->GetComponent<BrimelFrame::ScrollView>();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->poolSize, 4);
  EXPECT_EQ(list->defaultItemSize, engine::Vector2(80, 40));
  // The 5 in the JSON must keep meaning this layout; renumbering the enum would change what stored
  // templates load as.
  EXPECT_EQ(list->m_layoutType, BrimelFrame::ItemLayoutType::HorizontalThenVertical);
  ASSERT_TRUE(list->content);
  // Checked by name, since the reference must lead to the Content object created along with this
  // copy.
  EXPECT_EQ(list->content->GetName(), "Content");
  ASSERT_TRUE(list->itemTemplate);
  EXPECT_EQ(list->itemTemplate->GetName(), "Cell");
  auto grid = copy->GetComponent<BrimelFrame::UICircularScrollView>();
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->m_Direction, BrimelFrame::UICircularScrollView::e_Direction::Vertical);
  EXPECT_EQ(grid->m_Row, 3);
  EXPECT_EQ(grid->topPad, 5);
  auto pages = copy->GetComponent<PageScrollview>();
  ASSERT_TRUE(pages);
  EXPECT_TRUE(pages->isAutoScrol);
  EXPECT_EQ(pages->AutoTime, 2.5f);
  EXPECT_EQ(pages->scroltype, PageScrollBase::ScrolType::VerticalType);
  // Values may look right although something was reported on the way, so loading has to leave the
  // error log empty too.
  EXPECT_TRUE(t.log->Texts(engine::LogChannel::Error).empty());
}

}  // namespace
