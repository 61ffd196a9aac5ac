/*
 * Follows one off-screen target with a marker at the canvas edge. Awake gathers the cameras, the
 * canvas and the child parts; Init sets the target and restarts the wait. Update then recycles the
 * widget, counts the wait down or calls SetUIPos, which projects the target onto the canvas,
 * clamps the point and turns root by the part that was cut off. SetRightPos is a separate way to
 * place the marker, from a screen point.
 */
#include "battle/ui/EnemyTip.h"

#include <algorithm>
#include <cmath>

#include "assets/abframe/ObjectManager.h"
#include "battle/ui/CanvasPlacement.h"
#include "engine/app/Screen.h"
#include "engine/render/RendererVisibility.h"
#include "engine/scene/SceneObject.h"
#include "framework/tool/SceneObjectExtension.h"
#include "ui/UIManager.h"

namespace Vostrelin {
namespace {

// Clamped toward the box, lower limit last: a box narrower than its margins keeps the lower one.
float Clamp(float value, float low, float high) { return std::max(low, std::min(high, value)); }

}  // namespace

void EnemyTip::Awake() {
  rectTransform = transform().Cast<engine::RectTransform>();
  if (auto found = transform()->Find("root")) root = found.Cast<engine::RectTransform>();
  icon = transform()->Find("Icon");
  if (root) SceneObjectExtension::Hide(root->sceneObject());
  if (icon) SceneObjectExtension::Hide(icon->sceneObject());
  if (auto found = engine::SceneObject::Find("Canvas")) canvasScaler = found->GetComponent<engine::CanvasScaler>();
  gameCamera = engine::Camera::main();
  gameUICamera = BrimelFrame::UI::UIManager::Instance()->UICamera();
  canvas = FindCanvasRect();
  TakeClampBox();
}

// Half the canvas size in reference units, with the height following the screen's shape: a
// reference width of 1920 on a 960 x 540 screen gives 960 and 540. Without a scaler the screen's
// own width serves as reference.
void EnemyTip::TakeClampBox() {
  const float screenWidth = static_cast<float>(engine::Screen::width());
  const float referenceWidth = canvasScaler ? canvasScaler->referenceResolution.x : screenWidth;
  posXMax = referenceWidth / 2;
  posYMax = referenceWidth / screenWidth * static_cast<float>(engine::Screen::height()) / 2;
}

void EnemyTip::Init(const engine::Ref<engine::Behaviour>& renderer) {
  frame = kWaitFrames;
  target = renderer;
  TakeClampBox();
  // The parts stay hidden until SetUIPos has placed the widget, so a pooled marker doesn't flash
  // at its old spot.
  if (root) SceneObjectExtension::Hide(root->sceneObject());
  if (icon) SceneObjectExtension::Hide(icon->sceneObject());
  SceneObjectExtension::Show(sceneObject());
}

void EnemyTip::Update() {
  // Tested before the wait is counted, so a target that comes into view during the wait also ends
  // the marker.
  if (!target || !target->sceneObject()->activeInHierarchy() || engine::RendererVisibility::IsVisible(*target)) {
    Recycle();
    return;
  }
  if (frame > 0) {
    --frame;
    return;
  }
  SetUIPos();
}

void EnemyTip::Recycle() {
  // Hiding comes before the release, so a second call finds the widget inactive and doesn't
  // release it twice.
  if (!sceneObject()->activeInHierarchy()) return;
  SceneObjectExtension::Hide(sceneObject());
  BrimelFrame::ABFrame::ObjectManager::Instance()->ReleaseObject(sceneObject(), -1, false, false);
}

// Reads target without a test; Update has checked it before calling. When no canvas point can be
// worked out, the marker keeps its last place.
void EnemyTip::SetUIPos() {
  if (!gameCamera) gameCamera = engine::Camera::main();
  const auto p = CanvasPoint(gameCamera, canvas, gameUICamera, target->transform()->position());
  if (!p) return;
  const engine::Vector2 placed{Clamp(p->x, kSideMargin - posXMax, posXMax - kSideMargin),
                               Clamp(p->y, kTopMargin - posYMax, posYMax - kTopMargin)};
  transform()->SetLocalPosition({placed.x, placed.y, 0});
  // What the clamp cut off gives the direction: with a half width of 960, a point at x 1200 is
  // placed at 910, and the remaining 290 turns root to the right. Inside the box the difference is
  // zero and the rotation stays.
  PointRoot(*p - placed);
  if (root && !root->sceneObject()->activeSelf()) {
    SceneObjectExtension::Show(root->sceneObject());
    if (icon) SceneObjectExtension::Show(icon->sceneObject());
  }
}

void EnemyTip::PointRoot(engine::Vector2 direction) {
  if (!root) return;
  const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
  // Written as a negated test so that a NaN length is refused too, before it can reach the
  // division.
  if (!(length > 0) || !std::isfinite(length)) return;
  root->SetUp({direction.x / length, direction.y / length, 0});
}

// With a half width of 50 on a screen 1920 wide, x 30 moves to 50 and x 1900 moves to 1870.
engine::Vector2 EnemyTip::KeptOnScreen(engine::Vector2 curPos, engine::Vector2 half, engine::Vector2 screen) {
  if (curPos.x - half.x < 0) {
    curPos.x += half.x - curPos.x;
  } else if (curPos.x + half.x > screen.x) {
    curPos.x -= curPos.x + half.x - screen.x;
  }
  if (curPos.y - half.y < 0) {
    curPos.y += half.y - curPos.y;
  } else if (curPos.y + half.y > screen.y) {
    curPos.y -= curPos.y + half.y - screen.y;
  }
  return curPos;
}

void EnemyTip::SetRightPos(engine::Vector2 curPos) {
  if (!canvas || !root || !rectTransform) return;
  // As the arrow has always been placed: its extents measured through the game camera.
  if (!gameCamera) gameCamera = engine::Camera::main();
  if (!gameCamera) return;
  // The bounds are relative to the canvas, so both corners go to world space and then to the
  // screen; half their distance is the margin that KeptOnScreen needs in pixels.
  const engine::Bounds bounds = engine::CalculateRelativeRectTransformBounds(*canvas, *root);
  const engine::Vector3 low = gameCamera->WorldToScreenPoint(canvas->TransformPoint(bounds.Min()));
  const engine::Vector3 high = gameCamera->WorldToScreenPoint(canvas->TransformPoint(bounds.Max()));
  const engine::Vector2 half{std::fabs(high.x - low.x) / 2, std::fabs(high.y - low.y) / 2};
  curPos = KeptOnScreen(curPos, half,
                        {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())});
  if (auto local = CanvasPointOfScreen(canvas, gameUICamera, curPos)) rectTransform->SetAnchoredPosition(*local);
  PointRoot({0, curPos.y});
}

// Only the scale-with-screen mode has a factor worked out here; a missing scaler or another mode
// counts as 1.
float EnemyTip::GetScaleFactor() const {
  if (!canvasScaler || canvasScaler->uiScaleMode != engine::CanvasScaler::ScaleMode::ScaleWithScreenSize) return 1;
  return canvasScaler->ComputeScaleFactor(
      {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())}, engine::Screen::dpi());
}

}  // namespace Vostrelin
