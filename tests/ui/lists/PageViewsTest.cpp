// The page view and the carousel on a real scroll rect: a 300-wide view over a row of 100-wide
// items, stepped on the manual clock (1/64 s frames).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/events/PointerEventData.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "runtime/tween/TweenManager.h"
#include "tests/fixtures/MathPrinters.h"
#include "tests/fixtures/TestWorld.h"
#include "ui/lists/PageScrollview.h"
#include "ui/lists/PageScrollviewXunHuanAddChangeScale.h"
#include "ui/lists/PageScrollviewXunHuanAddChangeScaleItem.h"

namespace {

using engine::LogChannel;
using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;
using ScrolType = PageScrollBase::ScrolType;

// MakeView builds the scroll view, MakePages adds an initialised page view to it, and Seconds runs
// the clock until a move has ended. content_ refers to the view made last.
class PageViews : public ::testing::Test {
 protected:
  // The default tween manager is shared between tests. A move still running would otherwise go on
  // into the next test with its objects gone; this body runs before the members, and with them the
  // world, are destroyed.
  ~PageViews() override { runtime::tween::TweenManager::Default().Clear(); }

  // A view with `items` children in its content; vertical views stack them.
  Ref<SceneObject> MakeView(int32_t items, bool vertical = false, bool withScrollRect = true) {
    Ref<SceneObject> canvas = SceneObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    Ref<SceneObject> view = SceneObject::CreateUI("Pages");
    view->transform()->SetParent(canvas->transform(), false);
    view->transform().Cast<RectTransform>()->SetSizeDelta({300, 300});
    Ref<SceneObject> content = SceneObject::CreateUI("Content");
    content->transform()->SetParent(view->transform(), false);
    content_ = content->transform().Cast<RectTransform>();
    // With 21 items the content is 2100 long in a 300 view, so it can travel 1800, which is 18
    // steps of one item.
    content_->SetSizeDelta(vertical ? engine::Vector2{300, 100.0f * items} : engine::Vector2{100.0f * items, 300});
    for (int32_t i = 0; i < items; ++i) {
      Ref<SceneObject> item = SceneObject::CreateUI("Item" + std::to_string(i));
      item->transform()->SetParent(content->transform(), false);
    }
    if (withScrollRect) {
      auto scroll = view->AddComponent<engine::ScrollRect>();
      scroll->content = content_;
      scroll->inertia = false;
    }
    return view;
  }

  Ref<PageScrollview> MakePages(int32_t items = 21, bool vertical = false) {
    auto pages = MakeView(items, vertical)->AddComponent<PageScrollview>();
    pages->contentParTs = content_;
    pages->scroltype = vertical ? ScrolType::VerticalType : ScrolType::HorizontalType;
    // Init computes the stops from the content and the direction, so both are assigned before it.
    pages->Init();
    return pages;
  }

  // Rounds up to whole frames and adds one, so a move of that length is surely over: 0.1 s is 6.4
  // frames, rounded to 7, and 8 are run.
  void Seconds(float seconds) { test_.Step(static_cast<int32_t>(std::ceil(seconds * 64)) + 1); }

  vostre::test::TestWorld test_;
  Ref<RectTransform> content_;
};

// Stop i lies at i / 18, so stop 9 is 0.5 and stop 18 is 1. The last two items cannot start a full
// page, and their stops fall beyond 1. Vertical views run the other way, from 1 at the first item.
TEST_F(PageViews, StopsFollowTheReciprocalAndTheMiddleStopIsExactlyAHalf) {
  auto horizontal = MakePages();
  const std::vector<float>& stops = horizontal->GetPageFlost();
  ASSERT_EQ(stops.size(), 21u);
  EXPECT_EQ(stops[0], 0);
  EXPECT_EQ(stops[9], 0.5f);
  EXPECT_EQ(stops[18], 1);
  EXPECT_GT(stops[19], 1);
  EXPECT_GT(stops[20], 1);
  EXPECT_EQ(horizontal->currentindex, 9);

  auto vertical = MakePages(21, true);
  EXPECT_EQ(vertical->GetPageFlost()[0], 1);
  EXPECT_EQ(vertical->GetPageFlost()[9], 0.5f);
  EXPECT_EQ(vertical->currentindex, 9);
}

TEST_F(PageViews, AMoveReachesItsStopAndReturnsToTheMiddleIndex) {
  auto pages = MakePages();
  test_.Step();
  pages->scrolltopage(10);
  EXPECT_TRUE(pages->moving());
  Seconds(0.1f);  // speed 10: a tenth of a second
  EXPECT_FALSE(pages->moving());
  EXPECT_NEAR(pages->rect->horizontalNormalizedPosition(), 10.0f / 18, 1e-4f);
  // The index goes back to the middle when the move ends, although the position stays at stop 10.
  EXPECT_EQ(pages->currentindex, 9);
  EXPECT_TRUE(pages->isCanShowReturn);
}

TEST_F(PageViews, InfoIndexesWalkAroundTheirCircle) {
  auto pages = MakePages();
  // With 5 entries, one forward from 4 gives 0 and one back from 0 gives 4.
  pages->infoListNum = 5;
  pages->curInfoIndex = 4;
  pages->FunAddPage();
  EXPECT_EQ(pages->curInfoIndex, 0);
  EXPECT_EQ(pages->currentindex, 10);
  // Lets the first move end and restore index 9, from which the step back reaches 8.
  Seconds(0.1f);
  pages->FunSubtractPage();
  EXPECT_EQ(pages->curInfoIndex, 4);
  EXPECT_EQ(pages->currentindex, 8);
}

struct DragCase {
  const char* name;
  float releasedAt;  // the normalised position when the drag ends
  // These two are the state before the drag; page and info below are what is expected after it.
  int32_t currentindex;
  int32_t curInfoIndex;
  int32_t page;
  int32_t info;
};

class PageViewDrags : public PageViews, public ::testing::WithParamInterface<DragCase> {};

TEST_P(PageViewDrags, AReleasedDragSettlesOnTheNearestStop) {
  const DragCase c = GetParam();
  auto pages = MakePages();
  pages->infoListNum = 5;
  pages->currentindex = c.currentindex;
  pages->curInfoIndex = c.curInfoIndex;
  // Not zero, so that the reset at the end of the drag can be seen.
  pages->autotimer = 0.7f;
  pages->rect->SetHorizontalNormalizedPosition(c.releasedAt);
  engine::PointerEventData event;
  pages->OnBeginDrag(event);
  EXPECT_TRUE(pages->isDraging);
  pages->OnEndDrag(event);
  EXPECT_FALSE(pages->isDraging);
  EXPECT_EQ(pages->autotimer, 0);
  // Read without a step in between: the index names the target stop as soon as the drag ends,
  // before the move finishes and returns it to the middle.
  EXPECT_EQ(pages->currentindex, c.page);
  EXPECT_EQ(pages->curInfoIndex, c.info);
}

// Stops 9 and 10 lie at 0.5 and 0.5556, with their midpoint near 0.5278, so 0.54 settles on 10 and
// 0.52 on 9. The info index moves by the same number of pages: 2 + (10 - 9) = 3.
INSTANTIATE_TEST_SUITE_P(Cases, PageViewDrags,
                         ::testing::Values(DragCase{"NearerTheNextStop", 0.54f, 9, 2, 10, 3},
                                           DragCase{"NearerTheMiddle", 0.52f, 9, 2, 9, 2},
                                           // 5 + 0 + 0 - 9 = -4: a true modulo gives 1, not -4.
                                           DragCase{"BackToTheFirstPage", 0.0f, 9, 0, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageViews, AutomaticTurnsWaitForTheirTimeAndPauseWhileDragged) {
  auto pages = MakePages();
  pages->infoListNum = 5;
  pages->isAutoScrol = true;
  test_.Step(64);  // exactly AutoTime: not yet past it
  EXPECT_FALSE(pages->moving());
  // Frame 65 takes the timer past AutoTime, which starts the turn and advances both indexes.
  test_.Step();
  EXPECT_TRUE(pages->moving());
  EXPECT_EQ(pages->currentindex, 10);
  EXPECT_EQ(pages->curInfoIndex, 1);
  Seconds(0.1f);
  engine::PointerEventData event;
  pages->OnBeginDrag(event);
  // Just over 3 seconds, several times AutoTime, with the drag still held.
  test_.Step(200);
  EXPECT_FALSE(pages->moving());
}

// Three items fill the view exactly, leaving a travel of 0 to divide by. The logged text says
// there is one page and no need to scroll. Paging, ending a drag and stepping must then cope with
// an empty list of stops and leave no NaN in the position.
TEST_F(PageViews, NothingToPageGivesNoStopsAndNoMoves) {
  auto pages = MakePages(3);
  EXPECT_TRUE(test_.log->Contains(LogChannel::Error, "只有一页 不用滚动"));
  EXPECT_TRUE(pages->GetPageFlost().empty());
  pages->scrolltopage(1);
  pages->FunAddPage();
  EXPECT_FALSE(pages->moving());
  engine::PointerEventData event;
  pages->OnEndDrag(event);
  test_.Step(10);
  EXPECT_FALSE(std::isnan(pages->rect->horizontalNormalizedPosition()));
  EXPECT_TRUE(MakePages(2)->GetPageFlost().empty()) << "fewer items than a page";
}

TEST_F(PageViews, APageOutsideTheStopsIsClampedToTheEnds) {
  auto pages = MakePages();
  test_.Step();
  // The stops run from 0 to 20, so 21 is taken as 20 and, below, -1 as 0, each with one logged
  // error.
  pages->scrolltopage(21);
  EXPECT_EQ(pages->currentindex, 20);
  Seconds(0.1f);
  EXPECT_FALSE(pages->moving());
  pages->scrolltopage(-1);
  EXPECT_EQ(pages->currentindex, 0);
  EXPECT_EQ(test_.log->Texts(LogChannel::Error).size(), 2u);
}

// Init logs that the ScrollRect component is missing and computes no stops; later calls and
// updates must not touch the absent rect.
TEST_F(PageViews, WithoutAScrollRectThePageViewStaysUninitialised) {
  auto pages = MakeView(21, false, false)->AddComponent<PageScrollview>();
  pages->contentParTs = content_;
  pages->Init();
  EXPECT_TRUE(test_.log->Contains(LogChannel::Error, "不存在组件ScrollRect"));
  EXPECT_TRUE(pages->GetPageFlost().empty());
  pages->FunAddPage();
  test_.Step(10);
  EXPECT_FALSE(pages->moving());
}

class Carousel : public PageViews {
 protected:
  // Gives the items the look components that the carousel scales and fades, then calls Init with a
  // callback counting finished turns. minScale is set before Init so the first layout can use it.
  Ref<PageScrollviewXunHuanAddChangeScale> MakeCarousel(bool withScrollRect = true) {
    auto carousel = MakeView(21, false, withScrollRect)->AddComponent<PageScrollviewXunHuanAddChangeScale>();
    carousel->contentParTs = content_;
    carousel->minScale = Vector3(0.5f, 0.5f, 0.5f);
    for (int32_t i = 0; i < content_->childCount(); ++i) {
      // Leaves a gap on purpose, so the carousel has to tolerate items that lack the component.
      if (i == 3) continue;  // one item without a look
      Ref<SceneObject> item = content_->GetChild(i)->sceneObject();
      auto look = item->AddComponent<PageScrollviewXunHuanAddChangeScaleItem>();
      look->m_ScaleTs.push_back(item->transform());
      look->m_colorImg.push_back(item->AddComponent<engine::Image>());
    }
    carousel->Init([this] { ++completed_; });
    return carousel;
  }

  Vector3 ScaleOf(int32_t item) const { return content_->GetChild(item)->localScale(); }

  int completed_ = 0;
};

// Three items are visible, so page 9 shows items 9 to 11 with item 10 in the centre. A turn to
// page 10 makes item 11 the centre: it grows from 0.5 to 1 while item 10 shrinks to 0.5.
TEST_F(Carousel, ATurnScalesTheNewCentreUpAndReportsOnce) {
  auto carousel = MakeCarousel();
  // Both axes are off, so the scroll rect does not move by dragging and the turns come from the
  // page calls.
  EXPECT_FALSE(carousel->rect->horizontal);
  EXPECT_FALSE(carousel->rect->vertical);
  test_.Step();
  carousel->FunAddPage();
  EXPECT_EQ(ScaleOf(11), Vector3(0.5f, 0.5f, 0.5f)) << "reset around the middle first";
  EXPECT_EQ(ScaleOf(10), Vector3::One());
  // A second turn accepted here would take the index to 11 and change which item ends up in the
  // centre.
  carousel->FunAddPage();  // ignored: a move runs
  EXPECT_EQ(carousel->currentindex, 10);
  Seconds(0.5f);  // speed 2: half a second
  EXPECT_EQ(completed_, 1);
  EXPECT_EQ(carousel->currentindex, 9);
  EXPECT_EQ(ScaleOf(11), Vector3::One());
  EXPECT_EQ(ScaleOf(10), Vector3(0.5f, 0.5f, 0.5f));
  auto image = content_->GetChild(10)->sceneObject()->GetComponent<engine::Image>();
  // The item that left the centre also fades, on the image listed in its look.
  EXPECT_FLOAT_EQ(image->color().a, 0.75f);
  EXPECT_EQ(ScaleOf(3), Vector3::One()) << "an item without a look is left alone";

  // Starts from the restored middle again: page 8 shows items 8 to 10, which puts item 9 in the
  // centre.
  carousel->FunSubtractPage();
  Seconds(0.5f);
  EXPECT_EQ(completed_, 2);
  EXPECT_EQ(ScaleOf(9), Vector3::One());
}

// Unlike the plain page view, the carousel logs the missing component, adds one itself and
// completes Init, so all 21 stops exist.
TEST_F(Carousel, WithoutAScrollRectItAddsOne) {
  auto carousel = MakeCarousel(false);
  EXPECT_TRUE(test_.log->Contains(LogChannel::Error, "不存在组件ScrollRect"));
  ASSERT_TRUE(carousel->rect);
  EXPECT_EQ(carousel->GetPageFlost().size(), 21u);
}

}  // namespace
