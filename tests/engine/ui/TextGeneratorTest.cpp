/*
 * Checks text layout at two levels: the generator on its own, which turns a string and settings
 * into characters, lines and vertices, and the Text component, which builds its mesh from such a
 * layout. Generator tests call Populate and then read the results, which the next Populate
 * replaces. Component tests change properties and call Rebuild before reading the mesh or the
 * best-fit size. The expected positions rest on simple metrics: a character advances half the font
 * size, and a line is as high as the font size.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Font.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "tests/fixtures/MathPrinters.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::Ref;
using engine::TextAnchor;
using engine::TextGenerationSettings;
using engine::TextGenerator;
using engine::Vector3;

// The pivot is left at its default, the centre of the extents, so a 100 x 100 box runs from -50 to
// 50 on both axes. A test that wants another origin sets the pivot itself.
TextGenerationSettings Settings(engine::Vector2 extents, TextAnchor anchor = TextAnchor::UpperLeft) {
  TextGenerationSettings settings;
  settings.fontSize = 20;  // each character advances 10
  settings.generationExtents = extents;
  settings.textAnchor = anchor;
  return settings;
}

TEST(TextGeneratorTest, EveryCharacterGetsAQuadTagsAndBlanksIncluded) {
  TextGenerator generator;
  TextGenerationSettings settings = Settings({200, 100});
  // Puts the origin at the top-left corner: x grows to the right from 0 and y goes negative
  // downwards.
  settings.pivot = {0, 1};
  EXPECT_TRUE(generator.Populate("<b>a b</b>", settings));
  // Three characters for the opening tag, three for "a b" and four for the closing tag make 10,
  // each with four vertices.
  EXPECT_EQ(generator.characterCount(), 10);
  EXPECT_EQ(generator.characterCountVisible(), 10);
  ASSERT_EQ(generator.vertexCount(), 40);
  // Character i starts at vertex 4 × i, so 12 is "a" (index 3), 20 is "b" (index 5) and 36 is the
  // last character of the closing tag (index 9).
  const auto& v = generator.verts();
  // The tag's characters are empty boxes at the cursor; "a" is 10 wide and 20 high from the top.
  EXPECT_EQ(v[0].position, Vector3(0, 0, 0));
  EXPECT_EQ(v[2].position, Vector3(0, 0, 0));
  EXPECT_EQ(v[12].position, Vector3(0, 0, 0));    // top-left
  EXPECT_EQ(v[13].position, Vector3(10, 0, 0));   // top-right
  EXPECT_EQ(v[14].position, Vector3(10, -20, 0)); // bottom-right
  EXPECT_EQ(v[15].position, Vector3(0, -20, 0));  // bottom-left
  EXPECT_EQ(v[20].position, Vector3(20, 0, 0)) << "after the blank";
  EXPECT_EQ(v[36].position, Vector3(30, 0, 0)) << "the closing tag";
  // With rich text the tags take no width: three characters of 10. Without it all ten characters
  // are drawn and measured.
  EXPECT_FLOAT_EQ(TextGenerator::GetPreferredWidth("<b>a b</b>", settings), 30);
  settings.richText = false;
  EXPECT_FLOAT_EQ(TextGenerator::GetPreferredWidth("<b>a b</b>", settings), 100);
}

TEST(TextGeneratorTest, LinesWrapAtTheWidthAfterTheLastBlank) {
  TextGenerator generator;
  // Five characters fit into 50, yet the break goes back to the blank at index 3, which stays on
  // the first line; the second line starts at index 4.
  EXPECT_TRUE(generator.Populate("aaa bbb", Settings({50, 100})));
  ASSERT_EQ(generator.lineCount(), 2);
  EXPECT_EQ(generator.lines()[0].startCharIdx, 0);
  EXPECT_EQ(generator.lines()[1].startCharIdx, 4);
  EXPECT_FLOAT_EQ(generator.lines()[1].topY - generator.lines()[0].topY, -20);

  // 35 holds three characters of 10; a fourth would reach 40. The lines therefore start at 0, 3
  // and 6.
  EXPECT_TRUE(generator.Populate("abcdefg", Settings({35, 100})));
  ASSERT_EQ(generator.lineCount(), 3) << "no blank: break before the character";
  EXPECT_EQ(generator.lines()[1].startCharIdx, 3);
  EXPECT_EQ(generator.lines()[2].startCharIdx, 6);

  TextGenerationSettings overflow = Settings({35, 100});
  overflow.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  EXPECT_TRUE(generator.Populate("abcdefg", overflow));
  EXPECT_EQ(generator.lineCount(), 1);
}

TEST(TextGeneratorTest, TruncationCutsLinesBelowTheExtents) {
  TextGenerator generator;
  // Two lines take 40 of the 50 units, and a third would need 60. Populate returns false because
  // part of the text was cut.
  EXPECT_FALSE(generator.Populate("a\nb\nc", Settings({100, 50})));
  EXPECT_EQ(generator.lineCount(), 2);
  // A line break counts as a character and has a quad of its own: five characters in total, of
  // which "a", the break, "b" and the second break remain, giving 16 vertices.
  EXPECT_EQ(generator.characterCount(), 5);
  EXPECT_EQ(generator.characterCountVisible(), 4);
  EXPECT_EQ(generator.vertexCount(), 16);
  TextGenerationSettings overflow = Settings({100, 50});
  overflow.verticalOverflow = engine::VerticalWrapMode::Overflow;
  EXPECT_TRUE(generator.Populate("a\nb\nc", overflow));
  EXPECT_EQ(generator.characterCountVisible(), 5);
  // Empty text counts as fully laid out, so the result is true even though there are no lines.
  EXPECT_TRUE(generator.Populate("", Settings({100, 50})));
  EXPECT_EQ(generator.lineCount(), 0);
}

TEST(TextGeneratorTest, AlignmentPlacesLinesInTheExtentsAroundThePivot) {
  // "ab" is a block 20 wide and 20 high. Centred, its top-left corner is at x = -10 and y = 10; at
  // the right edge x is 50 - 20 = 30, and at the bottom y is -50 + 20 = -30.
  const struct {
    TextAnchor anchor;
    Vector3 firstCorner;
  } cases[] = {
      {TextAnchor::UpperLeft, {-50, 50, 0}},   {TextAnchor::UpperCenter, {-10, 50, 0}},
      {TextAnchor::MiddleCenter, {-10, 10, 0}}, {TextAnchor::MiddleRight, {30, 10, 0}},
      {TextAnchor::LowerLeft, {-50, -30, 0}},  {TextAnchor::LowerRight, {30, -30, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    TextGenerator generator;
    generator.Populate("ab", Settings({100, 100}, c.anchor));
    EXPECT_EQ(generator.verts()[0].position, c.firstCorner);
  }
}

class TextMeshFixture : public ::testing::Test {
 protected:
  Ref<engine::Text> Label(engine::Vector2 size) {
    Ref<engine::SceneObject> object = engine::SceneObject::CreateUI("Label");
    object->transform().Cast<engine::RectTransform>()->SetSizeDelta(size);
    auto text = object->AddComponent<engine::Text>();
    text->SetFont(engine::Ref<engine::Font>(std::make_shared<engine::Font>("Body")));
    text->SetFontSize(20);
    return text;
  }

  vostre::test::TestWorld test_;
};

TEST_F(TextMeshFixture, TheTextMeshIsOneQuadPerCharacterInItsTriangleOrder) {
  auto text = Label({100, 100});
  text->SetText("hi");
  text->Rebuild();
  const auto& mesh = text->mesh();
  // The mesh itself stores four vertices per character; the stream repeats two of them to write
  // out both triangles, hence 12 for the same two characters.
  ASSERT_EQ(mesh.currentVertCount(), 8);
  std::vector<engine::UIVertex> stream;
  mesh.GetUIVertexStream(stream);
  ASSERT_EQ(stream.size(), 12u);
  // v0 v1 v2 v2 v3 v0 of top-left, top-right, bottom-right, bottom-left.
  EXPECT_EQ(stream[0].position, Vector3(-50, 50, 0));
  EXPECT_EQ(stream[1].position, Vector3(-40, 50, 0));
  EXPECT_EQ(stream[2].position, Vector3(-40, 30, 0));
  EXPECT_EQ(stream[3].position, Vector3(-40, 30, 0));
  EXPECT_EQ(stream[4].position, Vector3(-50, 30, 0));
  EXPECT_EQ(stream[5].position, Vector3(-50, 50, 0));
  EXPECT_EQ(stream[6].position, Vector3(-40, 50, 0)) << "the second character";

  // Without a font there is nothing to lay out, and the rebuild must clear the old quads rather
  // than keep them.
  text->SetFont({});
  text->Rebuild();
  EXPECT_EQ(text->mesh().currentVertCount(), 0);
}

TEST_F(TextMeshFixture, BestFitTakesTheLargestSizeAtWhichEverythingShows) {
  auto text = Label({100, 30});
  text->SetText("aaaaaaaaaa");
  text->SetResizeTextForBestFit(true);
  text->SetResizeTextMinSize(10);
  text->SetResizeTextMaxSize(40);
  text->Rebuild();
  // From 21 up a line holds nine characters or fewer, and two lines are taller than 30.
  EXPECT_EQ(text->fontSizeUsedForBestFit(), 20);
  EXPECT_EQ(text->cachedTextGenerator().lineCount(), 1);

  // With a range this wide, trying sizes one after another could take some two billion layouts.
  // Even at size 10 the text fails: 20 characters to a line make ten lines, 100 high.
  text->SetResizeTextMaxSize(2000000000);
  text->SetText(std::string(200, 'a'));
  text->Rebuild();
  EXPECT_EQ(text->fontSizeUsedForBestFit(), 10) << "nothing fits: the smallest size";
}

}  // namespace
