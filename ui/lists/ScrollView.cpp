/*
 * Shows a long list with few item objects by giving them only to the indexes whose rectangles
 * overlap the view. A data update marks rectangles dirty and rescans the list; scrolling
 * afterwards only tests the indexes at the edges of the visible range, hiding and showing until
 * nothing changes. Rectangles are computed on demand, each from the one before, and this also sets
 * the content size. The first update builds the pool and measures the view, so scrolling is
 * ignored before it.
 */
#include "ui/lists/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "runtime/tween/TransformTweens.h"

namespace BrimelFrame {

using engine::Rect;
using engine::RectTransform;
using engine::Ref;
using engine::Vector2;
using CT = ScrollView::CriticalItemType;

namespace {

constexpr float kScrollToSeconds = 0.5f;
// Bits that gather in willUpdateData until an update runs; the second asks for the rectangles of
// existing items to be computed again.
constexpr int32_t kDataChanged = 1;
constexpr int32_t kRecomputeRects = 2;

// Rects that only share an edge do not overlap.
bool Overlaps(const Rect& a, const Rect& b) {
  return a.XMin() < b.XMax() && a.XMax() > b.XMin() && a.YMin() < b.YMax() && a.YMax() > b.YMin();
}

}  // namespace

void ScrollView::SetItemGetAndRecycleFunc(ItemGetFunc getFunc, ItemRecycleFunc recycleFunc) {
  // The pair is taken together or not at all, since an item must go back to the source it came
  // from.
  if (!getFunc || !recycleFunc) return;
  itemGetFunc = std::move(getFunc);
  itemRecycleFunc = std::move(recycleFunc);
}

void ScrollView::UpdateData(bool immediately) { Refresh(kDataChanged | kRecomputeRects, immediately); }

void ScrollView::UpdateDataIncrementally(bool immediately) { Refresh(kDataChanged, immediately); }

void ScrollView::Refresh(int32_t bits, bool immediately) {
  if (!content) {
    engine::Log::Error("ScrollView: the list has no content", this);
    return;
  }
  if (!initialized) InitScrollView();
  // Whether a deferred update waits must be read before the new bits go in.
  const bool pending = willUpdateData != 0;
  willUpdateData |= bits;
  // An immediate update clears the bits, so a routine already waiting finds nothing left to do.
  if (immediately) {
    InternalUpdateData();
  } else if (!pending) {
    StartRoutine(DelayedUpdate());
  }
}

engine::Routine ScrollView::DelayedUpdate() {
  // Calls made before the routine resumes share this one update.
  co_yield nullptr;
  if (willUpdateData != 0) InternalUpdateData();
}

void ScrollView::InitScrollView() {
  initialized = true;
  vertical = scrollsVertically();
  horizontal = !vertical;
  // A pivot at the top left puts the content's origin there: x grows to the right and item y
  // values run negative downwards.
  content->SetPivot({0, 1});
  poolRoot_ = engine::SceneObject::CreateUI("POOL");
  poolRoot_->transform()->SetParent(transform(), false);
  // Items parked under this inactive root are hidden without being switched off themselves.
  poolRoot_->SetActive(false);
  auto reset = [this](const Ref<RectTransform>& item) {
    if (item && poolRoot_) item->SetParent(poolRoot_->transform(), false);
  };
  itemPool = std::make_unique<SimpleObjPool<RectTransform>>(poolSize, reset, [this] { return MakeItem(); });
  UpdateRefRect();
}

Ref<RectTransform> ScrollView::MakeItem() {
  if (!itemTemplate || !poolRoot_) {
    engine::Log::Error("ScrollView: no item template to copy", this);
    return {};
  }
  Ref<engine::SceneObject> copy = engine::Instantiate(itemTemplate->sceneObject(), poolRoot_->transform());
  auto item = copy ? copy->transform().Cast<RectTransform>() : Ref<RectTransform>();
  if (!item) return {};
  // Anchored to the parent's top left with the pivot at the item's own lower left, so the x and y
  // of its rectangle serve directly as its position.
  item->SetAnchorMin({0, 1});
  item->SetAnchorMax({0, 1});
  item->SetPivot({0, 0});
  // Nothing shows yet, because the parent is the inactive pool root; the item appears when it
  // moves under the content.
  copy->SetActive(true);
  return item;
}

void ScrollView::UpdateRefRect() {
  const Ref<RectTransform> view = viewRect();
  if (!view) return;
  const auto corners = view->GetWorldCorners();
  const engine::Vector3 lowerLeft = content->InverseTransformPoint(corners[0]);
  const engine::Vector3 upperRight = content->InverseTransformPoint(corners[2]);
  const Vector2 at = content->anchoredPosition();
  // Adding the anchored position removes the current scroll from the stored rectangle. Scrolled by
  // 100 in a view 300 high, the view spans -400 to -100 in the content and is stored as -300 to 0.
  refRect = Rect::MinMaxRect(lowerLeft.x + at.x, lowerLeft.y + at.y, upperRight.x + at.x, upperRight.y + at.y);
}

void ScrollView::InternalUpdateData() {
  int32_t count = itemCountFunc ? itemCountFunc() : 0;
  if (count < 0) count = 0;
  const bool recompute = (willUpdateData & kRecomputeRects) != 0;
  const int32_t old = m_dataCount;
  if (count == old) {
    if (recompute) {
      for (auto& entry : managedItems) entry.rectDirty = true;
    }
  } else if (count > old) {
    if (recompute) {
      for (auto& entry : managedItems) entry.rectDirty = true;
    }
    // The list of entries grows but never shrinks here, so m_dataCount, not its size, tells how
    // many are valid.
    if (static_cast<int32_t>(managedItems.size()) < count) managedItems.resize(static_cast<size_t>(count));
    for (int32_t i = old; i < count; ++i) managedItems[static_cast<size_t>(i)].rectDirty = true;
  } else {
    for (int32_t i = count; i < old && i < static_cast<int32_t>(managedItems.size()); ++i) {
      ScrollItemWithRect& entry = managedItems[static_cast<size_t>(i)];
      entry.rectDirty = true;
      if (entry.item) {
        RecycleOldItem(entry.item);
        managedItems[static_cast<size_t>(i)].item = {};
      }
    }
    if (recompute) {
      for (int32_t i = 0; i < count; ++i) managedItems[static_cast<size_t>(i)].rectDirty = true;
    }
    // The content size is set only while a dirty rectangle is computed. Marking the last remaining
    // entry forces that, so the content shrinks with the data.
    if (count > 0) managedItems[static_cast<size_t>(count - 1)].rectDirty = true;
  }
  m_dataCount = count;
  ResetCriticalItems();
  willUpdateData = 0;
}

Vector2 ScrollView::ItemSize(int32_t index) const {
  if (index >= 0 && index < m_dataCount && itemSizeFunc) return itemSizeFunc(index);
  return defaultItemSize;
}

// The cursor is the top left corner of the next item. In a view 300 wide, items of 100 by 50 laid
// out in rows take x to 100, 200 and 300, where it wraps to 0 and y drops to -50.
Vector2 ScrollView::Advance(Vector2 cursor, Vector2 size) const {
  switch (m_layoutType) {
    case ItemLayoutType::Vertical:
      cursor.y -= size.y;
      break;
    case ItemLayoutType::Horizontal:
      cursor.x += size.x;
      break;
    case ItemLayoutType::VerticalThenHorizontal:
      cursor.y -= size.y;
      if (cursor.y <= -refRect.height) {
        cursor.y = 0;
        cursor.x += size.x;
      }
      break;
    case ItemLayoutType::HorizontalThenVertical:
      cursor.x += size.x;
      if (cursor.x >= refRect.width) {
        cursor.x = 0;
        cursor.y -= size.y;
      }
      break;
  }
  return cursor;
}

void ScrollView::EnsureItemRect(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(managedItems.size())) return;
  if (!managedItems[static_cast<size_t>(index)].rectDirty) return;
  ScrollItemWithRect& first = managedItems[0];
  if (first.rectDirty) {
    const Vector2 size = ItemSize(0);
    first.rect = Rect(0, -size.y, size.x, size.y);
    first.rectDirty = false;
  }
  // The walk back always ends, because entry 0 was made clean just above.
  int32_t clean = index;
  while (managedItems[static_cast<size_t>(clean)].rectDirty) --clean;
  const Rect& from = managedItems[static_cast<size_t>(clean)].rect;
  // A rectangle's y is its bottom edge, so the cursor restarts from the top, YMax.
  Vector2 cursor = Advance({from.x, from.YMax()}, from.Size());
  Vector2 last = from.Size();
  for (int32_t i = clean + 1; i <= index; ++i) {
    last = ItemSize(i);
    ScrollItemWithRect& entry = managedItems[static_cast<size_t>(i)];
    entry.rect = Rect(cursor.x, cursor.y - last.y, last.x, last.y);
    entry.rectDirty = false;
    cursor = Advance(cursor, last);
  }

  Vector2 size{std::fabs(cursor.x), std::fabs(cursor.y)};
  if (m_layoutType == ItemLayoutType::HorizontalThenVertical) {
    size.x = refRect.width;
    // A cursor away from 0 means a row begun but not full, whose height is still missing. Four
    // items of 100 by 50 in a width of 300 leave it at (100, -50), so the height is 50 + 50.
    if (cursor.x != 0) size.y += last.y;
  } else if (m_layoutType == ItemLayoutType::VerticalThenHorizontal) {
    size.y = refRect.height;
    if (cursor.y != 0) size.x += last.x;
  }
  content->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
  content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}

Rect ScrollView::GetItemLocalRect(int32_t index) {
  if (index < 0 || index >= m_dataCount) return Rect::Zero();
  EnsureItemRect(index);
  return managedItems[static_cast<size_t>(index)].rect;
}

bool ScrollView::ShouldItemSeenAtIndex(int32_t index) {
  if (index < 0 || index >= m_dataCount) return false;
  EnsureItemRect(index);
  // Subtracting the scroll brings the stored view back into content coordinates, where the item
  // rectangles are.
  const Vector2 at = content->anchoredPosition();
  const Rect view(refRect.x - at.x, refRect.y - at.y, refRect.width, refRect.height);
  return Overlaps(view, managedItems[static_cast<size_t>(index)].rect);
}

int32_t ScrollView::ClampIndex(int32_t index) const { return engine::Mathf::Clamp(index, 0, m_dataCount - 1); }

// Scans the whole list, so the cost grows with the item count; small moves go through
// UpdateCriticalItems instead. Visible items are configured again even when they already exist,
// which is how new data reaches them.
void ScrollView::ResetCriticalItems() {
  int32_t first = -1;
  int32_t last = -1;
  for (int32_t i = 0; i < m_dataCount; ++i) {
    const bool seen = ShouldItemSeenAtIndex(i);
    Ref<RectTransform> item = managedItems[static_cast<size_t>(i)].item;
    if (seen) {
      if (first == -1) first = i;
      last = i;
      if (!item) {
        item = GetNewItem(i);
        managedItems[static_cast<size_t>(i)].item = item;
      }
      if (item) ConfigureItem(i, item);
    } else if (item) {
      managedItems[static_cast<size_t>(i)].item = {};
      RecycleOldItem(item);
    }
  }
  // The hide indexes are the ends of the visible range and the show indexes their outer
  // neighbours: with 10 items and 3 to 6 visible they are 3, 6, 2 and 7.
  criticalItemIndex[CT::UpToHide] = first;
  criticalItemIndex[CT::DownToHide] = last;
  criticalItemIndex[CT::UpToShow] = first - 1 > 0 ? first - 1 : 0;
  criticalItemIndex[CT::DownToShow] = last + 1 < m_dataCount - 1 ? last + 1 : m_dataCount - 1;
  followedPosition_ = content->anchoredPosition();
}

void ScrollView::FollowContentMove() {
  const Vector2 at = content->anchoredPosition();
  if (at == followedPosition_) return;
  const Vector2 moved = at - followedPosition_;
  // After a jump longer than the view the visible range may share nothing with the old one, so the
  // edge indexes are no use and the list is rescanned.
  if (std::fabs(moved.x) > refRect.width || std::fabs(moved.y) > refRect.height) {
    ResetCriticalItems();
    return;
  }
  UpdateCriticalItems();
  followedPosition_ = at;
}

void ScrollView::UpdateCriticalItems() {
  // Item callbacks run inside the loop and may scroll the list, which would lead back here.
  if (updatingCriticalItems_) return;
  // Hiding is tried before showing, so an item just released can be used again at the other end.
  updatingCriticalItems_ = true;
  // Each change hides an item that is out of view or shows one that is in it: it ends.
  while (CheckAndHideItem(CT::UpToHide) || CheckAndHideItem(CT::DownToHide) || CheckAndShowItem(CT::UpToShow) ||
         CheckAndShowItem(CT::DownToShow)) {
  }
  updatingCriticalItems_ = false;
}

bool ScrollView::CheckAndHideItem(int32_t criticalType) {
  const int32_t index = criticalItemIndex[static_cast<size_t>(criticalType)];
  if (index < 0 || index >= m_dataCount) return false;
  Ref<RectTransform> item = managedItems[static_cast<size_t>(index)].item;
  if (!item || ShouldItemSeenAtIndex(index)) return false;
  managedItems[static_cast<size_t>(index)].item = {};
  RecycleOldItem(item);
  if (criticalType == CT::UpToHide) {
    // A hidden index becomes the next one to show on the same side. If 3 leaves at the top,
    // UpToShow goes from 2 to 3 and UpToHide to 4.
    criticalItemIndex[CT::UpToShow] = std::max(index, criticalItemIndex[CT::UpToShow]);
    criticalItemIndex[CT::UpToHide] = ClampIndex(index + 1);
  } else {
    criticalItemIndex[CT::DownToShow] = std::min(index, criticalItemIndex[CT::DownToShow]);
    criticalItemIndex[CT::DownToHide] = ClampIndex(index - 1);
  }
  return true;
}

bool ScrollView::CheckAndShowItem(int32_t criticalType) {
  const int32_t index = criticalItemIndex[static_cast<size_t>(criticalType)];
  if (index < 0 || index >= m_dataCount) return false;
  if (managedItems[static_cast<size_t>(index)].item || !ShouldItemSeenAtIndex(index)) return false;
  Ref<RectTransform> item = GetNewItem(index);
  // Returning false when no item can be had ends the loop, which would otherwise retry forever.
  if (!item) return false;
  managedItems[static_cast<size_t>(index)].item = item;
  ConfigureItem(index, item);
  if (criticalType == CT::UpToShow) {
    // The mirror of hiding: if 2 appears at the top, UpToHide goes from 3 to 2 and UpToShow to 1.
    criticalItemIndex[CT::UpToHide] = std::min(index, criticalItemIndex[CT::UpToHide]);
    criticalItemIndex[CT::UpToShow] = ClampIndex(index - 1);
  } else {
    criticalItemIndex[CT::DownToHide] = std::max(index, criticalItemIndex[CT::DownToHide]);
    criticalItemIndex[CT::DownToShow] = ClampIndex(index + 1);
  }
  return true;
}

Ref<RectTransform> ScrollView::GetNewItem(int32_t index) {
  // RecycleOldItem makes the same test, so both directions use either the callbacks or the pool.
  Ref<RectTransform> item = itemGetFunc && itemRecycleFunc ? itemGetFunc(index) : itemPool->Get();
  if (item) item->SetParent(content, false);
  return item;
}

void ScrollView::RecycleOldItem(const Ref<RectTransform>& item) {
  if (itemGetFunc && itemRecycleFunc) {
    itemRecycleFunc(item);
    return;
  }
  // A full pool drops the item it is given; the list made it, so the list destroys it.
  const bool dropped = itemPool->restInPool() >= itemPool->maxSize();
  itemPool->Recycle(item);
  if (dropped && item) engine::Object::Destroy(item->sceneObject());
}

void ScrollView::ConfigureItem(int32_t index, const Ref<RectTransform>& item) {
  EnsureItemRect(index);
  const Rect rect = managedItems[static_cast<size_t>(index)].rect;
  // Assumes a lower left pivot. MakeItem sets it; items from itemGetFunc are not adjusted here and
  // must bring it themselves.
  item->SetLocalPosition({rect.x, rect.y, 0});
  item->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rect.width);
  item->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rect.height);
  // Called last, so the callback sees the item already placed and sized.
  if (updateFunc) updateFunc(index, item);
}

void ScrollView::InternalScrollTo(int32_t index) {
  if (!initialized || m_dataCount <= 0) return;
  index = ClampIndex(index);
  EnsureItemRect(index);
  const Rect rect = managedItems[static_cast<size_t>(index)].rect;
  const Rect size = content->rect();
  // A content that fits in the view has nowhere to scroll: the start, not a division by zero.
  if (scrollsVertically()) {
    const float span = size.height - refRect.height;
    // Item tops are negative and 1 is the start. With content 1000 high, a view of 300 and a top
    // at -350, this gives -350 / 700 + 1 = 0.5.
    SetNormalizedPosition(span > 0 ? rect.YMax() / span + 1 : 1.0f, 1);
  } else {
    const float span = size.width - refRect.width;
    SetNormalizedPosition(span > 0 ? rect.x / span : 0.0f, 0);
  }
}

void ScrollView::ScrollTo(int32_t fromindex, int32_t targetindex, int32_t maxAmMove) {
  fromindex = std::max(fromindex, 0);
  targetindex = std::max(targetindex, 0);
  if (targetindex > fromindex && content) {
    // A forward scroll slides by default item widths, at most maxAmMove of them: from 2 to 8 with
    // a limit of 3 and a width of 100 moves the content by -300. Other targets are jumped to.
    const int32_t steps = std::min(targetindex - fromindex, maxAmMove);
    const float to = content->localPosition().x - defaultItemSize.x * static_cast<float>(steps);
    runtime::tween::LocalMoveX(content, to, kScrollToSeconds);
    return;
  }
  InternalScrollTo(targetindex);
}

void ScrollView::SetContentAnchoredPosition(Vector2 position) {
  engine::ScrollRect::SetContentAnchoredPosition(position);
  if (initialized) FollowContentMove();
}

void ScrollView::SetNormalizedPosition(float value, int32_t axis) {
  engine::ScrollRect::SetNormalizedPosition(value, axis);
  // A normalised position can land anywhere in the list, so the visible range is found afresh.
  if (initialized) ResetCriticalItems();
}

void ScrollView::LateUpdate() {
  // Catches content moves that did not come through the overrides above, such as the tween in
  // ScrollTo; it returns at once when nothing moved.
  if (initialized) FollowContentMove();
  engine::ScrollRect::LateUpdate();
}

void ScrollView::OnDestroy() {
  // The pool exists only after a first update, so a list never filled has none to purge.
  if (itemPool) itemPool->Purge();
  engine::ScrollRect::OnDestroy();
}

}  // namespace BrimelFrame
