#pragma once
// A view scrolled over a larger content rect, by dragging, by inertia after a drag, by its scroll
// bars or by code. Bounds are taken in the viewport's space (the own rect without a viewport):
//   normalised position per axis = (view min − content min) / (content size − view size),
//   0 at the left or bottom end, 1 at the right or top end. When the content fits in the view
//   along an axis, the position there reads 1 when the view's min lies beyond the content's, else
//   0 (a fitting content is laid out as if it were as large as the view, around its pivot).
// Movement: unrestricted, elastic (pulled back with a smooth damp of the elasticity; a drag past
// the edge is damped) or clamped. Its drag, inertia and scroll-bar paths move the content through
// the virtual SetContentAnchoredPosition and SetNormalizedPosition, so subclasses see every move.
// In its late update it runs the inertia or pull-back on unscaled time and, when the view, the
// content's bounds or the content's anchored position changed by any means (a tween, a test),
// updates the scroll bars and invokes the value-changed listeners with the normalised position.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/events/PointerEventData.h"
#include "engine/events/PointerHandlers.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  enum class MovementType : int32_t { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;  // the velocity kept after one second
  ListenerList<Vector2> onValueChanged;

  const Ref<Scrollbar>& horizontalScrollbar() const { return horizontalScrollbar_; }
  // Setting a scroll bar's value moves the content.
  void SetHorizontalScrollbar(Ref<Scrollbar> scrollbar);
  const Ref<Scrollbar>& verticalScrollbar() const { return verticalScrollbar_; }
  void SetVerticalScrollbar(Ref<Scrollbar> scrollbar);

  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
  bool dragging() const { return dragging_; }

  // The viewport, or the own rect.
  Ref<RectTransform> viewRect() const;
  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 value);
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
  void StopMovement() { velocity_ = Vector2::Zero(); }

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

 protected:
  // Moves the content (along the scrolling axes only); every move of the scroll rect's own goes here.
  virtual void SetContentAnchoredPosition(Vector2 position);
  // Moves the content so that the axis (0 horizontal, 1 vertical) reads the value.
  virtual void SetNormalizedPosition(float value, int32_t axis);

  // Subclasses that override these call the base.
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  friend struct UiFields;

  struct Span {
    Vector2 min;
    Vector2 max;
    Vector2 size() const { return max - min; }
    bool operator==(const Span& other) const { return min == other.min && max == other.max; }
  };

  // The view's and the content's bounds in the view's space, the content widened to the view.
  void Measure(Span& view, Span& content) const;
  float NormalizedPosition(int32_t axis) const;
  // How far the content at its position moved by delta lies past the view's edges.
  Vector2 CalculateOffset(const Span& view, const Span& content, Vector2 delta) const;
  void UpdateScrollbars(const Span& view, const Span& content, Vector2 offset);
  // The scroll bars' listeners move the content while the scroll rect is enabled.
  void Listen(const Ref<Scrollbar>& scrollbar, int32_t axis);
  void StopListening(const Ref<Scrollbar>& scrollbar);

  Ref<Scrollbar> horizontalScrollbar_;
  Ref<Scrollbar> verticalScrollbar_;
  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStartLocalCursor_;
  Vector2 contentStartPosition_;
  bool hasPrevious_ = false;
  Span previousView_;
  Span previousContent_;
  Vector2 previousPosition_;
};

}  // namespace engine
