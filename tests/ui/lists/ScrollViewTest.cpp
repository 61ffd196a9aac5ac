// The recycling list views on the real scroll rect: the view is its own viewport, the content hangs
// from the view's top-left corner, and tests move the content directly (no drag physics).

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "runtime/tween/TweenManager.h"
#include "tests/fixtures/MathPrinters.h"
#include "tests/fixtures/TestWorld.h"
#include "ui/lists/ScrollView.h"
#include "ui/lists/ScrollViewEx.h"

namespace {

using BrimelFrame::ItemLayoutType;
using BrimelFrame::ScrollView;
using BrimelFrame::ScrollViewEx;
using engine::Rect;
using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;

Ref<RectTransform> RectOf(const Ref<SceneObject>& object) { return object->transform().Cast<RectTransform>(); }

class ListViews : public ::testing::Test {
 protected:
  // Animated scrolls run in a tween manager reached through a static accessor, which outlives a
  // test. It is cleared in this body, before the members are destroyed, so no tween carries over
  // into the next test.
  ~ListViews() override { runtime::tween::TweenManager::Default().Clear(); }

  // Builds a canvas holding the list and an inactive item template, with the content under the
  // list. The callbacks read `count_` when they are called, so a test sets `count_` first and then
  // asks for a refresh; nothing is shown until it does.
  template <class View = ScrollView>
  Ref<View> MakeList(Vector2 viewSize, ItemLayoutType layout = ItemLayoutType::Vertical) {
    Ref<SceneObject> canvas = SceneObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    view_ = SceneObject::CreateUI("List");
    view_->transform()->SetParent(canvas->transform(), false);
    RectOf(view_)->SetSizeDelta(viewSize);
    Ref<SceneObject> content = SceneObject::CreateUI("Content");
    content->transform()->SetParent(view_->transform(), false);
    content_ = RectOf(content);
    // With anchors and pivot all at (0, 1), an anchored y of 100 lifts the content by one item of
    // 100, which scrolls down by one. An x of -100 scrolls right by one in the same way.
    content_->SetAnchorMin({0, 1});
    content_->SetAnchorMax({0, 1});
    content_->SetPivot({0, 1});
    Ref<SceneObject> item = SceneObject::CreateUI("Item");
    item->transform()->SetParent(canvas->transform(), false);
    RectOf(item)->SetSizeDelta({100, 100});
    item->SetActive(false);
    auto list = view_->AddComponent<View>();
    list->content = content_;
    // Without inertia and with unrestricted movement the scroll rect neither drifts nor springs
    // back, so a content position set by a test holds.
    list->inertia = false;
    list->movementType = engine::ScrollRect::MovementType::Unrestricted;
    list->itemTemplate = RectOf(item);
    list->defaultItemSize = {100, 100};
    list->m_layoutType = layout;
    list->SetItemCountFunc([this] { return count_; });
    // The world position is copied at fill time, because the content may move later in the same
    // frame and the item moves with it.
    list->SetUpdateFunc([this](int32_t index, Ref<RectTransform> shown) {
      filled_[index] = shown;
      fills_.push_back({index, shown->position().x, shown->position().y});
    });
    return list;
  }

  // The list keeps an entry for an index even when nothing shows it, so the test for being on
  // screen is whether the entry holds an item, not whether it exists.
  static std::vector<int32_t> Shown(const ScrollView& list) {
    std::vector<int32_t> shown;
    for (int32_t i = 0; i < static_cast<int32_t>(list.items().size()); ++i) {
      if (list.items()[static_cast<size_t>(i)].item) shown.push_back(i);
    }
    return shown;
  }

  // The list reacts to a moved content in its frame update, so the step is needed before looking
  // at the items.
  void MoveContent(Vector2 position) {
    content_->SetAnchoredPosition(position);
    test_.Step();
  }

  struct FillRecord {
    int32_t index;
    float worldX, worldY;
  };

  vostre::test::TestWorld test_;
  Ref<SceneObject> view_;
  Ref<RectTransform> content_;
  int32_t count_ = 0;
  // Holds the last item filled for an index and is never erased from here. After recycling, the
  // same object can stand under several indices, so an entry does not prove that the index is on
  // screen.
  std::map<int32_t, Ref<RectTransform>> filled_;
  // Keeps every fill in order, including repeated fills of one index, which the paging test
  // compares.
  std::vector<FillRecord> fills_;
};

// The view covers 500 units. At offset 0 that is items 0 to 4; at 50 it cuts items 0 and 5, so six
// exist; at 5000 it covers 5000 to 5500, which is items 50 to 54. A rect's y is the lower edge:
// item 4 ends at -(4 + 1) * 100 = -500.
TEST_F(ListViews, OnlyItemsOverlappingTheViewportExist) {
  auto list = MakeList({300, 500});
  count_ = 1000;
  list->UpdateData();
  EXPECT_EQ(Shown(*list), (std::vector<int32_t>{0, 1, 2, 3, 4})) << "item 5 only touches the bottom edge";
  EXPECT_FLOAT_EQ(content_->rect().height, 100000);
  EXPECT_EQ(list->items()[4].rect, Rect(0, -500, 100, 100));
  EXPECT_EQ(filled_[4]->localPosition(), engine::Vector3(0, -500, 0));
  test_.Step();
  MoveContent({0, 50});
  EXPECT_EQ(Shown(*list), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
  MoveContent({0, 100});
  EXPECT_EQ(Shown(*list), (std::vector<int32_t>{1, 2, 3, 4, 5}));
  MoveContent({0, 5000});  // a jump of many views
  EXPECT_EQ(Shown(*list), (std::vector<int32_t>{50, 51, 52, 53, 54}));
  // Six is the largest number in view at one time, reached at offset 50. A higher child count
  // would mean that the jump had built new items.
  EXPECT_LE(content_->childCount(), 6) << "items are reused, not made anew";
}

// After a shrink `dataCount()` gives the number of valid entries, while `items().size()` remains
// at the highest count so far. Code that walks `items()` has to expect empty entries.
TEST_F(ListViews, AShorterListGivesItsItemsBackAndKeepsEmptyEntries) {
  auto list = MakeList({300, 500});
  count_ = 1000;
  list->UpdateData();
  count_ = 3;
  list->UpdateData();
  EXPECT_EQ(Shown(*list), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(list->dataCount(), 3);
  EXPECT_EQ(list->items().size(), 1000u) << "entries past the count stay, empty";
  EXPECT_EQ(list->criticalItems(), (std::array<int32_t, 4>{0, 2, 0, 2}));
}

TEST_F(ListViews, AnIncrementalRefreshKeepsTheRectsItHasAndAFullOneRecomputesThem) {
  auto list = MakeList({300, 500});
  float height = 50;
  // The lambda captures `height` by reference, so changing the variable changes what the next
  // refresh measures. The ten kept items end at -500, item 10 then ends at -580, and the content
  // is 500 + 800 = 1300 high. The full refresh measures all twenty at 80, which puts item 9 at
  // -800.
  list->SetItemSizeFunc([&height](int32_t) { return Vector2{100, height}; });
  count_ = 10;
  list->UpdateData();
  height = 80;
  count_ = 20;
  list->UpdateDataIncrementally();
  EXPECT_EQ(list->items()[9].rect, Rect(0, -500, 100, 50)) << "kept";
  EXPECT_EQ(list->items()[10].rect, Rect(0, -580, 100, 80)) << "new, after the kept ones";
  EXPECT_FLOAT_EQ(content_->rect().height, 500 + 10 * 80);
  list->UpdateData();
  EXPECT_EQ(list->items()[9].rect, Rect(0, -800, 100, 80));
  EXPECT_FLOAT_EQ(content_->rect().height, 1600);
}

// `probe` is the index of the one item whose rect is compared, chosen so that it lies past the
// first row or column in the wrapped layouts.
struct LayoutCase {
  const char* name;
  ItemLayoutType layout;
  int32_t items;
  Vector2 contentSize;
  int32_t probe;
  Rect probeRect;
};

class ListLayouts : public ListViews, public ::testing::WithParamInterface<LayoutCase> {};

// Three items of 100 fit across 300. Item 4 has 4 / 3 = 1 and 4 % 3 = 1, so it sits in the second
// row and second column whichever way the list fills first, and both wrapped cases expect the same
// rect. The single-line layouts never wrap and leave the content's cross size at 0.
TEST_P(ListLayouts, WrappedLayoutsFillTheViewAndWrap) {
  const LayoutCase c = GetParam();
  auto list = MakeList({300, 300}, c.layout);
  count_ = c.items;
  list->UpdateData();
  EXPECT_EQ(content_->rect().Size(), c.contentSize);
  EXPECT_EQ(list->items()[static_cast<size_t>(c.probe)].rect, c.probeRect);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListLayouts,
    ::testing::Values(
        // Three rows of three, the last one started: three rows high.
        LayoutCase{"RowsWrapDown", ItemLayoutType::HorizontalThenVertical, 7, {300, 300}, 4, Rect(100, -200, 100, 100)},
        LayoutCase{"ColumnsWrapRight", ItemLayoutType::VerticalThenHorizontal, 7, {300, 300}, 4, Rect(100, -200, 100, 100)},
        LayoutCase{"OneRow", ItemLayoutType::Horizontal, 7, {700, 0}, 4, Rect(400, -100, 100, 100)},
        LayoutCase{"OneColumn", ItemLayoutType::Vertical, 7, {0, 700}, 4, Rect(0, -500, 100, 100)}),
    [](const auto& info) { return std::string(info.param.name); });

// Five items come back to a pool that takes two, so three are destroyed.
TEST_F(ListViews, AFullPoolDestroysTheItemsItDrops) {
  auto list = MakeList({300, 500});
  list->poolSize = 2;
  count_ = 1000;
  list->UpdateData();
  // The references are taken while the items are shown, since the entries are empty once the count
  // drops to 0.
  std::vector<Ref<RectTransform>> made;
  for (int32_t index : Shown(*list)) made.push_back(list->items()[static_cast<size_t>(index)].item);
  ASSERT_EQ(made.size(), 5u);
  count_ = 0;
  list->UpdateData();
  // A frame passes before counting, so that destruction put off to the end of a frame has
  // happened. A reference to a destroyed object converts to false, which makes the sum the number
  // of survivors.
  test_.Step();
  int32_t alive = 0;
  for (const auto& item : made) alive += static_cast<bool>(item);
  EXPECT_EQ(alive, 2);
  Ref<engine::Transform> pool = view_->transform()->Find("POOL");
  ASSERT_TRUE(pool);
  EXPECT_EQ(pool->childCount(), 2);
  EXPECT_FALSE(pool->sceneObject()->activeSelf());
}

// With only a get function, items 0 and 1 come from the list's own pool. Once the pair is set, a
// count of 4 asks the caller just for 2 and 3, as the first two are already shown. Dropping to 1
// then recycles items 1, 2 and 3, and item 1 was never the caller's.
TEST_F(ListViews, TheCallersGetAndRecycleReplaceThePoolOnlyAsAPair) {
  auto list = MakeList({300, 500});
  std::vector<int32_t> got;
  int32_t recycled = 0;
  list->SetItemGetAndRecycleFunc([&got](int32_t index) -> Ref<RectTransform> {
    got.push_back(index);
    return RectOf(SceneObject::CreateUI("Mine"));
  }, nullptr);
  count_ = 2;
  list->UpdateData();
  EXPECT_TRUE(got.empty()) << "a lone get function is ignored";
  list->SetItemGetAndRecycleFunc(
      [&got](int32_t index) -> Ref<RectTransform> {
        got.push_back(index);
        return RectOf(SceneObject::CreateUI("Mine"));
      },
      [&recycled](Ref<RectTransform>) { ++recycled; });
  count_ = 4;
  list->UpdateData();
  EXPECT_EQ(got, (std::vector<int32_t>{2, 3}));
  count_ = 1;
  list->UpdateData();
  EXPECT_EQ(recycled, 3) << "the pool's items go back through the caller too";
}

// The count function serves as a refresh counter. Two deferred requests of different kinds merge
// into one refresh, and the three further frames show that nothing is left pending.
TEST_F(ListViews, ADeferredRefreshRunsOnceInTheNextFrame) {
  auto list = MakeList({300, 500});
  int32_t counted = 0;
  list->SetItemCountFunc([&counted] {
    ++counted;
    return 3;
  });
  list->UpdateData(false);
  list->UpdateDataIncrementally(false);
  EXPECT_EQ(counted, 0);
  test_.Step();
  EXPECT_EQ(counted, 1);
  EXPECT_EQ(Shown(*list), (std::vector<int32_t>{0, 1, 2}));
  test_.Step(3);
  EXPECT_EQ(counted, 1);
}

// Three items take 300 of a 500 view, so there is no distance to scroll and the target is held at
// the start. With twenty items the furthest offset is 2000 - 500 = 1500, so item 10 at 1000 is
// reached without clamping.
TEST_F(ListViews, ScrollingToAnItemOfAFittingListStaysAtTheStart) {
  auto list = MakeList({300, 500});
  count_ = 3;
  list->UpdateData();
  list->ScrollTo(2);
  EXPECT_FALSE(std::isnan(content_->anchoredPosition().y));
  EXPECT_EQ(content_->anchoredPosition().y, 0) << "the start";
  count_ = 20;
  list->UpdateData();
  list->ScrollTo(10);  // top of item 10 at -1000 in a 2000 list with a 500 view
  EXPECT_NEAR(content_->anchoredPosition().y, 1000, 1e-3f);
  EXPECT_EQ(Shown(*list), (std::vector<int32_t>{10, 11, 12, 13, 14}));
}

// Three items of 100 shift the content left by 300, measured from its own start position. The 40
// frames give the tween time to finish.
TEST_F(ListViews, AnAnimatedStepMovesTheContentByWholeItems) {
  auto list = MakeList({500, 300}, ItemLayoutType::Horizontal);
  count_ = 50;
  list->UpdateData();
  const float start = content_->localPosition().x;
  list->ScrollTo(0, 10, 3);
  test_.Step(40);
  EXPECT_NEAR(content_->localPosition().x, start - 300, 1e-3f);
  EXPECT_EQ(Shown(*list), (std::vector<int32_t>{3, 4, 5, 6, 7})) << "items follow a tweened content";
}

class LongList : public ListViews {
 protected:
  // The extra frame lets the list run its first update before a test moves the content or asks for
  // an item.
  Ref<ScrollViewEx> MakeLong() {
    auto list = MakeList<ScrollViewEx>({500, 300}, ItemLayoutType::Horizontal);
    count_ = 200;
    list->UpdateData();
    test_.Step();
    return list;
  }

  // Gives the positions in fill order, so the front is the place before a page change and the back
  // the place after it.
  std::vector<float> WorldXOf(int32_t index) const {
    std::vector<float> xs;
    for (const auto& fill : fills_) {
      if (fill.index == index) xs.push_back(fill.worldX);
    }
    return xs;
  }
};

// The list holds 50 of the 200 items, so its content is 5000 wide and -4500 is its far end. Item
// 48 then stands at 4800 - 4500 = 300. Paging by 25 makes it the window's item 23, and the content
// has to shift along with it to keep it at 300.
TEST_F(LongList, TheListHoldsAWindowAndPagesWithoutAVisibleJump) {
  auto list = MakeLong();
  EXPECT_EQ(list->dataCount(), 50);
  fills_.clear();
  MoveContent({-4500, 0});  // the window's end: its last item is in view
  EXPECT_EQ(list->startOffset(), 25);
  const std::vector<float> xs = WorldXOf(48);
  ASSERT_GE(xs.size(), 2u);
  EXPECT_NEAR(xs.back(), xs.front(), 1e-3f) << "the anchor item stays where it was";
  EXPECT_NEAR(filled_[48]->position().x, xs.front(), 1e-3f);

  // The last window starts at 200 - 50 = 150. Pages of 25 get there from 25 in five rounds, and
  // the remaining rounds check that the offset stops.
  for (int32_t page = 0; page < 10; ++page) MoveContent({-4500, 0});
  EXPECT_EQ(list->startOffset(), 150) << "never past the last window";
  // Moving back (rightwards) against the window's start pages back by half a window.
  list->inertia = true;
  list->SetVelocity({1000, 0});
  MoveContent({0, 0});
  EXPECT_EQ(list->startOffset(), 125);
}

// The window is centred by starting it 25 before the target: 60 gives 35. For 199 that would be
// 174, which is held at the last start, 150.
TEST_F(LongList, ScrollingToAnItemMovesTheWindowAroundIt) {
  auto list = MakeLong();
  list->ScrollTo(199);
  EXPECT_EQ(list->startOffset(), 150);
  list->ScrollTo(60);
  EXPECT_EQ(list->startOffset(), 35);
  // Indexing the map adds a null reference for an index never filled, so this fails cleanly if
  // item 60 was not shown.
  EXPECT_TRUE(filled_[60]);
}

// The second move asks for the place already reached. A tenth of 0.5 s is 0.05 s, so it is still
// running after three frames and over after the fourth.
TEST_F(LongList, AnAnimatedMoveStopsAtTheLastPage) {
  auto list = MakeLong();
  list->StartAmMoveToTarget(100, 0, 5, 20, 0.5f);
  test_.Step(33);
  EXPECT_FALSE(list->moving());
  EXPECT_FLOAT_EQ(content_->anchoredPosition().x, -1500) << "(20 - 5) items of 100";
  // Already there: the timer starts at 0.9 and a tenth of the time remains.
  list->StartAmMoveToTarget(100, 0, 5, 20, 0.5f);
  test_.Step(3);
  EXPECT_TRUE(list->moving());
  test_.Step();
  EXPECT_FALSE(list->moving());
}

}  // namespace
