#pragma once
// The transform of a UI element: a rectangle placed against its parent's rectangle by anchors
// (fractions of the parent rect, min and max), a pivot (the fraction of its own rect that its
// position names) and an anchored position and size delta.
//
//   size of rect     = parent size * (anchorMax - anchorMin) + sizeDelta
//   rect (local)     = (-pivot * size, size)           the pivot sits at the local origin
//   anchor reference = parent rect min + parent size * lerp(anchorMin, anchorMax, pivot)
//   localPosition.xy = anchor reference + anchoredPosition
//
// The parent rect is the parent's rect when the parent is a RectTransform, else an empty rect at
// the origin. The anchored position and size delta are what the element keeps: when a parent rect
// changes, the children's local positions follow, and moving under another parent without keeping
// the world position keeps the anchored position. Writing the local or world position goes the
// other way and sets the anchored position. All single-precision.

#include <array>
#include <cstdint>

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

namespace engine {

class RectTransform : public Transform {
 public:
  enum class Axis : int32_t { Horizontal = 0, Vertical = 1 };

  RectTransform() { isRect_ = true; }

  // The rect in local space, the pivot at the origin.
  Rect rect() const;
  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  // The lower-left and upper-right corners against the anchors.
  Vector2 offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
  Vector2 offsetMax() const { return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_); }
  Vector3 anchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, localPosition().z}; }

  // Each keeps the other values (so a new pivot moves the rect, new anchors resize a stretched one).
  void SetAnchorMin(Vector2 value);
  void SetAnchorMax(Vector2 value);
  void SetPivot(Vector2 value);
  void SetAnchoredPosition(Vector2 value);
  void SetAnchoredPosition3D(Vector3 value);
  void SetSizeDelta(Vector2 value);
  // Moves one corner, keeping the other.
  void SetOffsetMin(Vector2 value);
  void SetOffsetMax(Vector2 value);
  // Sets the size along an axis to the value under the current anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // The rect's corners in local and in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;

  // The rect of the parent these values are against (empty at the origin without a rect parent).
  Rect parentRect() const;

 protected:
  void LocalPositionMoved() override;
  void ParentMoved(bool keepLocal) override;
  void Adopted(bool keepOwnValues) override;

 private:
  // Registers the stored values with the type registry (engine/ui).
  friend struct RectTransformFields;

  Vector2 AnchorReference() const;
  // Puts the local position where the anchored position says.
  void PlaceFromAnchored();
  // Takes the anchored position from the local position.
  void AnchoredFromPlace();
  // Under a new parent: keeps the anchored position (moving the element) or the local position.
  void FollowParent(bool keepAnchored);
  // The rect changed: every rect below follows its anchored position.
  void LayOutChildren();
  void Changed() {
    PlaceFromAnchored();
    LayOutChildren();
  }

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100, 100};
  Vector2 pivot_{0.5f, 0.5f};
};

// The bounds, in root's local space, of child's rect and the rects below it (the corners of each,
// through world space). Zero bounds when child is missing or has no rect.
Bounds CalculateRelativeRectTransformBounds(const Transform& root, const Transform& child);

}  // namespace engine
