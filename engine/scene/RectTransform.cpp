/*
 * Derives a rectangle from the parent's rectangle, the anchors, the pivot and the size delta, and
 * converts between two forms of its place, localPosition_ and anchoredPosition_. Setting the
 * anchored position derives the local one, and a moved local position derives the anchored one.
 * Sizes are computed on request by climbing the parent chain, so a parent's change has to be
 * passed down only to correct the children's places.
 */
#include "engine/scene/RectTransform.h"

#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

const RectTransform* AsRect(const Transform* transform) { return dynamic_cast<const RectTransform*>(transform); }

// a + (b - a) * t per axis, as the engine interpolates anchors.
Vector2 LerpPerAxis(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

}  // namespace

Rect RectTransform::parentRect() const {
  const RectTransform* parentRect = AsRect(parent_);
  // No parent and a parent that is a plain Transform are treated alike.
  return parentRect ? parentRect->rect() : Rect();
}

Rect RectTransform::rect() const {
  // With a parent width of 200, anchors at 0.25 and 0.75 and a size delta of 20, the width is 200
  // * 0.5 + 20 = 120. A pivot of 0.5 then puts x at -60, since the pivot is the local origin.
  const Vector2 parentSize = parentRect().Size();
  const Vector2 size{parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                     parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
  const Rect parent = parentRect();
  // The pivot picks the point between the anchors: for anchors 0.25 and 0.75, pivot 0 gives 0.25
  // and pivot 0.5 gives 0.5.
  const Vector2 anchor = LerpPerAxis(anchorMin_, anchorMax_, pivot_);
  return {parent.x + parent.width * anchor.x, parent.y + parent.height * anchor.y};
}

void RectTransform::PlaceFromAnchored() {
  const Vector2 reference = AnchorReference();
  localPosition_.x = reference.x + anchoredPosition_.x;
  localPosition_.y = reference.y + anchoredPosition_.y;
}

void RectTransform::AnchoredFromPlace() {
  const Vector2 reference = AnchorReference();
  anchoredPosition_ = {localPosition_.x - reference.x, localPosition_.y - reference.y};
}

void RectTransform::LayOutChildren() {
  for (Transform* child : children_) {
    if (auto* rectChild = dynamic_cast<RectTransform*>(child)) rectChild->Changed();
  }
}

void RectTransform::SetAnchorMin(Vector2 value) {
  anchorMin_ = value;
  Changed();
}

void RectTransform::SetAnchorMax(Vector2 value) {
  anchorMax_ = value;
  Changed();
}

void RectTransform::SetPivot(Vector2 value) {
  pivot_ = value;
  Changed();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
  anchoredPosition_ = value;
  // The size does not depend on the anchored position, so the children need no new layout.
  PlaceFromAnchored();
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
  localPosition_.z = value.z;
  SetAnchoredPosition({value.x, value.y});
}

void RectTransform::SetSizeDelta(Vector2 value) {
  sizeDelta_ = value;
  Changed();
}

void RectTransform::SetOffsetMin(Vector2 value) {
  const Vector2 offset = value - offsetMin();
  // Moves the minimum edge and holds the maximum one. With pivot 0.5 and an offset of 10, the size
  // shrinks by 10 and the pivot moves by 5, so the edges move by 10 and 0.
  sizeDelta_ -= offset;
  anchoredPosition_ += Vector2::Scale(offset, Vector2::One() - pivot_);
  Changed();
}

void RectTransform::SetOffsetMax(Vector2 value) {
  const Vector2 offset = value - offsetMax();
  sizeDelta_ += offset;
  anchoredPosition_ += Vector2::Scale(offset, pivot_);
  Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const auto i = static_cast<std::size_t>(axis);
  const Vector2 parentSize = parentRect().Size();
  // Solves the size formula of rect() for the delta: size 120 in a parent of 200 with an anchor
  // span of 0.5 needs 20.
  sizeDelta_[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
  Changed();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  return {Vector3(r.XMin(), r.YMin(), 0), Vector3(r.XMin(), r.YMax(), 0), Vector3(r.XMax(), r.YMax(), 0),
          Vector3(r.XMax(), r.YMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  const Matrix4x4 toWorld = localToWorldMatrix();
  for (Vector3& corner : corners) corner = toWorld.MultiplyPoint3x4(corner);
  return corners;
}

void RectTransform::LocalPositionMoved() { AnchoredFromPlace(); }

void RectTransform::ParentMoved(bool keepLocal) { FollowParent(keepLocal); }

void RectTransform::Adopted(bool keepOwnValues) { FollowParent(keepOwnValues); }

void RectTransform::FollowParent(bool keepAnchored) {
  if (keepAnchored) {
    Changed();
  } else {
    // The local position stays and the anchored one is derived anew. The size may still differ
    // under the new parent, so the children are laid out too.
    AnchoredFromPlace();
    LayOutChildren();
  }
}

Bounds CalculateRelativeRectTransformBounds(const Transform& root, const Transform& child) {
  const SceneObject* object = child.sceneObject().Get();
  if (!object) return {};
  std::vector<Ref<RectTransform>> rects = object->GetComponentsInChildren<RectTransform>(true);
  if (rects.empty()) return {};
  const Matrix4x4 toRoot = root.worldToLocalMatrix();
  Bounds bounds;
  bool first = true;
  for (const auto& rectTransform : rects) {
    for (const Vector3& corner : rectTransform->GetWorldCorners()) {
      const Vector3 local = toRoot.MultiplyPoint3x4(corner);
      if (first) {
        // The first corner seeds the box; growing a default one would also take in that box's own
        // position.
        bounds = Bounds(local, Vector3::Zero());
        first = false;
      } else {
        bounds.Encapsulate(local);
      }
    }
  }
  return bounds;
}

}  // namespace engine
