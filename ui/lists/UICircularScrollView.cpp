/*
 * Shows a long list or grid with a few recycled cells. Init finds the scroll rect, content and
 * cell template and must succeed before ShowList, which sizes the content, gives every item a
 * fixed position in m_CellInfos and puts cells on those in view. From then on ScrollRectListener
 * compares each position with the content's offset, returning cells to the pool as they leave and
 * filling others as they enter. An item's obj is set only while it holds a cell, and the owner's
 * callback fills that cell by a one-based index.
 */
#include "ui/lists/UICircularScrollView.h"

#include <cmath>

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace BrimelFrame {

using engine::Mathf;
using engine::Ref;
using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

namespace {

Ref<RectTransform> RectOf(const Ref<SceneObject>& object) {
  return object ? object->transform().Cast<RectTransform>() : Ref<RectTransform>();
}

}  // namespace

// Once the view is initialised, a further call keeps the earlier callback and only shows the new
// count; the overload taking a click callback replaces it.
void UICircularScrollView::Init(CellCallback callBack, int32_t m_itemNum) {
  if (!m_isInited) Init(std::move(callBack), nullptr);
  // A view whose init found no template stays empty.
  if (!m_isInited) return;
  // Anchoring both corners to one point keeps the cell's size independent of the content's. It is
  // done before ShowList so that clones made there inherit it.
  if (auto cell = RectOf(m_CellSceneObject)) {
    cell->SetAnchorMin({0, 1});
    cell->SetAnchorMax({0, 1});
  }
  ShowList(m_itemNum);
}

void UICircularScrollView::Init(CellCallback callBack, CellCallback onClickCallBack,
                                ButtonCallback onButtonClickCallBack) {
  if (onButtonClickCallBack) m_FuncOnButtonClickCallBack = std::move(onButtonClickCallBack);
  Init(std::move(callBack), std::move(onClickCallBack));
}

// The fill callback is replaced on each call, the click callback only by a non-null one. The setup
// below runs until it succeeds once, so a call after a failure tries again.
void UICircularScrollView::Init(CellCallback callBack, CellCallback onClickCallBack) {
  m_FuncCallBackFunc = std::move(callBack);
  if (onClickCallBack) m_FuncOnClickCallBack = std::move(onClickCallBack);
  if (m_isInited) return;

  m_ScrollRect = sceneObject()->GetComponent<engine::ScrollRect>();
  m_ContentRectTrans = m_ScrollRect ? m_ScrollRect->content : Ref<RectTransform>();
  m_Content = m_ContentRectTrans ? m_ContentRectTrans->sceneObject() : Ref<SceneObject>();
  if (!m_CellSceneObject && m_ContentRectTrans && m_ContentRectTrans->childCount() > 0) {
    m_CellSceneObject = m_ContentRectTrans->GetChild(0)->sceneObject();
  }
  auto cell = RectOf(m_CellSceneObject);
  if (!m_ContentRectTrans || !cell) {
    engine::Log::Error("UICircularScrollView: no content or cell template; the view is hidden", this);
    sceneObject()->SetActive(false);
    return;
  }

  // A zero itemSize means the template's own size; otherwise the template is resized to match.
  // Layout and visibility use itemSize alone, so the two must agree.
  if (itemSize == Vector2::Zero()) {
    itemSize = cell->rect().Size();
  } else {
    cell->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, itemSize.x);
    cell->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, itemSize.y);
  }
  // The template is itself the first pooled cell, so it is hidden now and may later serve as a
  // live item.
  SetPoolsObj(m_CellSceneObject);
  cell->SetPivot({0, 1});
  NormaliseAnchors(cell);
  cell->SetAnchoredPosition(Vector2::Zero());

  rectTrans = transform().Cast<RectTransform>();
  UpdateSize();
  const Vector2 contentSize = m_ContentRectTrans->rect().Size();
  m_ContentWidth = contentSize.x;
  m_ContentHeight = contentSize.y;
  // With a top-left pivot, local (0, 0) is the content's top-left corner, which the item positions
  // and IsOutOfRange count from.
  m_ContentRectTrans->SetPivot({0, 1});
  NormaliseAnchors(m_ContentRectTrans);

  m_ScrollRect->horizontal = !vertical();
  m_ScrollRect->vertical = vertical();
  // Drops listeners added at run time by others too, so they have to subscribe after Init.
  m_ScrollRect->onValueChanged.RemoveAllListeners();
  m_ScrollRect->onValueChanged.AddListener(
      support::lang::Delegate<void(Vector2)>::Bind(this, &UICircularScrollView::ScrollRectListener));
  m_isInited = true;
}

// Pins the rect to the top edge (vertical) or left edge (horizontal), so its length can change
// without moving its start. A rect fixed to the top-left corner or already stretched along that
// edge is left alone; one anchored at the centre becomes stretched.
void UICircularScrollView::NormaliseAnchors(const Ref<RectTransform>& rect) const {
  const Vector2 min = rect->anchorMin();
  const Vector2 max = rect->anchorMax();
  const Vector2 topLeft{0, 1};
  if (vertical()) {
    if (min == topLeft && (max == topLeft || max == Vector2{1, 1})) return;
    rect->SetAnchorMin(topLeft);
    rect->SetAnchorMax({1, 1});
  } else {
    if (max == topLeft && (min == topLeft || min == Vector2{0, 0})) return;
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax(topLeft);
  }
}

void UICircularScrollView::ShowList(const std::string&) {}

void UICircularScrollView::ShowList(int32_t count) {
  if (!m_isInited) {
    engine::Log::Error("UICircularScrollView: ShowList before a successful Init", this);
    return;
  }
  itemNum = count;
  m_MinIndex = -1;
  m_MaxIndex = -1;
  m_IsClearList = true;
  // The cells sit at local z 0 on a content without a z offset.
  const Vector3 contentPlace = m_ContentRectTrans->anchoredPosition3D();
  m_ContentRectTrans->SetAnchoredPosition3D({contentPlace.x, contentPlace.y, 0});

  const float cellWidth = itemSize.x;
  const float cellHeight = itemSize.y;
  const int32_t rows = Mathf::Max(m_Row, 1);
  // A partly filled line still needs full room: 10 items in rows of 3 make 4 lines.
  const int32_t lines = Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(rows));
  Vector2 position = m_ContentRectTrans->anchoredPosition();
  if (vertical()) {
    m_ContentHeight = (m_VerSpacing + cellHeight) * static_cast<float>(lines) + topPad;
    m_ContentRectTrans->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                                  Mathf::Max(m_ContentHeight, m_PlaneHeight));
    // A new count scrolls back to the start; showing the same count again keeps the place.
    if (count != m_MaxCount) position.y = 0;
  } else {
    m_ContentWidth = (m_HorSpacing + cellWidth) * static_cast<float>(lines) + leftPad;
    m_ContentRectTrans->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                                  Mathf::Max(m_ContentWidth, m_PlaneWidth));
    if (count != m_MaxCount) position.x = 0;
  }
  // Has to precede the loop below, since IsOutOfRange reads the content's position.
  m_ContentRectTrans->SetAnchoredPosition(position);

  // Not m_isInited: this flag, differing only in case, says an earlier ShowList has run. Its cells
  // must be pooled before the infos are overwritten, or they would stay on screen with nothing
  // tracking them.
  if (m_IsInited) {
    for (CellInfo& info : m_CellInfos) {
      if (info.obj) SetPoolsObj(info.obj);
      info.obj = {};
    }
  }
  m_CellInfos.assign(static_cast<size_t>(Mathf::Max(count, 0)), CellInfo{});
  for (int32_t i = 0; i < count; ++i) {
    CellInfo& info = m_CellInfos[static_cast<size_t>(i)];
    info.index = i;
    const float line = static_cast<float>(i / rows);
    const float place = static_cast<float>(i % rows);
    if (vertical()) {
      info.pos = {leftPad + (cellWidth + m_VerSpacing) * place, -(topPad + (cellHeight + m_VerSpacing) * line), 0};
    } else {
      info.pos = {leftPad + (cellWidth + m_HorSpacing) * line, -(topPad + (cellHeight + m_HorSpacing) * place), 0};
    }
    if (IsOutOfRange(Coordinate(info))) continue;
    if (m_MinIndex == -1) m_MinIndex = i;
    m_MaxIndex = i;
    ShowCell(info);
  }
  m_MaxCount = count;
  m_IsInited = true;
}

// A cell is out once it is wholly past an edge; touching the edge still counts as in. With height
// 100, a cell at -220 stays while the content's y is 300 (sum 80) and goes at 330 (sum 110).
bool UICircularScrollView::IsOutOfRange(float coordinate) const {
  const Vector2 content = m_ContentRectTrans->anchoredPosition();
  if (vertical()) return coordinate + content.y > itemSize.y || coordinate + content.y < -m_PlaneHeight;
  return coordinate + content.x < -itemSize.x || coordinate + content.x > m_PlaneWidth;
}

void UICircularScrollView::ShowCell(CellInfo& info) {
  Ref<SceneObject> cell = GetPoolsObj();
  if (!cell) return;
  cell->transform()->SetLocalPosition(info.pos);
  cell->SetName(std::to_string(info.index));
  // Set before Fill, which hands info.obj to the callback. If no cell could be had, obj stays
  // empty and the next scroll event tries again.
  info.obj = cell;
  Fill(info);
}

void UICircularScrollView::Fill(const CellInfo& info) {
  if (m_FuncCallBackFunc) m_FuncCallBackFunc(info.obj, info.index + 1);
}

// Walks all items in index order. Scrolling forward, leaving cells are pooled before entering
// items ask for one; scrolling back, the entering items come first, so extra clones may be made
// and then kept.
void UICircularScrollView::ScrollRectListener(Vector2) {
  if (!m_isInited) return;
  for (CellInfo& info : m_CellInfos) {
    const bool outside = IsOutOfRange(Coordinate(info));
    if (outside && info.obj) {
      SetPoolsObj(info.obj);
      info.obj = {};
    } else if (!outside && !info.obj) {
      ShowCell(info);
    }
  }
}

Ref<SceneObject> UICircularScrollView::GetPoolsObj() {
  Ref<SceneObject> cell;
  while (!poolsObj.empty() && !cell) {
    cell = poolsObj.top();
    poolsObj.pop();
  }
  // The template may be a live, filled cell by now, and pooled cells keep their old contents, so
  // the callback must set everything a cell shows.
  if (!cell && m_CellSceneObject) cell = engine::Instantiate(m_CellSceneObject);
  if (!cell) return {};
  if (m_ContentRectTrans) cell->transform()->SetParent(m_ContentRectTrans, true);
  cell->transform()->SetLocalScale(Vector3::One());
  const Vector3 local = cell->transform()->localPosition();
  cell->transform()->SetLocalPosition({local.x, local.y, 0});
  cell->SetActive(true);
  return cell;
}

// Does not check for duplicates: the caller must clear its own reference, or one cell could end up
// serving two items.
void UICircularScrollView::SetPoolsObj(const Ref<SceneObject>& cell) {
  if (!cell) return;
  poolsObj.push(cell);
  cell->SetActive(false);
}

void UICircularScrollView::UpdateList() {
  if (!m_isInited) return;
  for (const CellInfo& info : m_CellInfos) {
    if (info.obj && !IsOutOfRange(Coordinate(info))) Fill(info);
  }
}

// Takes the same one-based index the callback receives. An item out of view is skipped, as it is
// filled anyway when it scrolls in.
void UICircularScrollView::UpdateCell(int32_t index) {
  if (!m_isInited || index < 1 || index > static_cast<int32_t>(m_CellInfos.size())) return;
  const CellInfo& info = m_CellInfos[static_cast<size_t>(index - 1)];
  if (info.obj && !IsOutOfRange(Coordinate(info))) Fill(info);
}

void UICircularScrollView::SetToPageIndex(int32_t index) {
  if (!m_ScrollRect) {
    engine::Log::Error("UICircularScrollView: SetToPageIndex before a successful Init", this);
    return;
  }
  index = index < 0 ? 0 : (index > itemNum ? itemNum : index);
  const int32_t rows = Mathf::Max(m_Row, 1);
  // Counts the lines that can be scrolled past. With 20 items, 5 a page and one per line, that is
  // 15, so the zero-based index 6 gives 0.4.
  const float denominator = static_cast<float>(itemNum / rows) - static_cast<float>(pageNum / rows);
  // All cells on one page: there is nowhere to scroll, and 0/0 would put NaN into the scroll bar.
  const float value = denominator > 0 ? Mathf::Clamp01(static_cast<float>(index / rows) / denominator) : 0;
  const Ref<engine::Scrollbar>& bar =
      vertical() ? m_ScrollRect->verticalScrollbar() : m_ScrollRect->horizontalScrollbar();
  if (!bar) {
    engine::Log::Error("UICircularScrollView: the scroll rect has no scroll bar to set", this);
    return;
  }
  // A vertical bar reads 1 at the top, so 0.4 of the way down is set as 0.6.
  bar->SetValue(vertical() ? 1 - value : value);
}

// Only records the size. Cells adapt at the next scroll event or ShowList, so call it before
// ShowList after a resize.
void UICircularScrollView::UpdateSize() {
  if (!rectTrans) rectTrans = transform().Cast<RectTransform>();
  if (!rectTrans) return;
  const Vector2 size = rectTrans->rect().Size();
  m_PlaneWidth = size.x;
  m_PlaneHeight = size.y;
}

// Lets go of whatever the two callbacks captured. Cells still recycle on scrolling afterwards, but
// Fill leaves them as they are.
void UICircularScrollView::DisposeAll() {
  m_FuncCallBackFunc = nullptr;
  m_FuncOnClickCallBack = nullptr;
}

void UICircularScrollView::OnDestroy() { DisposeAll(); }

void UICircularScrollView::OnClickCell(Ref<SceneObject>) {}
void UICircularScrollView::OnBeginDrag(engine::PointerEventData&) {}
void UICircularScrollView::OnDrag(engine::PointerEventData&) {}
void UICircularScrollView::OnEndDrag(engine::PointerEventData&) {}

}  // namespace BrimelFrame
