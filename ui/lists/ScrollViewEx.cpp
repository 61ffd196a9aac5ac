/*
 * Runs a short base list over a long one. The owner's callbacks are wrapped so that startOffset_
 * is added to each index the base list asks about, so the window moves by changing startOffset_
 * and then calling UpdateData. Scroll events reach OnValueChanged, which may page the window and
 * correct the content position, while InternalScrollTo places the window around its target before
 * it scrolls. Separately, StartMove records a timed move that Update plays frame by frame until
 * the timer reaches 1.
 */
#include "ui/lists/ScrollViewEx.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

namespace BrimelFrame {

using engine::Mathf;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;
using CT = ScrollView::CriticalItemType;

void ScrollViewEx::SetUpdateFunc(UpdateFunc func) {
  realUpdateFunc = std::move(func);
  // The wrapper reads startOffset_ at call time, so a page jump needs no new registration: at
  // offset 25, window index 3 reaches the owner as 28.
  ScrollView::SetUpdateFunc([this](int32_t index, Ref<engine::RectTransform> item) {
    if (realUpdateFunc) realUpdateFunc(index + startOffset_, item);
  });
}

void ScrollViewEx::SetItemSizeFunc(ItemSizeFunc func) {
  realItemSizeFunc = std::move(func);
  ScrollView::SetItemSizeFunc([this](int32_t index) {
    return realItemSizeFunc ? realItemSizeFunc(index + startOffset_) : defaultItemSize;
  });
}

void ScrollViewEx::SetItemCountFunc(ItemCountFunc func) {
  realItemCountFunc = std::move(func);
  ScrollView::SetItemCountFunc([this] { return std::min(RealCount(), m_pageSize); });
}

int32_t ScrollViewEx::RealCount() const {
  const int32_t count = realItemCountFunc ? realItemCountFunc() : 0;
  return count > 0 ? count : 0;
}

void ScrollViewEx::Awake() {
  ScrollView::Awake();
  onValueChanged.AddListener(support::lang::Delegate<void(Vector2)>::Bind(this, &ScrollViewEx::OnValueChanged));
}

void ScrollViewEx::Update() {
  ScrollView::Update();
  // Each press or release allows one more page jump; while the button stays down, a second one is
  // refused.
  if (engine::Input::GetMouseButtonDown(0) || engine::Input::GetMouseButtonUp(0)) canNextPage = true;
  if (!m_startMove || m_movetimer >= 1) return;
  m_movetimer += engine::Time::deltaTime() / m_moveduring;
  const Vector3 at = Vector3::Lerp(m_movestartpos, m_movetopos, Mathf::Clamp01(m_movetimer));
  SetContentAnchoredPosition({at.x, at.y});
  if (m_movetimer >= 1) UpdateData();
}

void ScrollViewEx::OnValueChanged(Vector2) {
  if (reloadFlag) {
    UpdateData();
    reloadFlag = false;
  }
  if (engine::Input::GetMouseButton(0) && !canNextPage) return;
  if (!initialized) return;
  const Vector2 speed = velocity();
  // Content moving up or left heads for later items. Zero velocity counts as forward horizontally
  // but backward vertically.
  const bool forward = scrollsVertically() ? speed.y > 0 : speed.x <= 0;
  int32_t offset = startOffset_;
  int32_t anchor = 0;
  if (forward) {
    if (criticalItemIndex[CT::DownToShow] < m_pageSize - 1) return;
    offset += m_pageSize / 2;
    anchor = m_pageSize - 2;
  } else {
    if (criticalItemIndex[CT::UpToShow] >= 1) return;
    offset -= m_pageSize / 2;
    anchor = 1;
  }
  canNextPage = false;
  offset = Mathf::Clamp(offset, 0, std::max(RealCount() - m_pageSize, 0));
  if (offset == startOffset_) return;

  reloadFlag = true;
  // Must be read before UpdateData replaces the window. The anchor is the same data item under two
  // indexes: going from offset 0 to 25 with a page of 50, window index 48 becomes 48 + 0 - 25 =
  // 23.
  const Vector3 before = content->TransformPoint(GetItemLocalRect(anchor).Position());
  const int32_t oldOffset = startOffset_;
  startOffset_ = offset;
  UpdateData();
  EnsureItemRect(0);
  EnsureItemRect(m_dataCount - 1);
  const int32_t moved = anchor + oldOffset - offset;
  const Vector3 after = content->TransformPoint(GetItemLocalRect(moved).Position());
  // The content moves back by what the anchor item moved, in its parent's space.
  const Ref<engine::Transform> parent = content->parent();
  const Vector3 shift = parent ? parent->InverseTransformPoint(before) - parent->InverseTransformPoint(after)
                               : before - after;
  content->SetAnchoredPosition(content->anchoredPosition() + Vector2{shift.x, shift.y});
  // The first update ran at the old content position; this one picks the visible items for the
  // shifted one.
  UpdateData();
  SetVelocity(velocity() / 50.0f);
}

void ScrollViewEx::InternalScrollTo(int32_t index) {
  const int32_t real = RealCount();
  if (real <= 0) return;
  index = Mathf::Clamp(index, 0, real - 1);
  const int32_t window = std::min(real, m_pageSize);
  // Centres the window on the target, held inside the data. With 1000 items and a page of 50,
  // index 100 gives offset 75 and window index 25; index 990 gives 950 and 40.
  startOffset_ = Mathf::Clamp(index - m_pageSize / 2, 0, real - window);
  UpdateData();
  ScrollView::InternalScrollTo(index - startOffset_);
}

void ScrollViewEx::StartMove(Vector3 goal, float during) {
  m_movestartpos = content->anchoredPosition3D();
  m_movetopos = goal;
  m_moveduring = during;
  // With no distance to cover, only the last tenth of the time is waited out, and Update still
  // ends with its UpdateData.
  m_movetimer = m_movestartpos == m_movetopos ? 0.9f : 0.0f;
  m_startMove = true;
}

void ScrollViewEx::StartAmMoveToTarget(int32_t targetindex, int32_t nocheckcount, int32_t maxshowcount,
                                       int32_t maxdatacount, float during) {
  if (!content) return;
  if (m_itemwidth == -100 && itemTemplate) m_itemwidth = itemTemplate->rect().width;
  const float width = m_itemwidth;
  const float limit = static_cast<float>(maxdatacount - maxshowcount) * -width;
  // Later items need a more negative x. For 20 items, 5 shown, width 100, the limit is -1500, so
  // target 18 after 2 items is held there instead of -1600.
  const float goal = Mathf::Clamp(static_cast<float>(targetindex - nocheckcount) * -width, limit, 0.0f);
  m_maxXmove = limit;
  const Vector3 at = content->anchoredPosition3D();
  StartMove({goal, at.y, at.z}, during);
}

void ScrollViewEx::StartAmMoveToYTarget(int32_t targetindex, int32_t nocheckcount, int32_t maxshowcount,
                                        int32_t maxdatacount, float during) {
  if (!content) return;
  const float height = defaultItemSize.y;
  const float limit = static_cast<float>(maxdatacount - maxshowcount) * height;
  const float goal = Mathf::Clamp(static_cast<float>(targetindex - nocheckcount) * height, 0.0f, limit);
  m_maxYmove = limit;
  const Vector3 at = content->anchoredPosition3D();
  StartMove({at.x, goal, at.z}, during);
}

}  // namespace BrimelFrame
