/*
 * Checks UI hit tests, the conversion of world points into a rect's local space, and a touch
 * stick, all on one overlay canvas. The base fixture builds the canvas with a centred panel, and
 * the stick fixture adds a stick with a knob and records its callbacks as strings. Pointer input
 * is scripted and takes effect with the next step. Most positions are pixels on a 1080 x 1920
 * screen, whose centre (540, 960) is the canvas origin.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "framework/MyDebuger.h"
#include "framework/tool/FingerHanlder.h"
#include "framework/tool/FingerTool.h"
#include "tests/fixtures/MathPrinters.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using BrimelFrame::Tool::FingerTool;
using engine::Input;
using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// An overlay "Canvas" on the default 1080 x 1920 screen (its local origin at the screen centre)
// with a 200 x 200 image in the middle.
class PointerUiToolsTest : public ::testing::Test {
 protected:
  PointerUiToolsTest() {
    MyDebuger::InitLogger();
    // The name matters: the stick looks for an active object called "Canvas", and its last test
    // breaks it by renaming this one.
    Ref<SceneObject> object = SceneObject::CreateUI("Canvas");
    canvas = object->AddComponent<engine::Canvas>();
    // Without a ray caster on the canvas the hit tests answer no, even over an image.
    object->AddComponent<engine::GraphicRaycaster>();
    panel = Element("Panel", object->transform(), {200, 200});
  }

  static Ref<engine::Image> Element(const char* name, const Ref<engine::Transform>& parent, Vector2 size) {
    Ref<SceneObject> object = SceneObject::CreateUI(name);
    // Passing false keeps the local placement instead of the world one, so the element sits at its
    // parent's centre.
    object->transform()->SetParent(parent, false);
    object->transform().Cast<RectTransform>()->SetSizeDelta(size);
    return object->AddComponent<engine::Image>();
  }

  vostre::test::TestWorld t;
  engine::InputScript& script = Input::Script();
  Ref<engine::Canvas> canvas;
  Ref<engine::Image> panel;
};

TEST_F(PointerUiToolsTest, PointerOverTheUiNeedsAnEventSystem) {
  script.SetMousePosition({540, 960});
  t.Step();
  // The pointer is over the panel, yet all three queries answer false without an event system
  // instead of failing.
  EXPECT_FALSE(FingerTool::IsPointerOverUIObject());
  EXPECT_FALSE(FingerTool::IsPointerOverSceneObject({540, 960}));
  EXPECT_FALSE(FingerTool::IsPointerOverUIObject(canvas, {540, 960}));

  SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  struct Case {
    Vector2 point;
    bool over;
  };
  // The panel covers x from 440 to 640 and y from 860 to 1060. Its far corner still counts as a
  // hit, and one pixel further right does not.
  for (const Case& c : {Case{{540, 960}, true}, Case{{640, 1060}, true}, Case{{641, 960}, false}, Case{{10, 10}, false}}) {
    EXPECT_EQ(FingerTool::IsPointerOverSceneObject(c.point), c.over) << testing::PrintToString(c.point);
    EXPECT_EQ(FingerTool::IsPointerOverUIObject(canvas, c.point), c.over) << testing::PrintToString(c.point);
  }
  // The form without arguments uses the mouse position, which is still the one scripted at the top
  // of the test.
  EXPECT_TRUE(FingerTool::IsPointerOverUIObject());
  script.SetMousePosition({100, 100});
  t.Step();
  EXPECT_FALSE(FingerTool::IsPointerOverUIObject());

  // A canvas without a ray caster of its own answers no.
  Ref<SceneObject> bare = SceneObject::CreateUI("Bare");
  auto bareCanvas = bare->AddComponent<engine::Canvas>();
  // Larger than the screen, so the point is surely over it and the missing ray caster alone
  // explains the answer.
  Element("Big", bare->transform(), {2000, 3000});
  EXPECT_FALSE(FingerTool::IsPointerOverUIObject(bareCanvas, {540, 960}));
}

TEST_F(PointerUiToolsTest, WorldPointsBecomeLocalPointsOfARect) {
  const Ref<RectTransform> rect = panel->rectTransform();
  // The empty last argument stands for the camera. The main camera is used in its place, and when
  // there is none the result is zero and an error is logged.
  EXPECT_EQ(FingerTool::WorldPosToScreen({1, 2, 3}, rect, {}), Vector3::Zero());
  EXPECT_TRUE(t.log->Contains(engine::LogChannel::Error, "[MyLog]FingerTool.WorldPosToScreen: no camera"));

  // An orthographic main camera: 1 world unit is 96 pixels (half height 10 over 960 pixels).
  auto cameraObject = SceneObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  auto camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 10;
  // No frame is stepped in this test, so the canvas layout has to be brought up to date by hand
  // before points are converted.
  engine::Canvas::ForceUpdateCanvases();
  EXPECT_EQ(FingerTool::WorldPosToScreen({0, 0, 5}, rect, {}), Vector3(0, 0, 0));
  // The depth of 5 plays no part: 1 * 96 and -2 * 96 give the local point, and z comes out as 0.
  EXPECT_EQ(FingerTool::WorldPosToScreen({1, -2, 5}, rect, {}), Vector3(96, -192, 0));
  rect->SetAnchoredPosition({100, 0});  // the rect moved right: the point sits left of its centre
  // Local points are relative to the rect itself: 96 - 100 = -4.
  EXPECT_EQ(FingerTool::WorldPosToScreen({1, -2, 5}, rect, {}), Vector3(-4, -192, 0));
}

// The stick: 200 wide (radius 100) with a dead zone of 10, a knob child.
class FingerHanlderTest : public PointerUiToolsTest {
 protected:
  FingerHanlderTest() {
    stickImage = Element("Stick", canvas->transform(), {200, 200});
    knobImage = Element("Knob", stickImage->transform(), {50, 50});
    // The fields below are set before the first step, so the stick has its knob, dead zone and
    // callbacks when it first runs.
    stick = stickImage->sceneObject()->AddComponent<FingerHanlder>();
    stick->m_centerTs = knobImage->rectTransform();
    stick->m_unUseRadius = 10;
    stick->mOnFingerDownAc = [this] { events.push_back("down"); };
    stick->mOnFingerUpAc = [this] { events.push_back("up"); };
    // Reports the offset as text, so one list shows the order of the events as well as their
    // values.
    stick->mOnFingerMoveAc = [this](Vector2 offset) { events.push_back("move " + testing::PrintToString(offset)); };
  }

  Vector3 Knob() const { return knobImage->transform()->localPosition(); }

  Ref<engine::Image> stickImage, knobImage;
  Ref<FingerHanlder> stick;
  std::vector<std::string> events;
};

TEST_F(FingerHanlderTest, TheKnobStaysWithinTheRadiusWhileTheOffsetIsReported) {
  t.Step();
  // The stick is hidden until it is pressed, and its radius is half its width.
  EXPECT_FALSE(stickImage->enabled());
  EXPECT_EQ(stick->mRadius(), 100);

  script.SetMousePosition({740, 1160});  // local (200, 200) on the canvas
  script.PressMouseButton(0);
  t.Step();
  // The stick jumps to the point of the press, (740 - 540, 1160 - 960), and later offsets are
  // measured from there. That point lies outside the panel, which ends at 100 on both axes.
  EXPECT_EQ(stickImage->transform()->localPosition(), Vector3(200, 200, 0));
  EXPECT_TRUE(stickImage->enabled());
  EXPECT_TRUE(knobImage->enabled());
  EXPECT_EQ(events, std::vector<std::string>{"down"});

  script.SetMousePosition({745, 1160});
  t.Step();
  // The knob follows the pointer even inside the dead zone; just the move callback is held back
  // while the distance of 5 is below 10.
  EXPECT_EQ(Knob(), Vector3(5, 0, 0));
  EXPECT_EQ(events, std::vector<std::string>{"down"});  // inside the dead zone

  script.SetMousePosition({890, 1160});
  t.Step();
  // The pointer is 150 from the press. The knob stops at the radius of 100, but the callback gets
  // the full 150, so a receiver that needs a limited value has to clamp it.
  EXPECT_EQ(Knob(), Vector3(100, 0, 0));
  EXPECT_EQ(events, (std::vector<std::string>{"down", "move (150, 0)"}));

  script.ReleaseMouseButton(0);
  t.Step();
  // Release centres the knob and hides both images, so the next press starts from a clean state.
  EXPECT_EQ(Knob(), Vector3::Zero());
  EXPECT_FALSE(stickImage->enabled());
  EXPECT_FALSE(knobImage->enabled());
  EXPECT_EQ(events, (std::vector<std::string>{"down", "move (150, 0)", "up"}));
}

TEST_F(FingerHanlderTest, WithoutACanvasTheStickTurnsItselfOff) {
  // Renamed before the first step, so the stick never finds its canvas. It then disables itself
  // and logs the reason.
  canvas->sceneObject()->SetName("Elsewhere");
  t.Step();
  EXPECT_FALSE(stick->enabled());
  EXPECT_TRUE(t.log->Contains(engine::LogChannel::Error,
                              "[MyLog]FingerHanlder: no active \"Canvas\" with a canvas to place the stick on"));
}

}  // namespace
