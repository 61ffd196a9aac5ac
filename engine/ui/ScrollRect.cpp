/*
 * Moves a content rect inside a view by drag, inertia and scroll bars, and keeps its edges at the
 * view's as the movement type asks. Measure gives view and content as spans in the view's local
 * space, and CalculateOffset turns them into the correction needed; the drag, the late update and
 * the normalized positions all rest on these. Dragging places the content directly, while
 * LateUpdate springs or glides it, tracks its velocity and reports changes. The bars call back
 * through listeners that are hooked up while the scroll rect is enabled.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// Gaps this small count as none, so rounding errors do not set off a correction every frame.
constexpr float kEdgeTolerance = 0.001f;

// How far a drag past the edge moves the content: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
  // The result stays below viewSize however far the drag goes: in a view of 200, an overshoot of
  // 100 gives about 43 and one of 200 about 71. The sign follows the overshoot.
  return (1 - (1 / ((Mathf::Abs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * Mathf::Sign(overStretching);
}

// An address that only serves as an identity: one per scroll rect and axis. Listen and
// StopListening must build it alike, or the listener would not be found for removal.
const void* ListenerKey(const ScrollRect* owner, int32_t axis) {
  return reinterpret_cast<const char*>(owner) + axis;
}

}  // namespace

Ref<RectTransform> ScrollRect::viewRect() const {
  if (viewport) return viewport;
  return transform().Cast<RectTransform>();
}

void ScrollRect::Measure(Span& view, Span& contentSpan) const {
  view = {};
  contentSpan = {};
  const Ref<RectTransform> viewTransform = viewRect();
  if (!viewTransform) return;
  const Rect viewArea = viewTransform->rect();
  view = {viewArea.Min(), viewArea.Max()};
  const RectTransform* moved = content.Get();
  if (!moved) return;
  // World corners are brought into the view's space, so a scaled or rotated content is measured by
  // the upright box around it.
  const Matrix4x4 toView = viewTransform->worldToLocalMatrix();
  Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (const Vector3& corner : moved->GetWorldCorners()) {
    const Vector3 local = toView.MultiplyPoint3x4(corner);
    low = Vector2::Min(low, {local.x, local.y});
    high = Vector2::Max(high, {local.x, local.y});
  }
  // A content smaller than the view counts as large as the view, placed by its pivot.
  const Vector2 pivot = moved->pivot();
  for (size_t axis = 0; axis < 2; ++axis) {
    const float excess = view.size()[axis] - (high[axis] - low[axis]);
    if (excess > 0) {
      // Keeps the pivot in place while widening. With a view of 300 and content from 0 to 100,
      // pivot 0 gives centre 150 and a span of 0 to 300; pivot 1 gives centre -50 and -200 to 100.
      const float centre = (low[axis] + high[axis]) / 2 - excess * (pivot[axis] - 0.5f);
      low[axis] = centre - view.size()[axis] / 2;
      high[axis] = centre + view.size()[axis] / 2;
    }
  }
  contentSpan = {low, high};
}

float ScrollRect::NormalizedPosition(int32_t axis) const {
  Span view, contentSpan;
  Measure(view, contentSpan);
  const auto a = static_cast<size_t>(axis);
  const float contentSize = contentSpan.size()[a];
  const float viewSize = view.size()[a];
  // Nothing is hidden, so there is no range to divide by; the answer is just one end or the other.
  if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize)) {
    return view.min[a] > contentSpan.min[a] ? 1.0f : 0.0f;
  }
  // With the view from 0 to 100 and the content from -50 to 250, 50 of the 200 hidden units lie
  // before the view, giving 0.25.
  return (view.min[a] - contentSpan.min[a]) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
  SetNormalizedPosition(value.x, 0);
  SetNormalizedPosition(value.y, 1);
}

// The inverse of NormalizedPosition: 0.25 with 200 hidden units puts the content's low edge 50
// before the view's. The value is not clamped, so 1.2 moves the content past its edge, and the
// horizontal and vertical switches are not consulted.
void ScrollRect::SetNormalizedPosition(float value, int32_t axis) {
  RectTransform* moved = content.Get();
  if (!moved || axis < 0 || axis > 1) return;
  Span view, contentSpan;
  Measure(view, contentSpan);
  const auto a = static_cast<size_t>(axis);
  const float hiddenLength = contentSpan.size()[a] - view.size()[a];
  const float contentMin = view.min[a] - value * hiddenLength;
  Vector2 position = moved->anchoredPosition();
  const float target = position[a] + contentMin - contentSpan.min[a];
  if (Mathf::Abs(position[a] - target) > 0.01f) {
    position[a] = target;
    moved->SetAnchoredPosition(position);
    // Stops any glide, which would otherwise carry the content away from the position just set.
    velocity_[a] = 0;
  }
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* moved = content.Get();
  if (!moved) return;
  const Vector2 current = moved->anchoredPosition();
  // A locked axis keeps its current coordinate, whatever drag or inertia worked out for it.
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position != current) moved->SetAnchoredPosition(position);
}

// Returns what must be added after a tentative move by delta to close a gap at the view's edge.
// With the view from 0 to 100, content from 0 to 300 and delta 20, the low edge would stand at 20,
// so the offset is -20. Measure makes the content at least as large as the view, so an axis has a
// gap on one side at most.
Vector2 ScrollRect::CalculateOffset(const Span& view, const Span& contentSpan, Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  const Vector2 low = contentSpan.min + delta;
  const Vector2 high = contentSpan.max + delta;
  if (horizontal) {
    const float maxOffset = view.max.x - high.x;
    const float minOffset = view.min.x - low.x;
    if (minOffset < -kEdgeTolerance) {
      offset.x = minOffset;
    } else if (maxOffset > kEdgeTolerance) {
      offset.x = maxOffset;
    }
  }
  if (vertical) {
    const float maxOffset = view.max.y - high.y;
    const float minOffset = view.min.y - low.y;
    if (maxOffset > kEdgeTolerance) {
      offset.y = maxOffset;
    } else if (minOffset < -kEdgeTolerance) {
      offset.y = minOffset;
    }
  }
  return offset;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content) return;
  const Ref<RectTransform> view = viewRect();
  if (!view) return;
  // Stays zero when the pointer's ray misses the view's plane; the drag still starts.
  pointerStartLocalCursor_ = Vector2::Zero();
  RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, eventData.pressEventCamera.Get(),
                                                           pointerStartLocalCursor_);
  // Cursor and content are remembered together, since OnDrag works out each position from this
  // pair.
  contentStartPosition_ = content->anchoredPosition();
  velocity_ = Vector2::Zero();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content) return;
  const Ref<RectTransform> view = viewRect();
  Vector2 localCursor;
  if (!view || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position,
                                                                         eventData.pressEventCamera.Get(), localCursor)) {
    return;
  }
  Span viewSpan, contentSpan;
  Measure(viewSpan, contentSpan);
  // Measured from the start of the drag and not from the last event, so corrections of earlier
  // events do not pile up.
  Vector2 position = contentStartPosition_ + (localCursor - pointerStartLocalCursor_);
  // The spans were measured with the content where it is now, so the delta is taken from its
  // current position.
  const Vector2 offset = CalculateOffset(viewSpan, contentSpan, position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    // The offset has already put the content at the edge; this gives part of the overshoot back.
    // An offset of -100 in a view of 200 leaves it about 43 past the edge.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewSpan.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewSpan.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // The velocity is kept, so LateUpdate carries the content on from here.
  dragging_ = false;
}

// Runs in a fixed order: glide or spring back when not dragged, sample the velocity while dragged,
// then measure again and report. The sample needs the previous position, which is overwritten at
// the end.
void ScrollRect::LateUpdate() {
  RectTransform* moved = content.Get();
  if (!moved) return;
  Span view, contentSpan;
  Measure(view, contentSpan);
  const float deltaTime = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset(view, contentSpan, Vector2::Zero());
  if (!dragging_ && deltaTime > 0 && (offset != Vector2::Zero() || velocity_ != Vector2::Zero())) {
    Vector2 position = moved->anchoredPosition();
    for (size_t axis = 0; axis < 2; ++axis) {
      // Chosen per axis, so one axis can spring back while the other still glides.
      if (movementType == MovementType::Elastic && offset[axis] != 0) {
        float speed = velocity_[axis];
        position[axis] = Mathf::SmoothDamp(moved->anchoredPosition()[axis], moved->anchoredPosition()[axis] + offset[axis],
                                           speed, elasticity, Mathf::Infinity, deltaTime);
        // Speeds below 1 unit per second are dropped, so the movement comes to an end.
        if (Mathf::Abs(speed) < 1) speed = 0;
        velocity_[axis] = speed;
      } else if (inertia) {
        // The rate is the share of velocity left after one second, whatever the frame rate: at
        // 0.25, a velocity of 1000 falls to 500 in half a second.
        velocity_[axis] *= Mathf::Pow(decelerationRate, deltaTime);
        if (Mathf::Abs(velocity_[axis]) < 1) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * deltaTime;
      } else {
        velocity_[axis] = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      // Corrects the position about to be set, so a clamped content does not show a gap even for
      // one frame.
      position += CalculateOffset(view, contentSpan, position - moved->anchoredPosition());
    }
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && deltaTime > 0 && hasPrevious_) {
    const Vector2 newVelocity = (moved->anchoredPosition() - previousPosition_) / deltaTime;
    // Blends towards the latest speed to smooth out jerks: 5 units in 0.02 seconds is 250 per
    // second, and a blend of 0.2 takes a velocity of 0 to 50.
    velocity_ = Vector2::Lerp(velocity_, newVelocity, deltaTime * 10);
  }
  // The content may have moved above, so the earlier spans no longer hold.
  Measure(view, contentSpan);
  offset = CalculateOffset(view, contentSpan, Vector2::Zero());
  if (!hasPrevious_ || !(view == previousView_) || !(contentSpan == previousContent_) ||
      moved->anchoredPosition() != previousPosition_) {
    UpdateScrollbars(view, contentSpan, offset);
    // The first pass without a snapshot only sets the bars. Listeners run before the snapshot is
    // stored, but the spans stored are those measured before them, so a listener that moves the
    // content causes another report next time.
    if (hasPrevious_) onValueChanged.Invoke(normalizedPosition());
    hasPrevious_ = true;
    previousView_ = view;
    previousContent_ = contentSpan;
    previousPosition_ = moved->anchoredPosition();
  }
}

void ScrollRect::UpdateScrollbars(const Span& view, const Span& contentSpan, Vector2 offset) {
  const Ref<Scrollbar> bars[2] = {horizontalScrollbar_, verticalScrollbar_};
  for (size_t axis = 0; axis < 2; ++axis) {
    Scrollbar* bar = bars[axis].Get();
    if (!bar) continue;
    const float contentSize = contentSpan.size()[axis];
    // The handle shows the visible share and shrinks past the edge: view 100, content 400 and
    // offset 20 give 0.2.
    bar->SetSize(contentSize > 0 ? Mathf::Clamp01((view.size()[axis] - Mathf::Abs(offset[axis])) / contentSize) : 1);
    // Notifying would call back into SetNormalizedPosition, which can move the content and stop
    // its glide.
    bar->SetValueWithoutNotify(NormalizedPosition(static_cast<int32_t>(axis)));
  }
}

void ScrollRect::Listen(const Ref<Scrollbar>& scrollbar, int32_t axis) {
  Scrollbar* bar = scrollbar.Get();
  if (!bar) return;
  // Weak: the scroll bar's listener must not keep the scroll rect alive.
  std::weak_ptr<Object> self = weak_from_this();
  bar->onValueChanged.AddListener(ListenerList<float>::Listener(ListenerKey(this, axis), [self, axis](float value) {
    auto owner = std::static_pointer_cast<ScrollRect>(self.lock());
    // The memory can outlive the object's life in the scene, so a successful lock is not enough.
    if (owner && owner->IsAlive()) owner->SetNormalizedPosition(value, axis);
  }));
}

void ScrollRect::StopListening(const Ref<Scrollbar>& scrollbar) {
  Scrollbar* bar = scrollbar.Get();
  if (!bar) return;
  for (int32_t axis = 0; axis < 2; ++axis) {
    // Removal goes by the key, so the empty body is never run. Trying both axes spares the caller
    // from saying which one the bar served.
    bar->onValueChanged.RemoveListener(ListenerList<float>::Listener(ListenerKey(this, axis), [](float) {}));
  }
}

void ScrollRect::SetHorizontalScrollbar(Ref<Scrollbar> scrollbar) {
  // The old bar is released before it is replaced, or it would go on moving the content. While
  // inactive no bar is hooked up, and OnEnable does it later.
  if (isActiveAndEnabled()) StopListening(horizontalScrollbar_);
  horizontalScrollbar_ = std::move(scrollbar);
  if (isActiveAndEnabled()) Listen(horizontalScrollbar_, 0);
}

void ScrollRect::SetVerticalScrollbar(Ref<Scrollbar> scrollbar) {
  if (isActiveAndEnabled()) StopListening(verticalScrollbar_);
  verticalScrollbar_ = std::move(scrollbar);
  if (isActiveAndEnabled()) Listen(verticalScrollbar_, 1);
}

void ScrollRect::OnEnable() {
  Listen(horizontalScrollbar_, 0);
  Listen(verticalScrollbar_, 1);
  // Moves from now on are what the late update reports.
  if (const RectTransform* moved = content.Get()) {
    // Content placed before enabling becomes the starting point and is not reported as a move.
    Measure(previousView_, previousContent_);
    previousPosition_ = moved->anchoredPosition();
    hasPrevious_ = true;
  }
}

void ScrollRect::OnDisable() {
  StopListening(horizontalScrollbar_);
  StopListening(verticalScrollbar_);
  // Ends glide and drag, so the scroll rect is at rest when enabled again.
  velocity_ = Vector2::Zero();
  dragging_ = false;
}

}  // namespace engine
