// Letter spacing, glyph gradients, best fit, the two-column image and the shadow copies, on the
// toolkit's monospace text (a character advances half its font size).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Font.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "tests/fixtures/MathPrinters.h"
#include "tests/fixtures/TestWorld.h"
#include "ui/effects/ModifiedShadow.h"
#include "ui/effects/MultiVertImage.h"
#include "ui/effects/ShrinkText.h"
#include "ui/effects/TextGradientColor.h"
#include "ui/effects/UIT_TextExtend.h"

namespace {

using engine::Color32;
using engine::Ref;
using engine::SceneObject;
using engine::TextAnchor;
using engine::UIVertex;
using engine::Vector2;
using engine::Vector3;

// Flattens the mesh into triangles, so a plain glyph gives six entries here although its quad has
// only four vertices in the mesh. Entries 0 to 5 belong to the first character, 6 to 11 to the
// second.
std::vector<UIVertex> StreamOf(const engine::Graphic& graphic) {
  std::vector<UIVertex> stream;
  graphic.mesh().GetUIVertexStream(stream);
  return stream;
}

class MeshEffects : public ::testing::Test {
 protected:
  // At font size 20 a glyph is 10 wide, and the default 400 by 100 rect puts the first glyph's top
  // left corner at (-200, 50); the position checks below rely on both. The label isn't rebuilt
  // here, so a test can still add effects or change fields before its own Rebuild.
  template <class T = engine::Text>
  Ref<T> Label(const std::string& text, Vector2 size = {400, 100}, TextAnchor anchor = TextAnchor::UpperLeft) {
    Ref<SceneObject> object = SceneObject::CreateUI("Label");
    object->transform().Cast<engine::RectTransform>()->SetSizeDelta(size);
    auto label = object->AddComponent<T>();
    label->SetFont(Ref<engine::Font>(std::make_shared<engine::Font>("Body")));
    label->SetFontSize(20);
    label->SetAlignment(anchor);
    label->SetText(text);
    return label;
  }

  // How far each character's first vertex moved against the plain text's layout.
  std::vector<float> Shifts(const std::string& text, int32_t spacing, TextAnchor anchor) {
    auto plain = Label(text, {400, 100}, anchor);
    auto spaced = Label<UIT_TextExtend>(text, {400, 100}, anchor);
    // The spacing has to be in place before Rebuild, which is where it gets into the mesh.
    spaced->m_characterSpacing = spacing;
    plain->Rebuild();
    spaced->Rebuild();
    const auto before = StreamOf(*plain);
    const auto after = StreamOf(*spaced);
    std::vector<float> shifts;
    // Both streams must hold the same characters in the same order, since one index reads both.
    // That works because spacing moves quads and adds none.
    for (size_t v = 0; v + 5 < after.size(); v += 6) shifts.push_back(after[v].position.x - before[v].position.x);
    return shifts;
  }

  vostre::test::TestWorld test_;
};

// The shifts hold one entry for each character of the text, the characters of tags and the line
// break included, because each of them has a quad of its own.
struct SpacingCase {
  const char* name;
  std::string text;
  TextAnchor anchor;
  std::vector<float> shifts;
};

class LetterSpacing : public MeshEffects, public ::testing::WithParamInterface<SpacingCase> {};

TEST_P(LetterSpacing, MovesTheKeptCharactersOfEachLine) {
  const SpacingCase& c = GetParam();
  EXPECT_EQ(Shifts(c.text, 10, c.anchor), c.shifts);
}

// With a spacing of 10, five centred letters have four gaps, 40 in all, and half of it goes to the
// left: the first letter moves by -20. Right aligned, "abc" has two gaps, so its first letter
// moves by -20 and its last stays. In "ab\ncd" the line break is the third character of its line
// and moves by 20, then "c" starts again at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, LetterSpacing,
    ::testing::Values(SpacingCase{"Centred", "abcde", TextAnchor::MiddleCenter, {-20, -10, 0, 10, 20}},
                      SpacingCase{"Left", "abcde", TextAnchor::UpperLeft, {0, 10, 20, 30, 40}},
                      SpacingCase{"Right", "abc", TextAnchor::LowerRight, {-20, -10, 0}},
                      // The tags' quads stay where they are.
                      SpacingCase{"RichText", "<b>ab</b>", TextAnchor::UpperLeft, {0, 0, 0, 0, 10, 0, 0, 0, 0}},
                      SpacingCase{"EachLineOnItsOwn", "ab\ncd", TextAnchor::UpperLeft, {0, 10, 20, 0, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the longest line counts: its four characters have three gaps, which add 30, and the short
// second line adds nothing.
TEST_F(MeshEffects, LetterSpacingWidensThePreferredWidthByTheLongestLine) {
  auto spaced = Label<UIT_TextExtend>("abc\na");
  spaced->m_characterSpacing = 10;
  spaced->Rebuild();
  auto plain = Label("abc\na");
  // "abc" and its line break are four characters of the first line.
  EXPECT_FLOAT_EQ(spaced->preferredWidth(), plain->preferredWidth() + 3 * 10);
}

// The colour follows from the time: blue at 0, red at 1 and an even mix of both at 0.5. The
// component stays on the text's object, so the returned reference is good only as long as that
// object lives.
UI::Extension::TextGradientColor& AddGradient(const Ref<engine::Text>& text, std::vector<float> times) {
  auto gradient = text->sceneObject()->AddComponent<UI::Extension::TextGradientColor>();
  std::vector<engine::GradientColorKey> keys;
  for (float time : times) keys.emplace_back(engine::Color(time, 0, 1 - time, 1), time);
  gradient->gradientColor.SetColorKeys(keys);
  return *gradient;
}

// Keys at 0 and 1 lie on the glyph's edges and cut nothing; a third key at 0.5 splits each quad
// into two, so two glyphs give 2 x 2 x 6 = 24 entries. The gradient also leaves the triangles
// unshared, which is why the mesh itself counts six vertices a glyph here and not four.
TEST_F(MeshEffects, AGradientCutsEachGlyphAtItsKeys) {
  auto two = Label("ab");
  AddGradient(two, {0, 1});
  two->Rebuild();
  EXPECT_EQ(two->mesh().currentVertCount(), 12) << "six a glyph";

  auto three = Label("ab");
  AddGradient(three, {0, 0.5f, 1});
  three->Rebuild();
  const auto stream = StreamOf(*three);
  ASSERT_EQ(stream.size(), 24u) << "twelve a glyph";
  // The glyph "a" is 20 high from y 50: its split edge runs along y 40, in the middle colour.
  EXPECT_EQ(stream[2].position, Vector3(-190, 40, 0));
  // Entry 0 is on the top edge, at time 0. Entry 8 is the third vertex of the lower half, 6 + 2,
  // on the bottom edge at time 1.
  EXPECT_EQ(stream[0].color, Color32(0, 0, 255, 255));
  EXPECT_EQ(stream[2].color, Color32::FromColor(engine::Color(0.5f, 0, 0.5f, 1)));
  EXPECT_EQ(stream[8].color, Color32(255, 0, 0, 255));
}

TEST_F(MeshEffects, MultipliedKeysDarkenWhiteByOneStep) {
  auto text = Label("a");
  auto& gradient = AddGradient(text, {0, 1});
  // White keys replace the blue and red ones, so that the result shows the rounding of the
  // multiplication alone.
  gradient.gradientColor.SetColorKeys({{engine::Color::White(), 0}, {engine::Color::White(), 1}});
  gradient.isMultiplyTextColor = true;
  text->Rebuild();
  // 65025 / 256 is a little over 254 and the fraction is dropped. Alpha goes through the same
  // product, so it loses a step too.
  EXPECT_EQ(StreamOf(*text)[0].color, Color32(254, 254, 254, 254)) << "255 x 255 / 256";
}

// A single key leaves nothing to blend and nowhere to cut: the glyphs keep six entries each, and
// the key's colour holds on both sides of its time.
TEST_F(MeshEffects, AOneKeyGradientKeepsTheGlyphsInItsColour) {
  auto text = Label("ab");
  AddGradient(text, {0.5f});
  text->Rebuild();
  const auto stream = StreamOf(*text);
  ASSERT_EQ(stream.size(), 12u);
  for (const UIVertex& vertex : stream) EXPECT_EQ(vertex.color, Color32::FromColor(engine::Color(0.5f, 0, 0.5f, 1)));
}

// At size 20 ten letters are exactly 100 wide, so a line that just fills the rect still fits. At
// 21 they would need 105 and wrap.
TEST_F(MeshEffects, BestFitPicksTheLargestSizeThatShowsEverything) {
  auto text = Label<ShrinkText>("aaaaaaaaaa", {100, 30});
  text->SetResizeTextForBestFit(true);
  text->SetResizeTextMinSize(10);
  text->SetResizeTextMaxSize(24);
  text->Rebuild();
  // At 21 to 24 a line holds fewer than ten characters and two lines do not fit in 30.
  EXPECT_EQ(text->fontSizeUsedForBestFit(), 20);
  EXPECT_EQ(text->VisibleLines(), 1);
  // Ten quads of four vertices: no letter was cut off.
  EXPECT_EQ(text->mesh().currentVertCount(), 40);

  // At the smallest size a letter is 5 wide, so 20 fit on a line and 100 letters need five lines,
  // more than a height of 30 can show.
  text->SetText(std::string(100, 'a'));
  text->Rebuild();
  EXPECT_EQ(text->fontSizeUsedForBestFit(), 10) << "nothing fits: the smallest size";
}

// The vertices come in pairs, bottom then top, from left to right at x -50, 0 and 50. The middle
// pair, 2 and 3, belongs to both columns, which is how two quads manage with six vertices.
TEST_F(MeshEffects, TheTwoColumnImageHasSixVerticesAndFourTriangles) {
  Ref<SceneObject> object = SceneObject::CreateUI("Image");
  object->transform().Cast<engine::RectTransform>()->SetSizeDelta({100, 50});
  auto image = object->AddComponent<MultiVertImage>();
  image->SetColor(engine::Color(1, 0, 0, 1));
  image->Rebuild();
  const auto& mesh = image->mesh();
  ASSERT_EQ(mesh.currentVertCount(), 6);
  const Vector3 positions[] = {{-50, -25, 0}, {-50, 25, 0}, {0, -25, 0}, {0, 25, 0}, {50, -25, 0}, {50, 25, 0}};
  const engine::Vector4 uvs[] = {{0, 0, 0, 0}, {0, 1, 0, 0}, {0.5f, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0}};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(mesh.vertices()[i].position, positions[i]);
    EXPECT_EQ(mesh.vertices()[i].uv0, uvs[i]);
    EXPECT_EQ(mesh.vertices()[i].color, Color32(255, 0, 0, 255));
  }
  // Compared in exact order: the second column repeats the first one's indices with 2 added.
  EXPECT_EQ(mesh.indices(), (std::vector<int32_t>{0, 1, 2, 1, 2, 3, 2, 3, 4, 3, 4, 5}));
}

class ShadowCopies : public MeshEffects {
 protected:
  // The label "ab": twelve stream vertices.
  template <class Effect>
  Ref<Effect> Shadowed(Ref<engine::Text>& label) {
    // The plain stream is taken before the effect exists, as the reference for every copy. The
    // label must be rebuilt once more afterwards before any copies show in its mesh.
    label = Label("ab");
    label->Rebuild();
    original_ = StreamOf(*label);
    auto effect = label->sceneObject()->AddComponent<Effect>();
    // The two axes differ, so a mix-up of x and y would show in the positions.
    effect->SetEffectDistance({2, 4});
    return effect;
  }

  std::vector<UIVertex> original_;
};

// Eight copies and the original make 9 x 12 = 108 entries. The original starts at entry 96, after
// the copies, so it is drawn over them.
TEST_F(ShadowCopies, EightDirectionsEndWithTheOriginal) {
  Ref<engine::Text> label;
  Shadowed<Outline8>(label);
  label->Rebuild();
  const auto stream = StreamOf(*label);
  ASSERT_EQ(stream.size(), 9 * original_.size());
  for (size_t i = 0; i < original_.size(); ++i) {
    EXPECT_EQ(stream[8 * original_.size() + i].position, original_[i].position);
  }
  // The first copy: x -1, y -1.
  EXPECT_EQ(stream[0].position, original_[0].position + Vector3(-2, -4, 0));
  // The second copy is x -1, y 0: y steps through its values before x moves on.
  EXPECT_EQ(stream[original_.size()].position, original_[0].position + Vector3(-2, 0, 0));
}

// Half counts of 2 and 1 give a grid of 5 by 3 places, 15 with the centre. A step is the distance
// divided by the half count, here 2 / 2 = 1 across and 4 / 1 = 4 up.
TEST_F(ShadowCopies, ABoxOfSamplesSpreadsToTheDistance) {
  Ref<engine::Text> label;
  auto box = Shadowed<BoxOutline>(label);
  box->SetHalfSampleCountX(2);
  box->SetHalfSampleCountY(1);
  label->Rebuild();
  const auto stream = StreamOf(*label);
  ASSERT_EQ(stream.size(), 15 * original_.size());
  EXPECT_EQ(stream[0].position, original_[0].position + Vector3(-2, -4, 0)) << "x -2 of 2, y -1 of 1";
  // Too large a count is cut to the maximum by the setter itself, without a rebuild.
  box->SetHalfSampleCountX(99);
  EXPECT_EQ(box->halfSampleCountX(), BoxOutline::maxHalfSampleCount);
}

TEST_F(ShadowCopies, RingsOfSamplesStartHalfAStepTurnedOnOddRings) {
  Ref<engine::Text> label;
  label = Label("ab");
  label->Rebuild();
  original_ = StreamOf(*label);
  Ref<SceneObject> object = label->sceneObject();
  auto circle = object->AddComponent<CircleOutline>();
  circle->SetEffectDistance({2, 4});
  // Added without a limit, the effect switches itself off. The limit is therefore set first, and
  // turning the effect off and on runs the check again, this time with a limit to find.
  circle->mlimitCount = 10;
  circle->SetEnabled(false);
  circle->SetEnabled(true);
  circle->SetCircleCount(2);
  circle->SetFirstSample(4);
  circle->SetSampleIncrement(2);
  label->Rebuild();
  const auto stream = StreamOf(*label);
  const size_t n = original_.size();
  ASSERT_EQ(stream.size(), 11 * n) << "4 + 6 copies";
  // Ring 1 of 2 has half the distance, so radii of 1 and 2. Its four samples are a quarter turn
  // apart, and half of that step is the 45 degrees it starts at.
  const float quarter = 3.14159265f / 4;
  EXPECT_NEAR(stream[0].position.x - original_[0].position.x, 1 * std::cos(quarter), 1e-5f);
  EXPECT_NEAR(stream[0].position.y - original_[0].position.y, 2 * std::sin(quarter), 1e-5f);
  // The first ring fills copies 0 to 3, so copy 4 opens the second one, which has the full
  // distance of 2 across.
  EXPECT_NEAR(stream[4 * n].position.x - original_[0].position.x, 2, 1e-5f) << "ring 2 starts at angle 0";
  EXPECT_NEAR(stream[4 * n].position.y - original_[0].position.y, 0, 1e-5f);
}

TEST_F(ShadowCopies, RingsWithoutALimitSwitchThemselvesOff) {
  Ref<engine::Text> label;
  auto circle = Shadowed<CircleOutline>(label);
  EXPECT_FALSE(circle->enabled());
  circle->SetEnabled(true);
  EXPECT_FALSE(circle->enabled()) << "it checks again when enabled";
  label->Rebuild();
  // A disabled effect adds nothing to the mesh: the stream is as long as the plain one.
  EXPECT_EQ(StreamOf(*label).size(), original_.size());
  EXPECT_EQ(circle->circleCount(), 1);
  EXPECT_EQ(circle->firstSample(), 2);
  EXPECT_EQ(circle->sampleIncrement(), 1);
}

TEST_F(ShadowCopies, ALimitCapsTheRingsAndTheDistance) {
  Ref<engine::Text> label;
  auto circle = Shadowed<CircleOutline>(label);
  circle->SetEffectDistance({5, 1});
  circle->SetCircleCount(5);
  circle->mlimitCount = 3;
  // Shadowed left the effect switched off for want of a limit; after this check it is on again,
  // with its values brought within the limit.
  EXPECT_TRUE(circle->CheckLimits());
  EXPECT_TRUE(circle->enabled());
  EXPECT_EQ(circle->circleCount(), 3);
  EXPECT_EQ(circle->firstSample(), 2);
  // Both axes take the limit: x comes down from 5, and y goes from 1 up to 3.
  EXPECT_EQ(circle->effectDistance(), Vector2(3, 3));
}

}  // namespace
