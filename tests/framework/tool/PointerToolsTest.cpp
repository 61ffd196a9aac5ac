/*
 * Drives touch, mouse and mesh tools with scripted input in a stepped world. The pattern is to
 * script the input, step once so that a frame takes it in, and then query the tool or read the
 * line or mesh it wrote. The trail tests extend the base fixture and use its main camera, while
 * the sector test needs no input and makes its own world. Error cases are checked through the
 * world's log.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneObject.h"
#include "framework/tool/DrawHalfCycle.h"
#include "framework/tool/FingerTool.h"
#include "framework/MyDebuger.h"
#include "framework/tool/MouseTrack.h"
#include "tests/fixtures/MathPrinters.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using BrimelFrame::Tool::FingerTool;
using engine::Input;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

class PointerToolsTest : public ::testing::Test {
 protected:
  PointerToolsTest() { MyDebuger::InitLogger(); }

  // An orthographic main camera over a 1000 x 500 screen: one world unit is 50 pixels, and the
  // screen centre looks at the world origin.
  Ref<engine::Camera> MainCamera() {
    engine::Screen::SetSize(1000, 500);
    auto object = SceneObject::Create("Main Camera");
    object->SetTag("MainCamera");
    auto camera = object->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // This is half the visible height, so 10 units fill the 500 pixels.
    camera->orthographicSize = 5;
    return camera;
  }

  vostre::test::TestWorld t;
  engine::InputScript& script = Input::Script();
};

TEST_F(PointerToolsTest, PinchReportsTheChangeOfDistance) {
  EXPECT_EQ(FingerTool::UpdateGetFingerScaler(), 0);
  script.BeginTouch(0, {100, 100});
  t.Step();
  EXPECT_EQ(FingerTool::UpdateGetFingerScaler(), 0);  // one touch
  script.BeginTouch(1, {300, 100});
  t.Step();
  EXPECT_EQ(FingerTool::UpdateGetFingerScaler(), 0);  // the second just began: 200 apart
  script.MoveTouch(1, {400, 100});
  t.Step();
  // The distance is compared with that of the frame before, not with the start of the pinch. The
  // next move from 300 to 250 therefore counts as shrinking, although the fingers are still
  // further apart than the first 200.
  EXPECT_EQ(FingerTool::UpdateGetFingerScaler(), 1);  // 200 to 300
  script.MoveTouch(1, {350, 100});
  t.Step();
  EXPECT_EQ(FingerTool::UpdateGetFingerScaler(50), -1);  // 300 to 250
  script.BeginTouch(2, {0, 0});
  t.Step();
  // The result is zero for none, one and three touches; a pinch needs exactly two.
  EXPECT_EQ(FingerTool::UpdateGetFingerScaler(), 0);  // three touches
}

TEST_F(PointerToolsTest, PointerInsideTheScreen) {
  engine::Screen::SetSize(800, 600);
  struct Case {
    engine::Vector2 pointer;
    bool inside;
  };
  // The upper edges are exclusive: at a width of 800, 799.5 is inside and 800 is not.
  const Case cases[] = {{{0, 0}, true}, {{799.5f, 599}, true}, {{800, 10}, false}, {{10, 600}, false}, {{-1, -1}, true}};
  for (const Case& c : cases) {
    script.SetMousePosition(c.pointer);
    t.Step();
    EXPECT_EQ(FingerTool::MousePosInScreen(), c.inside) << testing::PrintToString(c.pointer);
  }
}

TEST_F(PointerToolsTest, MouseWorldPositionGoesThroughTheCamera) {
  // Once the screen is 1000 x 500, this pixel lies 250 right of and 125 above the centre, which is
  // 5 and 2.5 units. The argument of GetMouseWorldPos becomes the depth, hence z = 3.
  script.SetMousePosition({750, 375});
  t.Step();
  EXPECT_EQ(FingerTool::GetMouseWorldPos(3), Vector3::Zero());
  EXPECT_TRUE(t.log->Contains(engine::LogChannel::Error, "[MyLog]FingerTool.GetMouseWorldPos: no camera"));
  auto camera = MainCamera();
  EXPECT_EQ(FingerTool::GetMouseWorldPos(3), Vector3(5, 2.5f, 3));
  // A camera passed in wins over the main one. Its size is left at the engine's default, and the
  // expected offsets of 5 and 2.5 hold only while that default equals the 5 of the main camera.
  auto other = SceneObject::Create("Other")->AddComponent<engine::Camera>();
  other->orthographic = true;
  other->transform()->SetPosition({100, 0, 0});
  EXPECT_EQ(FingerTool::GetMouseWorldPos(3, other), Vector3(105, 2.5f, 3));
}

class MouseTrackTest : public PointerToolsTest {
 protected:
  MouseTrackTest() {
    MainCamera();
    auto object = SceneObject::Create("Trail");
    line = object->AddComponent<engine::LineRenderer>();
    track = object->AddComponent<MouseTrack>();
    track->lineRenderer = line;
  }

  // The world point of the k-th pointer position: pixels (500 + 50 k, 250), world (k, 0).
  void PointerAt(int k) { script.SetMousePosition({500 + 50 * static_cast<float>(k), 250}); }

  // Builds the expected line from pointer steps; a repeated k stands for a repeated point.
  std::vector<Vector3> Points(std::vector<int> ks) {
    std::vector<Vector3> points;
    for (int k : ks) points.push_back({static_cast<float>(k), 0, 0});
    return points;
  }

  Ref<engine::LineRenderer> line;
  Ref<MouseTrack> track;
};

TEST_F(MouseTrackTest, TheLineEndsAtTheNewestPointAndKeepsTheLastTen) {
  PointerAt(0);
  script.PressMouseButton(0);
  t.Step();  // the press: the start point, nothing stored
  // The press sets all ten positions to the start point, so the line has its full length but no
  // extent yet.
  EXPECT_EQ(line->GetPositions(), Points({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  for (int k = 1; k <= 3; ++k) {
    PointerAt(k);
    t.Step();
  }
  // The start point is not among the stored ones, so the line begins at 1. Unused places repeat
  // the newest point, which keeps the line's end at the pointer.
  EXPECT_EQ(line->GetPositions(), Points({1, 2, 3, 3, 3, 3, 3, 3, 3, 3}));
  t.Step();  // no move: nothing stored
  EXPECT_EQ(line->GetPositions(), Points({1, 2, 3, 3, 3, 3, 3, 3, 3, 3}));
  for (int k = 4; k <= 12; ++k) {
    PointerAt(k);
    t.Step();
  }
  // Twelve points have been stored by now, and the two oldest have dropped out.
  EXPECT_EQ(line->GetPositions(), Points({3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));

  script.ReleaseMouseButton(0);
  t.Step();
  // Release zeroes the positions but keeps their count at ten.
  EXPECT_EQ(line->GetPositions(), std::vector<Vector3>(10, Vector3::Zero()));
  EXPECT_TRUE(t.log->Contains(engine::LogChannel::Info, "[MyLog]mouseDown:False"));
}

TEST_F(MouseTrackTest, WithoutAMainCameraTheFrameIsSkipped) {
  // The fixture's constructor made this camera, so it has to go before the first step. Immediate
  // destruction makes sure that the coming frame no longer finds it.
  SceneObject::DestroyImmediate(engine::Camera::main()->sceneObject());
  PointerAt(2);
  script.PressMouseButton(0);
  t.Step();
  // The frame ends before the press writes its start point, so the renderer still has no
  // positions.
  EXPECT_EQ(line->positionCount(), 0);
  EXPECT_TRUE(t.log->Contains(engine::LogChannel::Error, "[MyLog]MouseTrack: no main camera to place the trail"));
}

TEST(DrawHalfCycleTest, BuildsTheSectorMeshAndFacesItsMiddle) {
  vostre::test::TestWorld t;
  auto object = SceneObject::Create("Sector");
  auto filter = object->AddComponent<engine::MeshFilter>();
  auto sector = object->AddComponent<DrawHalfCycle>();
  t.Step();
  const auto& mesh = *filter->mesh;
  // Ten segments need eleven pairs of rim and centre vertices, 22 in all, and two triangles each,
  // which makes 10 * 2 * 3 = 60 indices.
  ASSERT_EQ(mesh.vertices.size(), 22u);
  EXPECT_EQ(mesh.triangles.size(), 60u);
  EXPECT_EQ(mesh.uv.size(), 22u);
  EXPECT_NEAR(mesh.vertices[0].x, 6, 1e-5f);
  EXPECT_EQ(mesh.vertices[0].y, 1);
  EXPECT_NEAR(mesh.vertices[0].z, 0, 1e-5f);
  // The texture covers the square around the circle: x = 6 at radius 6 maps to 1, and z = 0 maps
  // to the middle, 0.5.
  EXPECT_NEAR(mesh.uv[0].x, 1, 1e-6f);
  EXPECT_NEAR(mesh.uv[0].y, 0.5f, 1e-6f);
  EXPECT_EQ(mesh.vertices[1], Vector3::Zero());  // odd vertices stay at the centre
  EXPECT_NEAR(mesh.vertices[10].x, -6, 1e-5f);    // half way round: a = 180 degrees
  // Segment i uses the vertices 2i to 2i + 3, so the second six indices are the first six plus 2.
  EXPECT_EQ(std::vector<int32_t>(mesh.triangles.begin(), mesh.triangles.begin() + 12),
            (std::vector<int32_t>{0, 3, 1, 2, 3, 0, 2, 5, 3, 4, 5, 2}));
  // Both checked angles fit a yaw of half the angle minus 90: 360 / 2 - 90 = 90 here, and 90 / 2 -
  // 90 = -45 below.
  EXPECT_NEAR(object->transform()->eulerAngles().y, 90, 1e-3f);

  sector->angleDegree = 90;
  t.Step();
  EXPECT_NEAR(object->transform()->eulerAngles().y, 315, 1e-3f);  // -45, read back in [0, 360)

  // A count of zero or less must empty the mesh instead of leaving the last sector on show. The
  // mesh is read through the filter again, so the check also holds if the step put a new mesh
  // there.
  for (int32_t segments : {0, -3}) {
    sector->Segments = segments;
    t.Step();
    EXPECT_TRUE(filter->mesh->vertices.empty()) << segments;
    EXPECT_TRUE(filter->mesh->triangles.empty()) << segments;
  }
}

}  // namespace
