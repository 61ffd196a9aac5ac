// Object templates carry the outline effect with its settings.

#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"
#include "tests/fixtures/TestWorld.h"
#include "tools/content/writers/BundleWriter.h"
#include "ui/effects/ModifiedShadow.h"
#include "ui/effects/TextGradientColor.h"
#include "ui/effects/UIOutline.h"
#include "ui/effects/UIT_TextExtend.h"

namespace {

// Takes the settings the whole way: JSON into bundle bytes, the bytes into a template, and the
// template into a live object whose component is read back.
TEST(OutlineTemplate, CarriesTheSettings) {
  vostre::test::TestWorld t;
  engine::BundleWriter writer("ui");
  // The field names are the lookup keys and must match the component's own spelling letter for
  // letter, unusual spellings included. Correcting one only here would break the match.
  writer.AddAsset("Label", engine::AssetKind::Template, R"({"name": "Label", "components": [
      {"type": "RectTransform"}, {"type": "Text"},
      {"type": "BrimelFrame.UIOutline", "fields": {"mOutlineColor": {"r": 1, "g": 0, "b": 0, "a": 1},
          "OutlineWidth": 3, "OutlineWidthMutiple": 1.5, "RenderQueneOrder": 3100, "InMask": true}}]})");
  auto bundle = engine::AssetBundle::LoadFromMemory(writer.Write());
  ASSERT_TRUE(bundle);
  auto copy = engine::Instantiate(bundle->LoadAsset<engine::ObjectTemplate>("Label"));
  ASSERT_TRUE(copy);
  auto outline = copy->GetComponent<BrimelFrame::UIOutline>();
  ASSERT_TRUE(outline);
  EXPECT_EQ(outline->OutlineColor(), engine::Color(1, 0, 0, 1));
  EXPECT_EQ(outline->OutlineWidth, 3);
  EXPECT_EQ(outline->GetMutipleLineWidth(), 1.5f);
  EXPECT_EQ(outline->RenderQueneOrder, 3100);
  EXPECT_TRUE(outline->InMask);
  // This one isn't in the JSON, so it shows that a field left out keeps its default.
  EXPECT_FALSE(outline->MUseSingleMat);
  EXPECT_TRUE(t.log->Texts(engine::LogChannel::Error).empty());
}

}  // namespace

namespace {

// Covers fields a component inherits as well as its own: the text and font size sit beside the
// letter spacing, and the shadow distance beside the sample count.
TEST(MeshEffectTemplate, CarriesTheTextAndShadowSettings) {
  vostre::test::TestWorld t;
  engine::BundleWriter writer("ui");
  // A type inside a namespace is written with dots, as in UI.Extension.TextGradientColor, while a
  // global one such as BoxOutline goes by its bare name.
  writer.AddAsset("Label", engine::AssetKind::Template, R"({"name": "Label", "components": [
      {"type": "RectTransform"},
      {"type": "UIT_TextExtend", "fields": {"text": "abc", "fontSize": 30, "m_characterSpacing": 6}},
      {"type": "BoxOutline", "fields": {"effectDistance": {"x": 3, "y": 2}, "m_halfSampleCountX": 4}},
      {"type": "UI.Extension.TextGradientColor", "fields": {"isVertical": false}}]})");
  auto bundle = engine::AssetBundle::LoadFromMemory(writer.Write());
  ASSERT_TRUE(bundle);
  auto copy = engine::Instantiate(bundle->LoadAsset<engine::ObjectTemplate>("Label"));
  ASSERT_TRUE(copy);
  auto text = copy->GetComponent<UIT_TextExtend>();
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text(), "abc");
  EXPECT_EQ(text->fontSize(), 30);
  EXPECT_EQ(text->m_characterSpacing, 6);
  auto box = copy->GetComponent<BoxOutline>();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->effectDistance(), engine::Vector2(3, 2));
  EXPECT_EQ(box->halfSampleCountX(), 4);
  auto gradient = copy->GetComponent<UI::Extension::TextGradientColor>();
  ASSERT_TRUE(gradient);
  EXPECT_FALSE(gradient->isVertical);
  // Checked last, so that it covers the load as well as the copy: neither may have logged an
  // error.
  EXPECT_TRUE(t.log->Texts(engine::LogChannel::Error).empty());
}

}  // namespace
