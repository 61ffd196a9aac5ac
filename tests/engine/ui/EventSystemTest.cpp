/*
 * Checks which graphics a screen point hits, in what order, and which objects then receive pointer
 * events. The fixture builds one event system and a canvas holding a back, a panel and a button,
 * stacked so that the middle of the screen lies over all three. Simulated pointers press, move and
 * release at screen points, and small handler components write what they receive to a shared list
 * that the tests compare. The last fixture repeats the hit checks for a canvas that is seen
 * through a camera.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/events/PointerHandlers.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/SimulatedPointer.h"
#include "tests/fixtures/MathPrinters.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::Image;
using engine::PointerEventData;
using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;

// Shared by the handler components and the tests. It outlives a single test, so SetUp empties it,
// and tests empty it again between steps to compare the new events alone.
std::vector<std::string> received;

// Takes every pointer event and records "<object> <event>".
class Recorder : public engine::Behaviour,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
 public:
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  // The click count goes into the note so that a test can tell a quick second click from a fresh
  // one.
  void OnPointerClick(PointerEventData& data) override { Note("click " + std::to_string(data.clickCount)); }
  void OnBeginDrag(PointerEventData&) override { Note("begin drag"); }
  void OnDrag(PointerEventData&) override { Note("drag"); }
  void OnEndDrag(PointerEventData&) override { Note("end drag"); }

 private:
  void Note(const std::string& what) { received.push_back(GetName() + " " + what); }
};

// Takes only presses and clicks.
class ClickOnly : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerClickHandler {
 public:
  void OnPointerDown(PointerEventData&) override { received.push_back(GetName() + " down"); }
  void OnPointerClick(PointerEventData&) override { received.push_back(GetName() + " click"); }
};

class EventSystemFixture : public ::testing::Test {
 protected:
  // The event system comes first, then the canvas, then its elements. Back is made before Panel,
  // which puts it underneath, because later siblings are drawn on top.
  void SetUp() override {
    received.clear();
    system_ = SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    canvas_ = MakeCanvas("Canvas", 0);
    // On the 1080 x 1920 screen: a full-screen back, a 400 x 400 panel in the middle and a 100 x 100
    // button in the panel's middle (screen x 490..590, y 910..1010).
    back_ = Element("Back", canvas_->transform(), {0, 0});
    // Anchors on the parent's corners with a zero size delta stretch the back over the whole
    // canvas.
    auto backRect = back_->rectTransform();
    backRect->SetAnchorMin({0, 0});
    backRect->SetAnchorMax({1, 1});
    panel_ = Element("Panel", canvas_->transform(), {400, 400});
    button_ = Element("Button", panel_->transform(), {100, 100});
  }

  Ref<engine::Canvas> MakeCanvas(const char* name, int32_t sortingOrder) {
    Ref<SceneObject> object = SceneObject::CreateUI(name);
    auto canvas = object->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    // A canvas's graphics are hit through the ray caster on that same canvas. A canvas without one
    // is drawn but is not found by RaycastAll.
    object->AddComponent<engine::GraphicRaycaster>();
    return canvas;
  }

  // The parent is set without keeping the world position, so the element stays centred on its
  // parent through its default anchors, and its size delta is its size.
  Ref<Image> Element(const char* name, const Ref<engine::Transform>& parent, Vector2 size) {
    Ref<SceneObject> object = SceneObject::CreateUI(name);
    object->transform()->SetParent(parent, false);
    object->transform().Cast<RectTransform>()->SetSizeDelta(size);
    return object->AddComponent<Image>();
  }

  // Runs the ray cast alone, without sending events, and returns the names of the objects hit in
  // the order the event system gives them.
  std::vector<std::string> HitsAt(Vector2 point) {
    PointerEventData data;
    data.position = point;
    std::vector<engine::RaycastResult> results;
    system_->RaycastAll(data, results);
    std::vector<std::string> names;
    for (const auto& hit : results) names.push_back(hit.gameObject->GetName());
    return names;
  }

  using Names = std::vector<std::string>;

  vostre::test::TestWorld test_;
  Ref<engine::EventSystem> system_;
  Ref<engine::Canvas> canvas_;
  Ref<Image> back_, panel_, button_;
};

TEST_F(EventSystemFixture, RaycastAllGivesTheHitsTopmostFirst) {
  EXPECT_EQ(engine::EventSystem::current(), system_);
  EXPECT_EQ(HitsAt({540, 960}), (Names{"Button", "Panel", "Back"}));
  EXPECT_EQ(HitsAt({590, 1010}), (Names{"Button", "Panel", "Back"})) << "edges count";
  // Half a pixel past the button's right edge at 590 leaves the button out, while the panel
  // reaches on to 740.
  EXPECT_EQ(HitsAt({590.5f, 1010}), (Names{"Panel", "Back"}));
  EXPECT_EQ(HitsAt({10, 10}), (Names{"Back"}));
  // The point lies left of the screen, where even the full-screen back does not reach.
  EXPECT_EQ(HitsAt({-1, 10}), Names{});
}

TEST_F(EventSystemFixture, OnlyActiveEnabledTargetsThatNoGroupBlocksAreHit) {
  button_->SetRaycastTarget(false);
  EXPECT_EQ(HitsAt({540, 960}), (Names{"Panel", "Back"}));
  button_->SetRaycastTarget(true);
  // Disabling the panel's image takes away the panel alone. Its child, the button, is still hit,
  // whereas an inactive object would take its children along.
  panel_->SetEnabled(false);
  EXPECT_EQ(HitsAt({540, 960}), (Names{"Button", "Back"}));
  panel_->SetEnabled(true);
  button_->sceneObject()->SetActive(false);
  EXPECT_EQ(HitsAt({540, 960}), (Names{"Panel", "Back"}));
  button_->sceneObject()->SetActive(true);

  // A group covers its own object and everything below it, so both the panel and the button stop
  // being hit.
  auto group = panel_->sceneObject()->AddComponent<engine::CanvasGroup>();
  group->blocksRaycasts = false;
  EXPECT_EQ(HitsAt({540, 960}), (Names{"Back"}));
  // A group below that ignores its parents blocks again on its own.
  auto inner = button_->sceneObject()->AddComponent<engine::CanvasGroup>();
  inner->ignoreParentGroups = true;
  EXPECT_EQ(HitsAt({540, 960}), (Names{"Button", "Back"}));
  // A disabled group has no say, so the panel is hit again as well.
  group->SetEnabled(false);
  EXPECT_EQ(HitsAt({540, 960}), (Names{"Button", "Panel", "Back"}));
}

TEST_F(EventSystemFixture, LaterSiblingsAndHigherSortingOrdersAreOnTop) {
  // The button leaves the panel to become a sibling of Back and Panel, and as the first of them it
  // is drawn first. Back then covers it, although the button is still in the middle of the screen.
  button_->transform()->SetParent(canvas_->transform(), false);
  button_->transform()->SetAsFirstSibling();
  EXPECT_EQ(HitsAt({540, 960}), (Names{"Panel", "Back", "Button"}));

  Ref<engine::Canvas> popup = MakeCanvas("Popup", 0);
  Element("Dialog", popup->transform(), {200, 200});
  // Both canvases have sorting order 0, so the one made later lies on top.
  EXPECT_EQ(HitsAt({540, 960}), (Names{"Dialog", "Panel", "Back", "Button"})) << "drawn later";
  // Order 1 beats order 0, and the graphics of a canvas move as one block: the whole first canvas
  // now comes before the dialog.
  canvas_->sortingOrder = 1;
  EXPECT_EQ(HitsAt({540, 960}), (Names{"Panel", "Back", "Button", "Dialog"}));

  // A nested canvas's graphics belong to its own ray caster.
  Ref<SceneObject> nested = SceneObject::CreateUI("Nested");
  nested->transform()->SetParent(popup->transform(), false);
  // This canvas gets no ray caster. Its image lies under the point but is missing from the hits,
  // which shows that the popup's ray caster does not look into nested canvases.
  nested->AddComponent<engine::Canvas>();
  Element("Inner", nested->transform(), {10, 10});
  EXPECT_EQ(HitsAt({540, 960}), (Names{"Panel", "Back", "Button", "Dialog"}));
}

TEST_F(EventSystemFixture, PointerEventsGoToTheFirstAncestorWithAHandler) {
  panel_->sceneObject()->AddComponent<Recorder>();
  engine::SimulatedPointer pointer;
  pointer.Press({540, 960});
  // The button is the graphic hit but has no handler, so the press climbs to the panel. The
  // pointer data keeps both: the object that took the press and the raw object under the pointer.
  EXPECT_EQ(pointer.data().pointerPress, panel_->sceneObject());
  EXPECT_EQ(pointer.data().rawPointerPress, button_->sceneObject());
  EXPECT_EQ(pointer.data().pointerEnter, button_->sceneObject());
  EXPECT_EQ(pointer.data().pressPosition, Vector2(540, 960));
  // An overlay canvas needs no camera, so none is recorded for the press.
  EXPECT_FALSE(pointer.data().pressEventCamera);
  pointer.Release();
  EXPECT_EQ(received, (Names{"Panel enter", "Panel down", "Panel up", "Panel click 1"}));

  received.clear();
  pointer.Click({540, 960});
  // The pointer never left the panel, so there is no second enter. The click count goes up because
  // no time has passed since the first click.
  EXPECT_EQ(received, (Names{"Panel down", "Panel up", "Panel click 2"})) << "a quick second press";
  // One frame of half a second is long enough for the next click to count from 1 again.
  test_.Step(1, 0.5f);
  received.clear();
  pointer.Click({540, 960});
  EXPECT_EQ(received, (Names{"Panel down", "Panel up", "Panel click 1"}));

  received.clear();
  pointer.MoveTo({10, 10});
  EXPECT_EQ(received, (Names{"Panel exit"}));
}

TEST_F(EventSystemFixture, TheClickGoesToThePressedObjectWhenReleasedOverIt) {
  button_->sceneObject()->AddComponent<ClickOnly>();
  back_->sceneObject()->AddComponent<ClickOnly>();
  engine::SimulatedPointer pointer;
  pointer.Press({540, 960});
  // The back is under the release and has a click handler too, but it did not take the press, so
  // neither object is clicked.
  pointer.Release({10, 10});
  EXPECT_EQ(received, (Names{"Button down"})) << "released elsewhere: no click";

  received.clear();
  pointer.Press({540, 960});
  // Leaving the button while pressed does not cancel the click. What counts is the object under
  // the release, and (545, 965) is on the button again.
  pointer.MoveTo({10, 10});
  pointer.Release({545, 965});
  EXPECT_EQ(received, (Names{"Button down", "Button click"}));
}

TEST_F(EventSystemFixture, ADragBeginsPastTheThresholdAndEndsAtTheRelease) {
  panel_->sceneObject()->AddComponent<Recorder>();
  engine::SimulatedPointer pointer;
  pointer.Press({540, 960});
  // Five pixels from the press are still within the threshold, so no drag starts. The next move is
  // 20 pixels from the press and starts one.
  pointer.MoveTo({545, 960});
  EXPECT_FALSE(pointer.data().dragging);
  pointer.MoveTo({560, 960});
  EXPECT_TRUE(pointer.data().dragging);
  // The delta covers the last move alone, 560 - 545 = 15, not the 20 pixels since the press.
  EXPECT_EQ(pointer.data().delta, Vector2(15, 0));
  pointer.Release();
  // The move that starts the drag also sends the first drag event. At the release, up and click
  // come before the end of the drag, and the click is still sent because the pointer is over the
  // panel.
  EXPECT_EQ(received,
            (Names{"Panel enter", "Panel down", "Panel begin drag", "Panel drag", "Panel up", "Panel click 1",
                   "Panel end drag"}));
}

// The two PointerDown entries have another entry between them, and a single press must run both of
// them in the order added and leave the rest alone.
TEST_F(EventSystemFixture, EventTriggerEntriesRunInTheOrderAdded) {
  auto trigger = button_->sceneObject()->AddComponent<engine::EventTrigger>();
  trigger->AddEntry(engine::EventTriggerType::PointerUp).AddListener([](PointerEventData&) { received.push_back("up"); });
  trigger->AddEntry(engine::EventTriggerType::PointerDown).AddListener([](PointerEventData&) {
    received.push_back("down 1");
  });
  trigger->AddEntry(engine::EventTriggerType::PointerExit).AddListener([](PointerEventData&) {
    received.push_back("exit");
  });
  trigger->AddEntry(engine::EventTriggerType::PointerDown).AddListener([](PointerEventData&) {
    received.push_back("down 2");
  });
  engine::SimulatedPointer pointer;
  pointer.Press({540, 960});
  EXPECT_EQ(received, (Names{"down 1", "down 2"}));
  // Releasing elsewhere sends up to the pressed object first and the exit afterwards.
  pointer.Release({10, 10});
  EXPECT_EQ(received, (Names{"down 1", "down 2", "up", "exit"}));
}

TEST_F(EventSystemFixture, WithoutAnEventSystemNothingIsHit) {
  panel_->sceneObject()->AddComponent<Recorder>();
  // Disabling the event system also removes it as the current one, so the pointer finds nothing to
  // cast rays with and its raycast result stays invalid.
  system_->SetEnabled(false);
  EXPECT_FALSE(engine::EventSystem::current());
  engine::SimulatedPointer pointer;
  pointer.Click({540, 960});
  EXPECT_TRUE(received.empty());
  EXPECT_FALSE(pointer.data().pointerCurrentRaycast.isValid());
}

TEST_F(EventSystemFixture, ScreenPointsBecomeLocalPointsOfAnOverlayRect) {
  auto rect = button_->rectTransform();
  Vector2 local;
  // Local points are measured from the rect's pivot, here the middle of the screen: (545, 965) -
  // (540, 960) = (5, 5). The null camera stands for an overlay canvas.
  ASSERT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {545, 965}, nullptr, local));
  EXPECT_EQ(local, Vector2(5, 5));

  auto scaler = canvas_->sceneObject()->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {540, 960};
  engine::Canvas::ForceUpdateCanvases();
  // With a reference of 540 x 960 the factor is 2, so a point 10 pixels from the middle is 5 units
  // away.
  ASSERT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {550, 970}, nullptr, local));
  EXPECT_EQ(local, Vector2(5, 5));
  // The button's 100 units now cover 200 pixels, x 440..640 and y 860..1060. The point is its top
  // right corner, which counts as inside, and one more pixel to the right is outside.
  EXPECT_TRUE(engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, {640, 1060}, nullptr));
  EXPECT_FALSE(engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, {641, 1060}, nullptr));
}

}  // namespace

namespace {

// A camera canvas in front of a camera at the origin looking along +z.
class CameraCanvasFixture : public EventSystemFixture {
 protected:
  // Adds a camera and hands the base fixture's overlay canvas over to it. The canvas update comes
  // last because it places and scales the canvas from the mode, camera and distance set before it.
  // The orthographic size of 960 is half the screen's 1920 pixels in height.
  void UseCamera(bool orthographic) {
    camera_ = SceneObject::Create("UICamera")->AddComponent<engine::Camera>();
    camera_->orthographic = orthographic;
    camera_->orthographicSize = 960;
    canvas_->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas_->worldCamera = camera_;
    canvas_->planeDistance = 100;
    engine::Canvas::ForceUpdateCanvases();
  }

  Ref<engine::Camera> camera_;
};

TEST_F(CameraCanvasFixture, ScreenPointsReachACameraCanvasThroughItsCamera) {
  // The same expectations hold for both projections. Each pass makes its own camera and destroys
  // it at the end, so that the next pass starts without the old one.
  for (bool orthographic : {true, false}) {
    SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
    UseCamera(orthographic);
    EXPECT_NEAR(canvas_->transform()->position().z, 100, 1e-3f);
    Vector2 local;
    ASSERT_TRUE(
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*button_->rectTransform(), {545, 965}, camera_.Raw(), local));
    EXPECT_NEAR(local.x, 5, 1e-3f);
    EXPECT_NEAR(local.y, 5, 1e-3f);
    EXPECT_EQ(HitsAt({540, 960}), (Names{"Button", "Panel", "Back"}));
    // Five pixels past the button's edge at 590, as in the overlay tests: going through a camera
    // does not change which pixels an element covers.
    EXPECT_EQ(HitsAt({595, 960}), (Names{"Panel", "Back"}));

    engine::SimulatedPointer pointer;
    pointer.Press({540, 960});
    // Unlike on an overlay canvas, the press remembers the camera it came through.
    EXPECT_EQ(pointer.data().pressEventCamera, camera_);
    // Rays start on the near plane, 0.3 in front of the camera.
    EXPECT_NEAR(pointer.data().pointerPressRaycast.distance, 99.7f, 1e-3f);
    pointer.Release();
    engine::Object::DestroyImmediate(camera_->sceneObject());
  }
}

TEST_F(CameraCanvasFixture, OverlayCanvasesLieAboveCameraCanvases) {
  UseCamera(true);
  // The camera canvas has the far higher order, 100 against -5, and still lies below: the render
  // mode is compared before the sorting order.
  canvas_->sortingOrder = 100;
  Ref<engine::Canvas> overlay = MakeCanvas("Overlay", -5);
  Element("Toast", overlay->transform(), {50, 50});
  EXPECT_EQ(HitsAt({540, 960}), (Names{"Toast", "Button", "Panel", "Back"}));
}

}  // namespace
