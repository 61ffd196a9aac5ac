/*
 * Checks how a scroll rect ties its content's anchored position to normalised positions, a scroll
 * bar, drags, elastic pull and inertia. The fixture's list can travel 200 units, its own height of
 * 300 less the view's 100, and the expected numbers follow from that. Two records show what
 * happened: the subclass hook appends to a namespace-level vector, the value listener to a fixture
 * member. Some effects are checked straight after the call, others once the test world has been
 * stepped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/SimulatedPointer.h"
#include "tests/fixtures/MathPrinters.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;
using engine::ScrollRect;
using engine::Vector2;

// Lives outside the fixture so that the subclass can reach it; it therefore outlasts a test, and
// SetUp has to empty it.
std::vector<Vector2> moves;

// Sees every move the scroll rect makes of its own.
class WatchedScrollRect : public ScrollRect {
 protected:
  void SetContentAnchoredPosition(Vector2 position) override {
    moves.push_back(position);
    ScrollRect::SetContentAnchoredPosition(position);
  }
};

// A 100 x 100 view in the middle of the overlay screen over a 100 x 300 list hanging from its top.
class ScrollRectFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    moves.clear();
    SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    Ref<SceneObject> canvas = SceneObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    Ref<SceneObject> view = SceneObject::CreateUI("View");
    view->transform()->SetParent(canvas->transform(), false);
    view->transform().Cast<RectTransform>()->SetSizeDelta({100, 100});
    view->AddComponent<engine::Image>();
    Ref<SceneObject> list = SceneObject::CreateUI("List");
    list->transform()->SetParent(view->transform(), false);
    content_ = list->transform().Cast<RectTransform>();
    // With anchors and pivot at the top centre, position (0, 0) puts the list's top on the view's
    // top, and a positive y lifts the list to show what lies further down.
    content_->SetAnchorMin({0.5f, 1});
    content_->SetAnchorMax({0.5f, 1});
    content_->SetPivot({0.5f, 1});
    content_->SetSizeDelta({100, 300});
    content_->SetAnchoredPosition({0, 0});
    scroll_ = view->AddComponent<WatchedScrollRect>();
    scroll_->content = content_;
    scroll_->onValueChanged.AddListener([this](Vector2 position) { changes_.push_back(position); });
  }

  // Declared first, so the world exists before SetUp creates objects and is destroyed after the
  // references below it.
  vostre::test::TestWorld test_;
  Ref<RectTransform> content_;
  Ref<WatchedScrollRect> scroll_;
  std::vector<Vector2> changes_;
};

TEST_F(ScrollRectFixture, NormalisedPositionsRunFromTheBottomToTheTop) {
  EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 1) << "the list's top at the view's top";
  EXPECT_FLOAT_EQ(scroll_->horizontalNormalizedPosition(), 0) << "as wide as the view: it fits";
  // The offset is (1 - position) × 200: 0 gives 200, the end of the list, and 0.25 gives 150.
  scroll_->SetVerticalNormalizedPosition(0);
  EXPECT_EQ(content_->anchoredPosition(), Vector2(0, 200));
  EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 0);
  scroll_->SetVerticalNormalizedPosition(0.25f);
  EXPECT_EQ(content_->anchoredPosition(), Vector2(0, 150));

  // A list shorter than the view fits: placed by its pivot, it reads 0 (its min is the view's).
  content_->SetSizeDelta({100, 50});
  content_->SetAnchoredPosition({0, 0});
  EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 0);
}

TEST_F(ScrollRectFixture, TheLateUpdateTellsMovesMadeByAnyMeans) {
  // A first step without a move must stay silent, so the single change counted below comes from
  // the move alone.
  test_.Step();
  EXPECT_TRUE(changes_.empty());
  content_->SetAnchoredPosition({0, 100});
  test_.Step();
  ASSERT_EQ(changes_.size(), 1u);
  // 100 of the 200 units are scrolled: 1 - 100 / 200 = 0.5.
  EXPECT_FLOAT_EQ(changes_[0].y, 0.5f);
  test_.Step();
  EXPECT_EQ(changes_.size(), 1u) << "nothing moved";
}

TEST_F(ScrollRectFixture, AScrollBarMovesTheContentAndFollowsIt) {
  auto bar = SceneObject::Create("Bar")->AddComponent<engine::Scrollbar>();
  scroll_->SetVerticalScrollbar(bar);
  // The bar moves the content at once, without a step; the other direction, content to bar, is
  // checked after a step.
  bar->SetValue(0.25f);
  EXPECT_EQ(content_->anchoredPosition(), Vector2(0, 150));
  test_.Step();
  // The handle's share is the visible part of the list, 100 / 300.
  EXPECT_NEAR(bar->size(), 1.0f / 3, 1e-6f);
  content_->SetAnchoredPosition({0, 100});
  test_.Step();
  EXPECT_FLOAT_EQ(bar->value(), 0.5f);
  // An empty reference detaches the bar. Were it still attached, value 1 would send the content
  // back to y = 0 instead of leaving it at 100.
  scroll_->SetVerticalScrollbar({});
  bar->SetValue(1);
  EXPECT_EQ(content_->anchoredPosition(), Vector2(0, 100)) << "a bar let go moves nothing";
}

TEST_F(ScrollRectFixture, DraggingMovesTheContentThroughTheSubclassHook) {
  scroll_->movementType = ScrollRect::MovementType::Clamped;
  engine::SimulatedPointer pointer;
  pointer.Press({540, 960});
  // The drag begins where the pointer passed the threshold; from there the list follows it.
  pointer.MoveTo({540, 980});
  EXPECT_TRUE(scroll_->dragging());
  // The 20 units that started the drag are not applied to the list; 980 becomes the origin, so
  // 1030 gives 50.
  EXPECT_EQ(content_->anchoredPosition(), Vector2(0, 0));
  pointer.MoveTo({540, 1030});
  EXPECT_EQ(content_->anchoredPosition(), Vector2(0, 50));
  ASSERT_FALSE(moves.empty());
  // Setting the position directly on the transform does not pass through the hook, so this entry
  // shows that the drag itself used the overridable setter.
  EXPECT_EQ(moves.back(), Vector2(0, 50));
  // Clamped: the list's bottom stops at the view's bottom.
  pointer.MoveTo({540, 1400});
  // The pointer is 420 above the drag's origin, but the list can go no further than 200.
  EXPECT_EQ(content_->anchoredPosition(), Vector2(0, 200));
  pointer.Release();
  EXPECT_FALSE(scroll_->dragging());
}

TEST_F(ScrollRectFixture, AnElasticListIsPulledBackAndInertiaDies) {
  // A negative y leaves a gap of 40 above the list's top, which one simulated second must close to
  // within half a unit.
  content_->SetAnchoredPosition({0, -40});
  test_.Step(60, 1.0f / 60);
  EXPECT_NEAR(content_->anchoredPosition().y, 0, 0.5f);

  // From a list at rest within the view, a velocity carries it and dies away.
  content_->SetAnchoredPosition({0, 0});
  test_.Step();
  scroll_->SetVelocity({0, 100});
  // One long step is enough to see both effects: the list has moved up and the velocity has
  // dropped below its starting 100.
  test_.Step(1, 0.5f);
  EXPECT_GT(content_->anchoredPosition().y, 0);
  EXPECT_LT(scroll_->velocity().y, 100);
  // Twenty more simulated seconds, by the end of which the velocity must have come to zero.
  test_.Step(40, 0.5f);
  EXPECT_EQ(scroll_->velocity(), Vector2(0, 0));
}

}  // namespace
