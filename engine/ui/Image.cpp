/*
 * Builds the quad of a sprite image and keeps its settings. Populating takes the rect, maps the
 * sprite to uv corners, cuts both by the fill amount when the type is filled, and hands them to
 * AddQuad. Setters mark the vertices dirty, and a new sprite also counts as a material change.
 * Sizing to the sprite goes through pixelsPerUnit, which needs the canvas above.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// The sprite's rect in its texture as uv corners; the whole texture without a sprite.
void SpriteUv(const Sprite* sprite, Vector2& uvMin, Vector2& uvMax) {
  // Set first, so the early return below leaves the whole texture, and a texture of no size is
  // never divided by.
  uvMin = {0, 0};
  uvMax = {1, 1};
  const Texture2D* texture = sprite ? sprite->GetTexture().Get() : nullptr;
  if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return;
  const Rect& r = sprite->GetRect();
  const auto w = static_cast<float>(texture->Width());
  const auto h = static_cast<float>(texture->Height());
  // In a 256 by 128 texture, a sprite at x 64 to 128 and y 0 to 64 gets uv (0.25, 0) to (0.5,
  // 0.5).
  uvMin = {r.XMin() / w, r.YMin() / h};
  uvMax = {r.XMax() / w, r.YMax() / h};
}

// Keeps the given part of the rect and its uv along one axis (0 x, 1 y), from the far end when
// fromFar (right or top).
void KeepPart(Rect& rect, Vector2& uvMin, Vector2& uvMax, size_t axis, float amount, bool fromFar) {
  Vector2 min = rect.Min();
  Vector2 max = rect.Max();
  // Rect and uv are cut by the same share, so the picture is cropped and not squeezed. With x from
  // 0 to 200, uv from 0 to 1 and amount 0.25, the far end keeps 150 to 200 and 0.75 to 1.
  const float size = (max[axis] - min[axis]) * amount;
  const float uvSize = (uvMax[axis] - uvMin[axis]) * amount;
  if (fromFar) {
    min[axis] = max[axis] - size;
    uvMin[axis] = uvMax[axis] - uvSize;
  } else {
    max[axis] = min[axis] + size;
    uvMax[axis] = uvMin[axis] + uvSize;
  }
  rect = Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

// NaN fails the comparison and so gives 0.
float ClampedAmount(float amount) { return amount >= 0 ? Mathf::Clamp01(amount) : 0.0f; }

}  // namespace

void Image::SetSprite(Ref<Sprite> sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  SetAllDirty();
}

void Image::SetType(Type type) {
  type_ = type;
  SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
  fillMethod_ = method;
  SetVerticesDirty();
}

void Image::SetFillOrigin(int32_t origin) {
  fillOrigin_ = origin;
  SetVerticesDirty();
}

void Image::SetFillClockwise(bool clockwise) {
  fillClockwise_ = clockwise;
  SetVerticesDirty();
}

// Content may carry an amount outside the range; it reads clamped as one set in code does.
float Image::fillAmount() const { return ClampedAmount(fillAmount_); }

void Image::SetFillAmount(float amount) {
  const float clamped = ClampedAmount(amount);
  // Compares with the raw stored amount: a stored 1.5 is replaced when 1 is set, though fillAmount
  // already read 1.
  if (clamped == fillAmount_) return;
  fillAmount_ = clamped;
  SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
  preserveAspect_ = value;
  SetVerticesDirty();
}

float Image::pixelsPerUnit() const {
  const Sprite* sprite = sprite_.Get();
  const Ref<Canvas> owner = canvas();
  // Written as a negated test so that a NaN reference also gives 1, as zero and negative ones do.
  if (!sprite || !owner || !(owner->referencePixelsPerUnit > 0)) return 1;
  return sprite->PixelsPerUnit() / owner->referencePixelsPerUnit;
}

void Image::SetNativeSize() {
  const Sprite* sprite = sprite_.Get();
  const Ref<RectTransform> rect = rectTransform();
  if (!sprite || !rect) return;
  const float perUnit = pixelsPerUnit();
  const Vector2 size = sprite->NativeSize();
  // The size delta is added to the span between the anchors, so they must coincide for it to be
  // the size itself. A 400 by 100 sprite at 2 pixels per unit becomes 200 by 50.
  rect->SetAnchorMax(rect->anchorMin());
  rect->SetSizeDelta({size.x / perUnit, size.y / perUnit});
  SetAllDirty();
}

void Image::OnPopulateMesh(VertexHelper& mesh) {
  const Ref<RectTransform> rectTransform = this->rectTransform();
  Rect rect = rectTransform ? rectTransform->rect() : Rect();
  Vector2 uvMin, uvMax;
  SpriteUv(sprite_.Get(), uvMin, uvMax);
  if (type_ == Type::Filled) {
    const float amount = fillAmount();
    // Adds nothing, and since Rebuild cleared the mesh beforehand, the image stays empty.
    if (amount <= 0) return;
    if (fillMethod_ == FillMethod::Horizontal) KeepPart(rect, uvMin, uvMax, 0, amount, fillOrigin_ == kOriginRight);
    if (fillMethod_ == FillMethod::Vertical) KeepPart(rect, uvMin, uvMax, 1, amount, fillOrigin_ == kOriginTop);
  }
  AddQuad(mesh, rect, uvMin, uvMax);
}

}  // namespace engine
