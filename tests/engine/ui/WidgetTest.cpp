/*
 * Checks small UI widgets without any input events: mesh effects on an image, a slider's value
 * rules and an input field's character limit. The effect tests rebuild the image by hand and read
 * its vertices, so a changed effect property is visible only after the next Rebuild. The slider
 * and input field tests record what the listeners are told and compare it with the values set,
 * which also shows when a call must stay silent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "tests/fixtures/MathPrinters.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

class WidgetFixture : public ::testing::Test {
 protected:
  // Centred on its origin, the quad runs from (-10, -5) to (10, 5). Its alpha of 0.5 becomes 128
  // as a byte, which the shadow's colour depends on.
  Ref<engine::Image> Quad() {
    Ref<SceneObject> object = SceneObject::CreateUI("Quad");
    object->transform().Cast<engine::RectTransform>()->SetSizeDelta({20, 10});
    auto image = object->AddComponent<engine::Image>();
    image->SetColor({1, 1, 1, 0.5f});
    return image;
  }

  vostre::test::TestWorld test_;
};

TEST_F(WidgetFixture, AShadowDrawsAnOffsetCopyFirstAndTheOriginalLast) {
  auto image = Quad();
  auto shadow = image->sceneObject()->AddComponent<engine::Shadow>();
  shadow->SetEffectDistance({3, -2});
  image->Rebuild();
  const auto& vertices = image->mesh().vertices();
  ASSERT_EQ(vertices.size(), 12u) << "two triangle streams of six";
  // The stream's first vertex is the quad's bottom-left (-10, -5).
  EXPECT_EQ(vertices[0].position, Vector3(-7, -7, 0));
  // The effect colour (0, 0, 0, 0.5) with alpha 128 × the vertex's 128 / 255.
  EXPECT_EQ(vertices[0].color, engine::Color32(0, 0, 0, 64));
  // The original follows the copy in the same mesh, from index 6, so that it is drawn over its
  // shadow.
  EXPECT_EQ(vertices[6].position, Vector3(-10, -5, 0));
  EXPECT_EQ(vertices[6].color, engine::Color32(255, 255, 255, 128));

  // The shadow now keeps its own alpha of 128 instead of 64. The distance is limited to 600 on
  // each axis, with the sign kept.
  shadow->SetUseGraphicAlpha(false);
  shadow->SetEffectDistance({1000, -1000});
  EXPECT_EQ(shadow->effectDistance(), engine::Vector2(600, -600));
  image->Rebuild();
  EXPECT_EQ(image->mesh().vertices()[0].color, engine::Color32(0, 0, 0, 128));

  shadow->SetEnabled(false);
  EXPECT_TRUE(image->NeedsRebuild()) << "an effect switched off marks its graphic";
  image->Rebuild();
  // Without the effect the mesh is back to four shared vertices instead of a triangle stream.
  EXPECT_EQ(image->mesh().currentVertCount(), 4);
}

TEST_F(WidgetFixture, AnOutlineCopiesTheMeshTowardsEachDiagonal) {
  auto image = Quad();
  image->sceneObject()->AddComponent<engine::Outline>();
  image->Rebuild();
  const auto& vertices = image->mesh().vertices();
  ASSERT_EQ(vertices.size(), 30u);
  // The first corner of each copy. With the default distance of one unit the offsets are (1, -1),
  // (1, 1), (-1, -1) and (-1, 1); the unmoved original comes last. Five copies of six vertices
  // make the 30 above.
  const Vector3 expected[] = {{-9, -6, 0}, {-9, -4, 0}, {-11, -6, 0}, {-11, -4, 0}, {-10, -5, 0}};
  for (size_t copy = 0; copy < 5; ++copy) {
    SCOPED_TRACE(copy);
    EXPECT_EQ(vertices[copy * 6].position, expected[copy]);
  }
}

TEST_F(WidgetFixture, ASliderClampsItsValueAndTellsChanges) {
  auto slider = SceneObject::Create("Slider")->AddComponent<engine::Slider>();
  std::vector<float> changes;
  slider->onValueChanged.AddListener([&changes](float value) { changes.push_back(value); });
  const struct {
    float set;
    float value;
  } cases[] = {{0.25f, 0.25f}, {1.5f, 1}, {-3, 0}, {0, 0}};
  for (const auto& c : cases) {
    slider->SetValue(c.set);
    EXPECT_EQ(slider->value(), c.value);
  }
  // Listeners get the clamped value, not the one asked for, and the comparison is made after
  // clamping.
  EXPECT_EQ(changes, (std::vector<float>{0.25f, 1, 0})) << "setting the same value tells nothing";

  slider->SetMaxValue(10);
  slider->SetWholeNumbers(true);
  // Rounding halves upwards would give 3 here; 2 of a range of 10 is then 0.2.
  slider->SetValue(2.5f);
  EXPECT_EQ(slider->value(), 2) << "half to even";
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.2f);
  // The value does change to 7, but the last recorded change stays 2. Lowering the maximum to 5
  // then has something to pull in.
  slider->SetValueWithoutNotify(7);
  EXPECT_EQ(changes.back(), 2);
  slider->SetMaxValue(5);
  EXPECT_EQ(slider->value(), 5) << "a smaller range pulls the value in";
}

TEST_F(WidgetFixture, AnInputFieldKeepsItsTextWithinTheCharacterLimit) {
  auto field = SceneObject::Create("Name")->AddComponent<engine::InputField>();
  auto label = SceneObject::CreateUI("Label")->AddComponent<engine::Text>();
  field->SetTextComponent(label);
  std::vector<std::string> changes;
  field->onValueChanged.AddListener([&changes](const std::string& text) { changes.push_back(text); });
  field->SetCharacterLimit(4);
  // The limit counts characters, not bytes: each of these takes three bytes in UTF-8, so a limit
  // of four bytes would cut inside the second one.
  field->SetText("玩家名字很长");
  EXPECT_EQ(field->text(), "玩家名字");
  EXPECT_EQ(label->text(), "玩家名字");
  field->SetText("abc");
  // Lowering the limit cuts the text already there and is told as a change, which is the third
  // entry expected below.
  field->SetCharacterLimit(2);
  EXPECT_EQ(field->text(), "ab");
  EXPECT_EQ(changes, (std::vector<std::string>{"玩家名字", "abc", "ab"}));
  std::string ended;
  field->onEndEdit.AddListener([&ended](const std::string& text) { ended = text; });
  // The field was not activated before, yet ending the edit still hands the current text to the
  // listener.
  field->DeactivateInputField();
  EXPECT_EQ(ended, "ab");
}

}  // namespace
