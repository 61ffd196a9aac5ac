// The outline effect on an image under an overlay canvas: the grown mesh, the material it writes
// (a material records its writes in order) and its bus registration's life.

#include "ui/effects/UIOutline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/assets/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Image.h"
#include "framework/MsgDispatcher.h"
#include "tests/fixtures/RecordingBehaviour.h"
#include "tests/fixtures/TestWorld.h"
#include "ui/effects/DynamicUIOutLineInfo.h"

namespace BrimelFrame {
namespace {

using engine::Color;
using engine::Material;
using engine::Ref;
using engine::SceneObject;
using engine::UIVertex;
using engine::Vector2;

// AddOutline registers a shader under this name, and the missing-shader test expects the same text
// at the end of the logged error, so a change here must be made there too.
constexpr const char* kShader = "Brimel/UIOutline";

// Leaves uv1 and uv2 at their defaults, because those are the channels the effect is expected to
// fill.
UIVertex Vertex(float x, float y, float u, float v) {
  UIVertex vertex;
  vertex.position = {x, y, 0};
  vertex.uv0 = {u, v, 0, 0};
  return vertex;
}

// The quad (0, 0)-(10, 10) with uv (0, 0)-(1, 1) as the standard six-vertex stream.
std::vector<UIVertex> Quad() {
  // Two triangles that share the diagonal from bl to tr. The expected corner and uv tables below
  // list their entries in this same order, so reordering the stream means reordering them.
  const UIVertex bl = Vertex(0, 0, 0, 0), tl = Vertex(0, 10, 0, 1), tr = Vertex(10, 10, 1, 1), br = Vertex(10, 0, 1, 0);
  return {bl, tl, tr, tr, br, bl};
}

// The constructor builds just the canvas; a test calls AddOutline for the labelled image and then
// t.Step() to let the outline's start-up run. Anything start-up reads, such as the screen size,
// shaderKnown or MUseSingleMat, has to be set before that step.
class UIOutlineTest : public ::testing::Test {
 protected:
  UIOutlineTest() {
    canvasObject = SceneObject::CreateUI("Canvas");
    canvas = canvasObject->AddComponent<engine::Canvas>();
    // Starting with the normal channel alone lets a test see both that the outline adds the two
    // texture channels and that it keeps what was already there.
    canvas->additionalShaderChannels = engine::kShaderChannelNormal;
  }

  // Each call replaces label and image, so after two calls the fixture refers to the second object
  // and a test must hold the first outline itself. The outline goes on last, when the image and
  // its material are already in place.
  Ref<UIOutline> AddOutline(const char* name = "Label") {
    if (shaderKnown) engine::Shader::Register(Ref<engine::Shader>(std::make_shared<engine::Shader>(kShader)));
    label = SceneObject::CreateUI(name);
    label->transform()->SetParent(canvasObject->transform(), false);
    image = label->AddComponent<engine::Image>();
    // A material with a different shader, so a test can tell whether the outline swapped it or
    // left it alone.
    image->SetMaterial(Ref<Material>(std::make_shared<Material>("Plain", "UI/Default")));
    return label->AddComponent<UIOutline>();
  }
  // Reads the material the image holds now, so the count restarts if the image is given another
  // one.
  std::vector<std::string> Writes() const {
    std::vector<std::string> names;
    for (const auto& write : image->material()->Writes()) names.push_back(write.property);
    return names;
  }

  vostre::test::Journal journal;  // outlives the world, whose end still calls the recorders
  vostre::test::TestWorld t;
  // Has to be cleared before AddOutline, which is where the shader is registered.
  bool shaderKnown = true;
  Ref<SceneObject> canvasObject;
  Ref<engine::Canvas> canvas;
  Ref<SceneObject> label;
  Ref<engine::Image> image;
};

// With the default width of 2, each corner moves out by 2 on both axes. The quad maps 10 units to
// 1 in uv, so 2 units are 0.2 and the corner at uv (1, 1) ends at (1.2, 1.2). No step runs first:
// ProcessVertices needs no start-up.
TEST_F(UIOutlineTest, AQuadGrowsByTheWidthAndKeepsItsTextureRectangle) {
  auto outline = AddOutline();
  std::vector<UIVertex> stream = Quad();
  outline->ProcessVertices(stream);
  const Vector2 corners[] = {{-2, -2}, {-2, 12}, {12, 12}, {12, 12}, {12, -2}, {-2, -2}};
  const Vector2 uvs[] = {{-0.2f, -0.2f}, {-0.2f, 1.2f}, {1.2f, 1.2f}, {1.2f, 1.2f}, {1.2f, -0.2f}, {-0.2f, -0.2f}};
  ASSERT_EQ(stream.size(), 6u);
  for (size_t i = 0; i < stream.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(stream[i].position.x, corners[i].x);
    EXPECT_FLOAT_EQ(stream[i].position.y, corners[i].y);
    EXPECT_NEAR(stream[i].uv0.x, uvs[i].x, 1e-6);
    EXPECT_NEAR(stream[i].uv0.y, uvs[i].y, 1e-6);
    // uv1 and uv2 carry the minimum and maximum of the uv before growth, (0, 0) and (1, 1), the
    // same on each vertex.
    EXPECT_EQ(stream[i].uv1, engine::Vector4(0, 0, 0, 0));
    EXPECT_EQ(stream[i].uv2, engine::Vector4(1, 1, 0, 0));
  }
}

// Goes through a VertexHelper and back, so it covers reading the stream out of the mesh and
// writing the grown one in, which the direct ProcessVertices calls do not.
TEST_F(UIOutlineTest, TheMeshHookGrowsWhatTheGraphicBuiltAndLeavesAPartialTriangleAlone) {
  auto outline = AddOutline();
  engine::VertexHelper mesh;
  std::vector<UIVertex> stream = Quad();
  mesh.AddUIVertexTriangleStream(stream);
  outline->ModifyMesh(mesh);
  std::vector<UIVertex> grown;
  mesh.GetUIVertexStream(grown);
  ASSERT_EQ(grown.size(), 6u);
  EXPECT_EQ(grown[0].position, engine::Vector3(-2, -2, 0));

  // Two vertices make no whole triangle; reading a third would run past the end of the vector.
  std::vector<UIVertex> pair = {Vertex(0, 0, 0, 0), Vertex(1, 1, 1, 1)};
  outline->ProcessVertices(pair);
  EXPECT_EQ(pair[0].position, engine::Vector3(0, 0, 0));
}

// These shapes have an area or an edge length of 0, and dividing by either would put infinity or
// NaN into the mesh.
TEST_F(UIOutlineTest, ADegenerateTriangleGivesNoNaN) {
  auto outline = AddOutline();
  const std::vector<std::vector<UIVertex>> cases = {
      {Vertex(5, 5, 0.5f, 0.5f), Vertex(5, 5, 0.5f, 0.5f), Vertex(5, 5, 0.5f, 0.5f)},  // a point
      {Vertex(0, 0, 0, 0), Vertex(0, 0, 0, 0), Vertex(10, 0, 1, 0)},                   // an edge of length 0
      {Vertex(0, 0, 0, 0), Vertex(5, 0, 0.5f, 0), Vertex(10, 0, 1, 0)},                // a line
  };
  // Taken by value because ProcessVertices changes the stream in place and the table is const.
  for (std::vector<UIVertex> stream : cases) {
    outline->ProcessVertices(stream);
    for (const UIVertex& vertex : stream) {
      EXPECT_TRUE(std::isfinite(vertex.uv0.x) && std::isfinite(vertex.uv0.y));
      EXPECT_TRUE(std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y));
    }
  }
}

TEST_F(UIOutlineTest, StartGivesAnOutlineMaterialScaledToTheScreenAndFollowsNewResolutions) {
  struct Case {
    int32_t screenWidth;
    float written;
  };
  // The expected values follow width 2 times screen width / 1080, rounded up: 540 gives 1, 1620
  // gives 3, and 720 gives 1.33, written as 2.
  for (const Case c : {Case{540, 1}, Case{1080, 2}, Case{1620, 3}, Case{720, 2}}) {
    SCOPED_TRACE(c.screenWidth);
    engine::Screen::SetSize(c.screenWidth, 1920);
    auto outline = AddOutline();
    t.Step();
    ASSERT_TRUE(image->material());
    EXPECT_EQ(image->material()->ShaderName(), kShader);
    EXPECT_EQ(image->material()->GetFloat("_OutlineWidth"), c.written);
    EXPECT_EQ(image->material()->GetFloat("_OutlineMutiple"), 1);
    EXPECT_EQ(image->material()->GetColor("_OutlineColor"), Color::White());
    EXPECT_EQ(image->material()->RenderQueue(), 3000);
    // Removed at once rather than at the end of a frame, so the next case starts with no earlier
    // label under the canvas.
    SceneObject::DestroyImmediate(label);
  }

  auto outline = AddOutline();
  engine::Screen::SetSize(540, 960);
  t.Step();
  EXPECT_EQ(canvas->additionalShaderChannels,
            engine::kShaderChannelNormal | engine::kShaderChannelTexCoord1 | engine::kShaderChannelTexCoord2);
  engine::Screen::SetSize(2160, 3840);
  // The new size reaches the material through this message, with no step in between: 2 * 2160 /
  // 1080 = 4.
  MsgDispatcher::Send(UIOutline::kUpdateResolution);
  EXPECT_EQ(image->material()->GetFloat("_OutlineWidth"), 4);
}

TEST_F(UIOutlineTest, SettersWriteOnlyWhatChanges) {
  auto outline = AddOutline();
  t.Step();
  // One refresh writes these four properties in this order, and start-up does exactly one refresh.
  const std::vector<std::string> oneRefresh = {"_OutlineColor", "_OutlineWidth", "_OutlineMutiple", "renderQueue"};
  ASSERT_EQ(Writes(), oneRefresh);
  outline->SetOutLineWidth(2);
  outline->SetOutLineColor(Color::White());
  outline->SetMutipleOutLineWidth(1);
  outline->SetRenderQuene(3000);
  EXPECT_EQ(Writes().size(), 4u) << "equal values write nothing";

  outline->SetOutLineWidth(3);
  EXPECT_EQ(image->material()->GetFloat("_OutlineWidth"), 3);
  outline->SetOutLineColor(Color(1, 0, 0, 1));
  EXPECT_EQ(image->material()->GetColor("_OutlineColor"), Color(1, 0, 0, 1));
  outline->SetMutipleOutLineWidth(1.5f);
  EXPECT_EQ(outline->GetMutipleLineWidth(), 1.5f);
  outline->SetRenderQuene(3100);
  EXPECT_EQ(image->material()->RenderQueue(), 3100);
  // A setter that changes its value repeats the whole refresh, not just its own property: 4 writes
  // from start-up and 4 changes of 4 writes each make 20.
  EXPECT_EQ(Writes().size(), 20u);
}

// The refresh switches the object off and on again, which a recorder on a child can observe as
// OnDisable followed by OnEnable.
TEST_F(UIOutlineTest, AChangedRefreshHidesAndShowsAnActiveObjectOnly) {
  auto outline = AddOutline();
  auto child = SceneObject::Create("Child");
  child->transform()->SetParent(label->transform(), false);
  child->AddComponent<vostre::test::RecordingBehaviour>(&journal);
  t.Step();
  // Drops the entries from start-up so the comparison sees the setter's effect alone.
  journal.clear();
  outline->SetOutLineWidth(4);
  EXPECT_EQ(journal, (vostre::test::Journal{"Child.OnDisable", "Child.OnEnable"}));
  EXPECT_TRUE(label->activeInHierarchy());

  journal.clear();
  label->SetActive(false);
  outline->SetOutLineWidth(5);  // inactive: written, not rebuilt
  // The single entry comes from SetActive(false). A setter that toggled the object here would add
  // Child.OnEnable and wrongly bring a hidden label back.
  EXPECT_EQ(journal, (vostre::test::Journal{"Child.OnDisable"}));
  EXPECT_EQ(image->material()->GetFloat("_OutlineWidth"), 5);
}

TEST_F(UIOutlineTest, ADestroyedOutlineNoLongerHearsUpdateResolution) {
  auto outline = AddOutline();
  t.Step();
  // Held separately so the writes are counted on the same material whatever the image holds later.
  const Ref<Material> material = image->material();
  const size_t writes = material->Writes().size();
  SceneObject::Destroy(outline);
  // Destroy takes effect during the step; after it the reference tests false, and the message sent
  // next must find no receiver left behind.
  t.Step();
  ASSERT_FALSE(outline);
  MsgDispatcher::Send(UIOutline::kUpdateResolution);
  EXPECT_EQ(material->Writes().size(), writes);
}

TEST_F(UIOutlineTest, UseSingleMaterialKeepsASharedOutlineMaterial) {
  auto shared = Ref<Material>(std::make_shared<Material>("Shared", kShader));
  auto outline = AddOutline();
  // Set before the step because start-up decides whether the image keeps its material. The shared
  // one is still written to, as the width check shows.
  outline->MUseSingleMat = true;
  image->SetMaterial(shared);
  t.Step();
  EXPECT_EQ(image->material(), shared);
  EXPECT_EQ(shared->GetFloat("_OutlineWidth"), 2);
}

TEST_F(UIOutlineTest, AMissingShaderIsLoggedOnceAndTheOwnMaterialKeptUnwritten) {
  shaderKnown = false;
  auto outline = AddOutline();
  const Ref<Material> own = image->material();
  t.Step();
  EXPECT_EQ(image->material(), own);
  EXPECT_TRUE(own->Writes().empty());
  // Compares the whole error log, so a second report of the same missing shader would fail here.
  EXPECT_EQ(t.log->Texts(engine::LogChannel::Error),
            std::vector<std::string>{"UIOutline: shader not found: Brimel/UIOutline"});
}

TEST_F(UIOutlineTest, TheDebugAidMovesEveryMultipleAndLabelsIt) {
  auto first = AddOutline("First");
  auto second = AddOutline("Second");
  t.Step();
  DynamicUIOutLineInfo info;
  // The argument is added to the current multiple: 1 - 0.25 = 0.75 on both outlines. The later -5
  // would give -4.25 and is held at 0.
  info.UpdateWithValeu(-0.25f);
  EXPECT_EQ(first->GetMutipleLineWidth(), 0.75f);
  EXPECT_EQ(second->GetMutipleLineWidth(), 0.75f);
  EXPECT_TRUE(t.log->Contains(engine::LogChannel::Warning, "UpdateWithValeu ===================== width 0.75"));
  info.UpdateWithValeu(-5);
  EXPECT_EQ(first->GetMutipleLineWidth(), 0);

  info.GizmosWithInfo();
  ASSERT_EQ(engine::GUI::Labels().size(), 1u);
  const engine::GUILabel& label = engine::GUI::Labels()[0];
  EXPECT_EQ(label.text, "OutLineMutiple= 0");
  EXPECT_EQ(label.position, engine::Rect(100, 150, 100, 200));
  EXPECT_EQ(label.style.fontSize, 30);
  EXPECT_EQ(label.style.fontStyle, engine::FontStyle::Bold);
}

TEST_F(UIOutlineTest, TwoFingersThinTheOutlinesAndThreeThickenThem) {
  auto outline = AddOutline();
  t.Step();
  DynamicUIOutLineInfo info;
  struct Case {
    int32_t fingers;
    float multiple;  // after one frame of 1/64 s
  };
  // The cases build on one another, as the outline keeps its multiple: two fingers take 2/64 off
  // 1, leaving 0.96875, three add it back to reach 1, and four change nothing.
  for (const Case c : {Case{1, 1}, Case{2, 1 - 2 * vostre::test::TestWorld::kStep}, Case{3, 1}, Case{4, 1}}) {
    SCOPED_TRACE(c.fingers);
    for (int32_t finger = 0; finger < c.fingers; ++finger) engine::Input::Script().BeginTouch(finger, {10, 10});
    t.Step();
    info.Update();
    EXPECT_FLOAT_EQ(outline->GetMutipleLineWidth(), c.multiple);
    for (int32_t finger = 0; finger < c.fingers; ++finger) engine::Input::Script().EndTouch(finger);
    // Gives the ended touches time to leave the input before the next case counts its own fingers
    // from zero.
    t.Step(2);
  }
}

}  // namespace
}  // namespace BrimelFrame
