// The circular grid view on a real scroll rect: a 330 x 300 view whose content hangs from its top,
// with a 100 x 100 cell template as the content's first child.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "tests/fixtures/MathPrinters.h"
#include "tests/fixtures/TestWorld.h"
#include "ui/lists/UICircularScrollView.h"

namespace {

using BrimelFrame::UICircularScrollView;
using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Works for objects made with CreateUI, whose transform is a RectTransform.
Ref<RectTransform> RectOf(const Ref<SceneObject>& object) { return object->transform().Cast<RectTransform>(); }

// Builds Canvas > Grid > Content > Cell but leaves the grid uninitialised, so that each test can
// choose its layout fields before Init. A test moves content_ by hand, steps the world to let the
// scroll rect report the move, and then reads the cell infos.
class CircularScrollView : public ::testing::Test {
 protected:
  CircularScrollView() {
    Ref<SceneObject> canvas = SceneObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    view_ = SceneObject::CreateUI("Grid");
    view_->transform()->SetParent(canvas->transform(), false);
    RectOf(view_)->SetSizeDelta({330, 300});
    Ref<SceneObject> content = SceneObject::CreateUI("Content");
    content->transform()->SetParent(view_->transform(), false);
    content_ = RectOf(content);
    // Anchored across the view's top edge with a top-left pivot: the width follows the view, a
    // size delta of 0 means 330 wide, and a positive anchored y scrolls down the list.
    content_->SetAnchorMin({0, 1});
    content_->SetAnchorMax({1, 1});
    content_->SetPivot({0, 1});
    content_->SetSizeDelta({0, 300});
    Ref<SceneObject> cell = SceneObject::CreateUI("Cell");
    cell->transform()->SetParent(content->transform(), false);
    RectOf(cell)->SetSizeDelta({100, 100});
    scroll_ = view_->AddComponent<engine::ScrollRect>();
    scroll_->content = content_;
    // Without inertia and without movement limits the content stays exactly where a test puts it;
    // otherwise the scroll rect could drift or pull it back during a step.
    scroll_->inertia = false;
    scroll_->movementType = engine::ScrollRect::MovementType::Unrestricted;
    grid_ = view_->AddComponent<UICircularScrollView>();
  }

  // Laid out as 10 cells, 3 a row, 10 apart, 5 from the top.
  void ShowVertical(int32_t count) {
    grid_->m_Direction = UICircularScrollView::e_Direction::Vertical;
    grid_->m_Row = 3;
    grid_->m_VerSpacing = 10;
    grid_->topPad = 5;
    // Init lays the cells out from the fields above, so they are set first. The callback records
    // name and index for each fill, in call order.
    grid_->Init([this](Ref<SceneObject> cell, int32_t index) { fills_.push_back({cell->GetName(), index}); }, count);
  }

  // A cell info has an object just while its cell is in view, so a set obj is what counts as
  // shown.
  std::vector<int32_t> ShownIndexes() const {
    std::vector<int32_t> shown;
    for (const auto& info : grid_->m_CellInfos) {
      if (info.obj) shown.push_back(info.index);
    }
    return shown;
  }

  struct Fill {
    std::string name;
    int32_t index;
    bool operator==(const Fill&) const = default;
  };

  // Declared first and so destroyed last, after the references below have been released.
  vostre::test::TestWorld test_;
  Ref<SceneObject> view_;
  Ref<RectTransform> content_;
  Ref<engine::ScrollRect> scroll_;
  Ref<UICircularScrollView> grid_;
  std::vector<Fill> fills_;
};

TEST_F(CircularScrollView, LaysRowsOutFromTheTopLeftAndShowsOnlyTheViewportsCells) {
  ShowVertical(10);
  EXPECT_FLOAT_EQ(grid_->m_ContentHeight, 445) << "4 lines of 110, and the top pad";
  EXPECT_FLOAT_EQ(content_->rect().height, 445);
  EXPECT_EQ(grid_->m_CellInfos[0].pos, Vector3(0, -5, 0));
  EXPECT_EQ(grid_->m_CellInfos[3].pos, Vector3(0, -115, 0));
  EXPECT_EQ(grid_->m_CellInfos[5].pos, Vector3(220, -115, 0));
  EXPECT_EQ(grid_->m_CellInfos[9].pos, Vector3(0, -335, 0));
  // The fourth line starts below the view's bottom edge.
  EXPECT_EQ(ShownIndexes(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(grid_->m_MinIndex, 0);
  EXPECT_EQ(grid_->m_MaxIndex, 8);
  ASSERT_EQ(fills_.size(), 9u);
  EXPECT_EQ(fills_.front(), (Fill{"0", 1})) << "cells are named from 0 and filled from 1";
  EXPECT_EQ(fills_.back(), (Fill{"8", 9}));
  EXPECT_EQ(grid_->m_CellInfos[4].obj->transform()->localPosition(), Vector3(110, -115, 0));
  EXPECT_FALSE(scroll_->horizontal);
  EXPECT_TRUE(scroll_->vertical);
}

TEST_F(CircularScrollView, ScrollingRecyclesCellsThroughTheStack) {
  ShowVertical(10);
  test_.Step();
  const int32_t made = content_->childCount();
  content_->SetAnchoredPosition({0, 250});
  test_.Step();  // the scroll rect reports the move in its late update
  EXPECT_EQ(ShownIndexes(), (std::vector<int32_t>{6, 7, 8, 9}));
  EXPECT_EQ(grid_->m_CellInfos[9].obj->GetName(), "9");
  EXPECT_EQ(content_->childCount(), made) << "cell 9 reused a hidden cell";
  // One pass in index order shows cells 0 to 5 before it hides cell 9: one cell more, once.
  std::vector<int32_t> counts;
  // At 250 six cells are hidden and cell 9 has taken one, which leaves five for the six needed on
  // the way back, hence one extra. From then on six are waiting, so further trips must create
  // nothing.
  for (int32_t trip = 0; trip < 3; ++trip) {
    content_->SetAnchoredPosition({0, 0});
    test_.Step();
    EXPECT_EQ(ShownIndexes(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    content_->SetAnchoredPosition({0, 250});
    test_.Step();
    counts.push_back(content_->childCount());
  }
  EXPECT_EQ(counts, (std::vector<int32_t>{made + 1, made + 1, made + 1}));
}

TEST_F(CircularScrollView, ANewListTakesItsCellsFromTheOldOne) {
  ShowVertical(30);
  test_.Step();
  // Four lines are in view here, cells 9 to 20. Those twelve objects are more than the nine the
  // new list needs, so the child count must not grow.
  content_->SetAnchoredPosition({0, 400});
  test_.Step();
  const int32_t made = content_->childCount();
  grid_->ShowList(20);
  EXPECT_EQ(content_->anchoredPosition().y, 0) << "another count starts at the top";
  EXPECT_EQ(ShownIndexes(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(content_->childCount(), made);
  int32_t active = 0;
  // activeSelf adds 0 or 1, so any child beyond the nine shown must be inactive.
  for (int32_t i = 0; i < content_->childCount(); ++i) active += content_->GetChild(i)->sceneObject()->activeSelf();
  EXPECT_EQ(active, 9);
}

// In a horizontal view m_Row counts the cells in a column. Index 3 is column 1, row 1, with a step
// of 100 + 7 on both axes; the 50 in m_VerSpacing must have no effect. Five cells make 3 columns,
// so the width is 3 * 107 + 3 = 324.
TEST_F(CircularScrollView, HorizontalViewsUseTheirOwnSpacingOnBothAxes) {
  grid_->m_Direction = UICircularScrollView::e_Direction::Horizontal;
  grid_->m_Row = 2;
  grid_->m_HorSpacing = 7;
  grid_->m_VerSpacing = 50;
  grid_->leftPad = 3;
  grid_->Init([](Ref<SceneObject>, int32_t) {}, 5);
  EXPECT_EQ(grid_->m_CellInfos[3].pos, Vector3(3 + 107, -107, 0));
  EXPECT_FLOAT_EQ(grid_->m_ContentWidth, 3 * 107 + 3);
  EXPECT_TRUE(scroll_->horizontal);
  EXPECT_FALSE(scroll_->vertical);
  EXPECT_EQ(RectOf(grid_->m_CellSceneObject)->anchorMin(), Vector2(0, 1));
}

TEST_F(CircularScrollView, UpdatesFillShownCellsWithTheirOwnIndex) {
  ShowVertical(10);
  fills_.clear();
  // A changed name shows that the index passed to the callback comes from the cell's place in the
  // list and is not parsed from its name.
  grid_->m_CellInfos[2].obj->SetName("renamed");
  // UpdateCell counts from 1, so 3 addresses m_CellInfos[2] and 10 addresses the last cell.
  grid_->UpdateCell(3);
  grid_->UpdateCell(10);  // no object: below the view
  grid_->UpdateCell(11);  // past the list
  EXPECT_EQ(fills_, (std::vector<Fill>{{"renamed", 3}}));
  fills_.clear();
  grid_->UpdateList();
  EXPECT_EQ(fills_.size(), 9u);
}

struct PageCase {
  const char* name;
  int32_t itemNum, row, pageNum, index;
  // The expected scrollbar value: 1 is the start of the list and 0 its end.
  float verticalBar;
};

class CircularScrollViewPages : public CircularScrollView, public ::testing::WithParamInterface<PageCase> {};

TEST_P(CircularScrollViewPages, SetToPageIndexMovesTheScrollBar) {
  const PageCase c = GetParam();
  auto bar = SceneObject::Create("Bar")->AddComponent<engine::Scrollbar>();
  scroll_->SetVerticalScrollbar(bar);
  ShowVertical(c.itemNum);
  // Set after ShowVertical, which writes its own row count of 3 and would overwrite the case's
  // value.
  grid_->m_Row = c.row;
  grid_->pageNum = c.pageNum;
  grid_->SetToPageIndex(c.index);
  EXPECT_FALSE(std::isnan(bar->value()));
  EXPECT_FLOAT_EQ(bar->value(), c.verticalBar);
}

INSTANTIATE_TEST_SUITE_P(Cases, CircularScrollViewPages,
                         ::testing::Values(PageCase{"Row15Of30", 30, 3, 6, 15, 0.375f},
                                           // One page holds every cell: 0 / 0 reads as the start.
                                           PageCase{"OnePage", 1, 1, 1, 0, 1}, PageCase{"PastTheEnd", 30, 3, 6, 99, 0},
                                           PageCase{"BeforeTheStart", 30, 3, 6, -4, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CircularScrollView, AViewWithoutATemplateHidesItselfAndStaysEmpty) {
  // Immediate, because Init follows in the same frame and must already find the content without a
  // first child.
  engine::Object::DestroyImmediate(content_->GetChild(0)->sceneObject());
  ShowVertical(10);
  EXPECT_FALSE(grid_->m_isInited);
  EXPECT_FALSE(view_->activeSelf());
  EXPECT_TRUE(grid_->m_CellInfos.empty());
  // Calls on a view that failed to initialise must do nothing: there are no cell infos to index
  // and the callback is not to run.
  grid_->SetToPageIndex(3);
  grid_->UpdateList();
  EXPECT_TRUE(fills_.empty());
}

}  // namespace
