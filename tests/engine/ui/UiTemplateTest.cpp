/*
 * Checks that UI components survive the way from JSON template to live objects and on to a copy of
 * those objects. The test writes a bundle in memory, loads the template from it, instantiates that
 * and then instantiates the resulting window again. One helper holds the expected values and runs
 * on both trees, so a field lost while reading or while copying shows up in the same list of
 * checks. The template and the helper have to be changed together.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tests/fixtures/MathPrinters.h"
#include "tests/fixtures/TestWorld.h"
#include "tools/content/writers/BundleWriter.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;

// Enumerations are written as numbers, which the helper compares with named values. {"asset": ...}
// refers to another asset by name, and the test puts "Icon" and "Body" into the same bundle.
// {"object": 2} refers to the node with that id, here the button's own node. The "enabled" flag
// stands beside "fields", not inside it.
const char* kWindow = R"({
  "name": "Window", "id": 1,
  "components": [
    {"type": "RectTransform", "fields": {"sizeDelta": {"x": 600, "y": 400}}},
    {"type": "Canvas", "fields": {"renderMode": 1, "sortingOrder": 5, "additionalShaderChannels": 3}},
    {"type": "CanvasScaler", "fields": {"uiScaleMode": 1, "referenceResolution": {"x": 1080, "y": 1920},
                                        "matchWidthOrHeight": 0.5}},
    {"type": "CanvasGroup", "fields": {"alpha": 0.5, "blocksRaycasts": false}}],
  "children": [
    {"name": "Ok", "id": 2, "components": [
      {"type": "RectTransform", "fields": {"anchoredPosition": {"x": 10, "y": -20}}},
      {"type": "Image", "fields": {"sprite": {"asset": "Icon"}, "color": {"r": 1, "g": 0.5, "b": 0, "a": 1},
                                   "type": 3, "fillMethod": 0, "fillAmount": 4, "raycastTarget": false}},
      {"type": "Button", "fields": {"interactable": false, "targetGraphic": {"object": 2}}}]},
    {"name": "Label", "components": [
      {"type": "RectTransform"},
      {"type": "Text", "enabled": false, "fields": {"text": "<b>Go</b>", "font": {"asset": "Body"}, "fontSize": 28,
                                  "alignment": 4, "lineSpacing": 1.25, "resizeTextForBestFit": true,
                                  "resizeTextMinSize": 12, "resizeTextMaxSize": 30}}]},
    {"name": "Photo", "components": [{"type": "RawImage", "fields": {"uvRect": {"x": 0.5, "width": 0.5, "height": 1}}}]}
  ]})";

// Returns void because gtest's ASSERT macros need that. A failed ASSERT leaves just this helper,
// so the calling test goes on. Each component is asserted before it is used, so a missing one is
// reported instead of being dereferenced.
void ExpectWindow(const Ref<SceneObject>& window) {
  auto canvas = window->GetComponent<engine::Canvas>();
  ASSERT_TRUE(canvas);
  // The template's renderMode 1.
  EXPECT_EQ(canvas->renderMode, engine::RenderMode::ScreenSpaceCamera);
  EXPECT_EQ(canvas->sortingOrder, 5);
  EXPECT_EQ(canvas->additionalShaderChannels, 3);
  auto scaler = window->GetComponent<engine::CanvasScaler>();
  ASSERT_TRUE(scaler);
  EXPECT_EQ(scaler->uiScaleMode, engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  EXPECT_EQ(scaler->referenceResolution, Vector2(1080, 1920));
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0.5f);
  auto group = window->GetComponent<engine::CanvasGroup>();
  ASSERT_TRUE(group);
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  EXPECT_FALSE(group->blocksRaycasts);

  Ref<SceneObject> ok = window->transform()->Find("Ok")->sceneObject();
  auto okRect = ok->transform().Cast<engine::RectTransform>();
  ASSERT_TRUE(okRect);
  EXPECT_EQ(okRect->anchoredPosition(), Vector2(10, -20));
  auto image = ok->GetComponent<engine::Image>();
  ASSERT_TRUE(image);
  // The sprite must have been resolved from its asset name; an unresolved reference would be
  // empty, and reading its name would not be possible.
  ASSERT_TRUE(image->sprite());
  EXPECT_EQ(image->sprite()->GetName(), "Icon");
  EXPECT_EQ(image->color(), engine::Color(1, 0.5f, 0, 1));
  // Type 3 and fillMethod 0 in the template.
  EXPECT_EQ(image->type(), engine::Image::Type::Filled);
  EXPECT_EQ(image->fillMethod(), engine::Image::FillMethod::Horizontal);
  // The template asks for 4 on purpose: reading has to apply the same limit of 1 that a fill
  // amount has, not store the raw number.
  EXPECT_EQ(image->fillAmount(), 1) << "read clamped";
  EXPECT_FALSE(image->raycastTarget());
  auto button = ok->GetComponent<engine::Button>();
  ASSERT_TRUE(button);
  EXPECT_FALSE(button->interactable());
  // On the copy this is the check that matters most: a reference carried over unchanged would
  // still point at the first window's image and differ from the one found here.
  EXPECT_EQ(button->image(), image) << "points at its own tree's image";

  auto text = window->transform()->Find("Label")->sceneObject()->GetComponent<engine::Text>();
  ASSERT_TRUE(text);
  EXPECT_FALSE(text->enabled());
  // The markup is kept as plain text in the property; it is not stripped when the template is
  // read.
  EXPECT_EQ(text->text(), "<b>Go</b>");
  ASSERT_TRUE(text->font());
  EXPECT_EQ(text->font()->GetName(), "Body");
  EXPECT_EQ(text->fontSize(), 28);
  // Alignment 4 in the template.
  EXPECT_EQ(text->alignment(), engine::TextAnchor::MiddleCenter);
  EXPECT_FLOAT_EQ(text->lineSpacing(), 1.25f);
  EXPECT_TRUE(text->resizeTextForBestFit());
  EXPECT_EQ(text->resizeTextMinSize(), 12);
  EXPECT_EQ(text->resizeTextMaxSize(), 30);

  auto photo = window->transform()->Find("Photo")->sceneObject()->GetComponent<engine::RawImage>();
  ASSERT_TRUE(photo);
  // The template gives no y, which is read as 0.
  EXPECT_EQ(photo->uvRect(), engine::Rect(0.5f, 0, 0.5f, 1));
  // A node without a RectTransform component keeps its plain transform.
  EXPECT_FALSE(photo->rectTransform());
}

TEST(UiTemplateTest, TemplatesCarryUiComponentsAndCopiesKeepThem) {
  vostre::test::TestWorld test;
  engine::BundleWriter writer("ui");
  writer.AddAsset("Window", engine::AssetKind::Template, kWindow);
  // Stored as a texture, although the image's field takes a sprite; the helper expects a sprite
  // named "Icon" to come out of it.
  writer.AddAsset("Icon", engine::AssetKind::Texture, R"({"width": 64, "height": 32})");
  writer.AddAsset("Body", engine::AssetKind::Font, R"({"fontSize": 24})");
  auto bundle = engine::AssetBundle::LoadFromMemory(writer.Write());
  ASSERT_TRUE(bundle);
  auto original = bundle->LoadAsset<engine::ObjectTemplate>("Window");
  // Prints the collected log on failure, since a template that does not load leaves only an empty
  // reference here.
  ASSERT_TRUE(original) << testing::PrintToString(test.log->Texts());

  // The two calls start from different sources: first the loaded template, then the live window
  // made from it. The first window is checked before it is copied, so a failure on the copy alone
  // points to the copying.
  Ref<SceneObject> window = engine::Instantiate(original);
  ExpectWindow(window);
  Ref<SceneObject> copy = engine::Instantiate(window);
  ExpectWindow(copy);
  auto buttonOf = [](const Ref<SceneObject>& root) {
    return root->transform()->Find("Ok")->sceneObject()->GetComponent<engine::Button>();
  };
  // The helper would also pass if both roots shared their children, so this makes sure that the
  // copy has a button of its own.
  EXPECT_NE(buttonOf(copy), buttonOf(window));
  // Fields can hold the right values while something was still reported on the way, so the error
  // channel has to be empty as well.
  EXPECT_TRUE(test.log->Texts(engine::LogChannel::Error).empty()) << testing::PrintToString(test.log->Texts());
}

}  // namespace
