// Components on UI elements: press feedback, the fade image, chat widgets, the drawing pad and the
// click-to-close area (over the real window manager). An overlay canvas on the 1080 x 1920 screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/PointerEventData.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/SimulatedPointer.h"
#include "engine/ui/Text.h"
#include "framework/MyDebuger.h"
#include "runtime/tween/RefTarget.h"
#include "runtime/tween/TweenManager.h"
#include "support/lang/Box.h"
#include "tests/fixtures/TestWorld.h"
#include "tests/ui/UIFixture.h"
#include "ui/components/AnimationEven.h"
#include "ui/components/ButtonAmTool.h"
#include "ui/components/ChatWidgets.h"
#include "ui/components/ClosePanel.h"
#include "ui/components/PageAnim.h"
#include "ui/components/TransitionAm.h"
#include "ui/components/textDraw.h"

namespace {

using engine::Image;
using engine::PointerEventData;
using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using support::lang::ToBox;

// The tests place sized UI elements on a canvas, drive them with a simulated pointer or direct
// calls, and step the clock to read scale, alpha, text or line points. Raycasts need a Canvas, a
// GraphicRaycaster and an EventSystem, which the fixtures create before any pointer is used. Timed
// checks count frames of 1/64 s, so 13 frames are the first to pass a 0.2 s tween. The
// click-to-close tests run on a different fixture, whose window manager opens views and whose
// journal tells whether a view was left.
Ref<RectTransform> Element(const char* name, const Ref<engine::Transform>& parent, Vector2 size) {
  Ref<SceneObject> object = SceneObject::CreateUI(name);
  if (parent) object->transform()->SetParent(parent, false);
  auto rect = object->transform().Cast<RectTransform>();
  rect->SetSizeDelta(size);
  return rect;
}

// Gives each test a canvas to hang elements on and an event system to deliver pointer events. The
// logger is set up first so that the error texts of the components can be checked.
class UiComponents : public ::testing::Test {
 protected:
  UiComponents() {
    MyDebuger::InitLogger();
    auto object = SceneObject::CreateUI("UICanvas");
    object->AddComponent<engine::Canvas>();
    object->AddComponent<engine::GraphicRaycaster>();
    canvas = object->transform();
    SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  }
  // The tween manager is shared between tests, so tweens still running on this test's elements are
  // dropped here.
  ~UiComponents() override { runtime::tween::TweenManager::Default().Clear(); }

  vostre::test::TestWorld t;
  Ref<engine::Transform> canvas;
};

TEST_F(UiComponents, ButtonAmToolShrinksWhilePressedAndGrowsBackOnRelease) {
  auto button = Element("Button", canvas, {100, 100});
  // The image is what the raycast hits. Without a graphic the press at the screen's middle would
  // find no button.
  button->sceneObject()->AddComponent<Image>();
  auto tool = button->sceneObject()->AddComponent<BrimelFrame::Tool::ButtonAmTool>();
  t.Step();  // start: the event trigger with up, down and exit
  ASSERT_TRUE(tool->m_eventTrigger);
  ASSERT_EQ(tool->m_eventTrigger->triggers.size(), 3u);
  EXPECT_EQ(tool->m_eventTrigger->triggers[0].eventID, engine::EventTriggerType::PointerUp);
  EXPECT_EQ(tool->m_eventTrigger->triggers[1].eventID, engine::EventTriggerType::PointerDown);
  EXPECT_EQ(tool->m_eventTrigger->triggers[2].eventID, engine::EventTriggerType::PointerExit);

  engine::SimulatedPointer pointer;
  pointer.Press({540, 960});
  t.Step(13);  // 0.2 s
  EXPECT_EQ(button->localScale(), Vector3(0.83f, 0.83f, 0.83f));
  pointer.Release();
  // 6 frames are 0.094 s, so the button is still growing when the next press comes. The old tween
  // has to be stopped, or it would pull against the new one and spoil the 0.83.
  t.Step(6);
  pointer.Press({540, 960});  // a new press kills the way back
  t.Step(13);
  EXPECT_EQ(button->localScale(), Vector3(0.83f, 0.83f, 0.83f));
  // The button covers 490 to 590 across, so this point is outside it. The pointer is still down,
  // so it is the exit, not a release, that brings the scale back.
  pointer.MoveTo({10, 10});  // leaving: back up
  t.Step(13);
  EXPECT_EQ(button->localScale(), Vector3(1, 1, 1));
}

// No image and no pointer are needed here, as the click is simulated by the tool itself.
TEST_F(UiComponents, ButtonAmToolPlaysAClickAndResetsOnEnableWhenAsked) {
  auto button = Element("Button", canvas, {100, 100});
  auto tool = button->sceneObject()->AddComponent<BrimelFrame::Tool::ButtonAmTool>();
  std::vector<std::string> calls;
  // The callback records the scale at the moment it runs, which shows that it is called at the
  // bottom of the press, before the button grows back.
  tool->SumalteClick([&] { calls.push_back("click at " + std::to_string(button->localScale().x)); });
  t.Step(13);
  EXPECT_EQ(calls, std::vector<std::string>{"click at 0.830000"});
  t.Step(13);
  EXPECT_EQ(button->localScale(), Vector3(1, 1, 1));

  // The odd scale of 2 is put back to 1 by the enable alone, with no frame stepped.
  tool->_resetScalOnEnable = true;
  button->SetLocalScale(Vector3(2, 2, 2));
  button->sceneObject()->SetActive(false);
  button->sceneObject()->SetActive(true);
  EXPECT_EQ(button->localScale(), Vector3(1, 1, 1));
  tool->SumalteClick();
  // Destroying the tool in the middle of its click must also end the tween on the button, which
  // would otherwise go on scaling an element nobody controls.
  engine::Object::DestroyImmediate(tool);
  EXPECT_FALSE(runtime::tween::IsTweening(button));
}

// Offers a full-screen image with its TransitionAm already started. The step in the constructor
// matters: the component hides its object on start, and a Show made before that would be undone by
// it.
class FadeImage : public UiComponents {
 protected:
  FadeImage() {
    rect = Element("Fade", canvas, {1080, 1920});
    image = rect->sceneObject()->AddComponent<Image>();
    fade = rect->sceneObject()->AddComponent<Vostrelin::TransitionAm>();
    t.Step();  // start hides it
  }
  float Alpha() const { return image->color().a; }

  Ref<RectTransform> rect;
  Ref<Image> image;
  Ref<Vostrelin::TransitionAm> fade;
};

TEST_F(FadeImage, ShowMinusOneStartsBlackAndFadesOutAtItsSpeed) {
  EXPECT_FALSE(rect->sceneObject()->activeSelf());
  // A later sibling would be drawn over the fade image. Show must therefore move the image to the
  // end of the canvas's children.
  Element("Later", canvas, {10, 10});
  fade->Show(ToBox(-1));
  EXPECT_TRUE(rect->sceneObject()->activeSelf());
  EXPECT_EQ(Alpha(), 1);
  EXPECT_EQ(rect->GetSiblingIndex(), canvas->childCount() - 1);
  t.Step(32);  // the first frame finds the target reached; 31 frames fall
  EXPECT_EQ(Alpha(), 1 - 31.0f / 64);
  // That makes 63 falling frames out of 64 stepped, so the alpha is 1/64 and the object is still
  // shown. The next frame brings it to 0 and hides it.
  t.Step(32);
  EXPECT_TRUE(rect->sceneObject()->activeSelf());
  t.Step(1);
  EXPECT_FALSE(rect->sceneObject()->activeSelf());
}

// The target alpha may come boxed as any number; the image rises to it, then falls back.
TEST_F(FadeImage, ShowRisesToTheTargetThenFallsBack) {
  // The target as it is passed in, boxed as float, double or int, and the alpha the image should
  // reach.
  struct Case {
    support::lang::Box target;
    float peak;
  };
  for (const Case& c : {Case{ToBox(0.5f), 0.5f}, Case{ToBox(0.25), 0.25f}, Case{ToBox(1), 1}}) {
    fade->Show(c.target);
    EXPECT_EQ(Alpha(), 0);
    // The alpha rises by 1/64 a frame, so a peak of 0.5 takes 32 frames and 0.25 takes 16. These
    // peaks are whole multiples of 1/64, which lets the alpha be compared for equality.
    const int up = static_cast<int>(c.peak * 64);
    t.Step(up);
    EXPECT_EQ(Alpha(), c.peak);
    // Reaching the target clears the flag in the same frame, and the fall begins with the next
    // one.
    EXPECT_FALSE(fade->m_isShow);
    t.Step(1);
    EXPECT_EQ(Alpha(), c.peak - 1.0f / 64);
    // One frame of the fall is done, so up - 1 more bring the alpha to 0 and hide the object,
    // ready for the next case.
    t.Step(up - 1);
    EXPECT_FALSE(rect->sceneObject()->activeSelf());
  }
  // A string is refused even when its text reads as a number: the object stays hidden and the
  // error names it.
  fade->Show(ToBox(std::string("0.5")));
  EXPECT_FALSE(rect->sceneObject()->activeSelf());
  EXPECT_TRUE(t.log->Contains(engine::LogChannel::Error,
                              "[MyLog]TransitionAm.Show: the target alpha is no number; 'Fade' stays as it is"));
}

TEST_F(FadeImage, HideEndsTheRiseEarly) {
  fade->Show(ToBox(0.8f));
  // 16 frames reach 16 / 64 = 0.25, well below the target of 0.8. After Hide the very next frame
  // already falls by 1/64.
  t.Step(16);
  fade->Hide();
  t.Step(1);
  EXPECT_EQ(Alpha(), 0.25f - 1.0f / 64);
}

TEST_F(FadeImage, TheMaskFadesToBlackAndBackWhileThePerFrameFadeRests) {
  // The mask runs on tweens, and m_showTweenAm keeps the per-frame fade from changing the same
  // alpha meanwhile. The flag is dropped when the way back ends and the object is hidden.
  fade->ShowMaskAm();
  EXPECT_TRUE(fade->m_showTweenAm);
  EXPECT_EQ(image->color(), engine::Color(0, 0, 0, 0));
  t.Step(13);  // 0.2 s: black, then the way back starts
  EXPECT_EQ(image->color(), engine::Color(0, 0, 0, 1));
  t.Step(13);
  EXPECT_EQ(Alpha(), 0);
  EXPECT_FALSE(rect->sceneObject()->activeSelf());
  EXPECT_FALSE(fade->m_showTweenAm);
}

TEST_F(UiComponents, TransitionAmShownBeforeItsStartFindsItsImage) {
  auto rect = Element("Early", canvas, {100, 100});
  // On an inactive object the component's start has not run, so m_image is not yet set and Show
  // has to find the image itself.
  rect->sceneObject()->SetActive(false);
  auto image = rect->sceneObject()->AddComponent<Image>();
  auto fade = rect->sceneObject()->AddComponent<Vostrelin::TransitionAm>();
  fade->Show(ToBox(-1));
  EXPECT_EQ(fade->m_image, image);
  EXPECT_EQ(image->color().a, 1);
  EXPECT_TRUE(rect->sceneObject()->activeSelf());
  // Show made the object active, so the start runs now for the first time and hides what was just
  // shown.
  t.Step();  // its start hides it again
  EXPECT_FALSE(rect->sceneObject()->activeSelf());
}

TEST_F(UiComponents, ChatWidgetsFitTheBubbleAndSetTheDate) {
  auto bubble = Element("Bubble", canvas, {300, 40});
  auto message = Element("Message", bubble, {280, 130});
  auto dialog = bubble->sceneObject()->AddComponent<ChatDialog>();
  dialog->textMsg = message->sceneObject()->AddComponent<engine::Text>();
  dialog->rectTransform = bubble;
  // The message is 130 high and the bubble ends at 200, which is 70 more. Its width of 300 is left
  // alone.
  dialog->fixHeight();
  EXPECT_EQ(bubble->rect().height, 200);
  EXPECT_EQ(bubble->rect().width, 300);

  auto marker = bubble->sceneObject()->AddComponent<ChatTimeMarker>();
  marker->dateTime = dialog->textMsg;
  marker->Init("12:30");
  EXPECT_EQ(dialog->textMsg->text(), "12:30");
}

TEST_F(UiComponents, PageAnimRelaysItsAnimationEvent) {
  auto page = SceneObject::Create("Page")->AddComponent<Vostrelin::PageAnim>();
  int ended = 0;
  // The event is accepted although nobody listens yet. The count of 1 below comes from the second
  // event alone.
  EXPECT_TRUE(page->ReceiveAnimationEvent("OnAnimEndCallBack", {}));
  page->OnAnimEnd.AddListener([&] { ++ended; });
  page->ReceiveAnimationEvent("OnAnimEndCallBack", {});
  EXPECT_EQ(ended, 1);
}

TEST_F(UiComponents, TheDrawingPadKeepsPointsAStepApartInsideItsRect) {
  // The pad's parent sits at the screen's lower-left corner, so a screen point is its local point.
  auto board = Element("Board", {}, {0, 0});
  auto frame = Element("Frame", board, {100, 100});  // rect -50..50 about its anchored position
  frame->SetAnchoredPosition({10, 0});
  auto pad = Element("Pad", board, {100, 100});
  // The pad stays inactive while its settings are filled in, because they are passed to the line
  // renderer when it is enabled.
  pad->sceneObject()->SetActive(false);
  auto line = pad->sceneObject()->AddComponent<engine::LineRenderer>();
  auto draw = pad->sceneObject()->AddComponent<textDraw>();
  draw->drawStepDis = 1;
  draw->lineWidth = 3;
  draw->lineSmoothness = 4;
  draw->drawRect = frame;
  std::vector<std::string> calls;
  draw->OnBeginDraw = [&] { calls.push_back("begin"); };
  draw->OnEndDraw = [&] { calls.push_back("end"); };
  pad->sceneObject()->SetActive(true);
  EXPECT_EQ(line->startWidth, 3);
  EXPECT_EQ(line->numCornerVertices, 4);
  EXPECT_FALSE(line->useWorldSpace);

  PointerEventData data;
  // The start of the drag adds no point of its own: the first one kept is the first OnDrag, at 0
  // relative to the frame.
  draw->OnBeginDrag(data);
  // Taking off the frame's 10 gives 0, 0.5, 1, 1.5, 2, 60 and 50. The distance is measured from
  // the last point kept, so 0.5 is dropped and 1 passes because it is a full step from 0. Measured
  // from the last point seen, 1 would be dropped too. The edge at 50 still counts as inside.
  for (float x : {10.0f, 10.5f, 11.0f, 11.5f, 12.0f, 70.0f, 60.0f}) {
    data.position = Vector2(x, 5);
    draw->OnDrag(data);
  }
  draw->OnEndDrag(data);
  // Relative to the frame: 0, 1 and 2 kept; 60 is outside, 50 lies on the edge.
  ASSERT_EQ(line->positionCount(), 4);
  EXPECT_EQ(line->GetPosition(0), Vector3(0, 5, 0));
  EXPECT_EQ(line->GetPosition(1), Vector3(1, 5, 0));
  EXPECT_EQ(line->GetPosition(2), Vector3(2, 5, 0));
  EXPECT_EQ(line->GetPosition(3), Vector3(50, 5, 0));
  EXPECT_EQ(calls, (std::vector<std::string>{"begin", "end"}));
}

// Builds the clickable area by hand next to the window manager's views. The object's name ties the
// two together: the closer takes the view name from it without the "(Clone)" endings, here "Demo".
// The button is a child of the area, so it lies on top and takes the clicks in the middle.
class ClickToClose : public vostre::test::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    auto object = SceneObject::CreateUI("UICanvas");
    object->AddComponent<engine::Canvas>();
    object->AddComponent<engine::GraphicRaycaster>();
    SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    // A 400 x 400 area in the middle of the screen with a 100 x 100 button in its middle.
    area = Element("Demo(Clone)(Clone)", object->transform(), {400, 400});
    // This graphic catches raycasts but draws nothing: the test below finds its mesh without
    // vertices.
    area->sceneObject()->AddComponent<BrimelFrame::UI::RayCastImage>();
    closer = area->sceneObject()->AddComponent<BrimelFrame::UI::ClosePanel>();
    Element("Button", area, {100, 100})->sceneObject()->AddComponent<Image>();
  }

  Ref<RectTransform> area;
  Ref<BrimelFrame::UI::ClosePanel> closer;
};

TEST_F(ClickToClose, OnlyAClickOnTheAreaItselfHidesTheView) {
  ASSERT_TRUE(Show("Demo"));
  // The closer has its panel name after this frame, so the step must come before the first click.
  world.Step();
  EXPECT_EQ(closer->m_panelName, "Demo");
  // Drops the entries made while the view was opening, so the counts below come from the clicks.
  Journal().clear();
  engine::SimulatedPointer pointer;
  pointer.Click({540, 960});  // the button is topmost
  world.Step();
  EXPECT_EQ(Noted("Demo OnExit"), 0);
  // The area reaches from 340 to 740 across and the button from 490 to 590, so 700 hits the area
  // itself and the view is left.
  pointer.Click({700, 960});
  world.Step();
  EXPECT_EQ(Noted("Demo OnExit"), 1);
  EXPECT_TRUE(area->sceneObject()->GetComponent<BrimelFrame::UI::RayCastImage>()->mesh().currentVertCount() == 0);
}

// The lucky-draw relay hides the draw panel and opens the effect view as a hot view without awaiting
// it: a view that cannot be opened is reported, not lost.
TEST_F(ClickToClose, TheLuckyDrawRelayHidesTheDrawAndOpensTheEffectView) {
  ASSERT_TRUE(Show("Demo"));
  auto relay = SceneObject::Create("Relay")->AddComponent<AnimationEven>();
  // The target starts hidden so that the ShowGame event has something to change.
  relay->T = SceneObject::Create("Game");
  relay->T->SetActive(false);
  EXPECT_TRUE(relay->ReceiveAnimationEvent("ShowGame", {}));
  EXPECT_TRUE(relay->T->activeSelf());
  // The event is reported as handled at once, though opening the effect view goes on in later
  // frames and fails there.
  EXPECT_TRUE(relay->ReceiveAnimationEvent("TurnPlay", {}));
  // Ten frames give the opening time to fail and log its error.
  for (int i = 0; i < 10; ++i) world.Step();
  EXPECT_TRUE(ErrorLogged(" not found innerview AcquireEffectPanel"));
  // The relay does not touch the open "Demo" view, which is not the draw panel.
  EXPECT_EQ(Noted("Demo OnExit"), 0);
}

}  // namespace
