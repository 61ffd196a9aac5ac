/*
 * Places a root canvas's rect from the screen and answers which canvas and camera a nested one
 * belongs to. These answers rest on one upward search that skips disabled canvases, so enabling or
 * disabling a canvas can change which one is the root. In UpdatePlacement the scaler runs first,
 * because the rect's size and scale both derive from the factor it sets.
 */
#include "engine/ui/Canvas.h"

#include "engine/app/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiWorld.h"

namespace engine {
namespace {

// The nearest enabled canvas strictly above the object.
Ref<Canvas> ParentCanvas(const Canvas& canvas) {
  const Ref<Transform> parent = canvas.transform()->parent();
  for (const Transform* t = parent.Raw(); t; t = t->parent().Raw()) {
    for (const auto& found : t->GetComponents<Canvas>()) {
      if (found->isActiveAndEnabled()) return found;
    }
  }
  return {};
}

}  // namespace

Vector2 Canvas::ScreenSize() {
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::SetScaleFactor(float value) {
  // Written as a negation so that NaN is refused too; UpdatePlacement divides by this factor.
  if (!(value > 0)) return;
  scaleFactor_ = value;
}

bool Canvas::isRootCanvas() const { return !ParentCanvas(*this); }

Ref<Canvas> Canvas::rootCanvas() const {
  Ref<Canvas> top(const_cast<Canvas*>(this));
  while (Ref<Canvas> above = ParentCanvas(*top)) top = above;
  return top;
}

Ref<Camera> Canvas::eventCamera() const {
  const Ref<Canvas> root = rootCanvas();
  // The root's mode and camera decide; those of a nested canvas are ignored.
  if (root->renderMode == RenderMode::ScreenSpaceOverlay) return {};
  return root->worldCamera;
}

void Canvas::UpdatePlacement() {
  if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
  const Ref<RectTransform> rect = transform().Cast<RectTransform>();
  if (!rect) return;
  if (const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) {
    scaler->Handle();
  }
  const Vector2 screen = ScreenSize();
  const float scale = scaleFactor_;
  // A 1920 x 1080 screen at factor 2 gives a 960 x 540 rect, which the overlay's local scale of 2
  // brings back to full pixels.
  const Vector2 size{screen.x / scale, screen.y / scale};
  // Laying the rect out again walks the whole tree below, so only when something changed.
  if (rect->anchorMin() != Vector2::Zero() || rect->anchorMax() != Vector2::Zero() ||
      rect->pivot() != Vector2(0.5f, 0.5f) || rect->sizeDelta() != size) {
    rect->SetAnchorMin(Vector2::Zero());
    rect->SetAnchorMax(Vector2::Zero());
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
  }
  const Camera* camera = worldCamera.Get();
  if (renderMode == RenderMode::ScreenSpaceOverlay || !camera) {
    rect->SetRotation(Quaternion::Identity());
    rect->SetLocalScale({scale, scale, scale});
    // The pivot is the rect's middle, so half the screen size puts its lower left corner at the
    // origin.
    rect->SetPosition({screen.x / 2, screen.y / 2, 0});
    return;
  }
  // The height of the camera's view at the plane distance, which the canvas fills.
  const float viewHeight = camera->orthographic
                               ? 2 * camera->orthographicSize
                               : 2 * planeDistance * Mathf::Tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad);
  // World units per canvas unit: an orthographic size of 5 gives a view height of 10, so a screen
  // 1080 high at factor 2 yields 10 / 540, about 0.0185.
  const float worldScale = viewHeight / (screen.y / scale);
  const Transform& eye = *camera->transform();
  rect->SetRotation(eye.rotation());
  rect->SetLocalScale({worldScale, worldScale, worldScale});
  rect->SetPosition(eye.position() + eye.forward() * planeDistance);
}

void Canvas::ForceUpdateCanvases() {
  if (UiWorld* ui = UiWorld::Find()) {
    ui->UpdateCanvases();
    ui->RebuildGraphics();
  }
}

void Canvas::OnEnable() {
  if (UiWorld* ui = UiWorld::Find()) ui->Add(*this);
  UpdatePlacement();
}

void Canvas::OnDisable() {
  if (UiWorld* ui = UiWorld::Find()) ui->Remove(*this);
}

}  // namespace engine
