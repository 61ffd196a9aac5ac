/*
 * Turns the screen's size or density into a scale factor and stores it on the canvas beside the
 * scaler, if that canvas is a root. Canvas::UpdatePlacement calls Handle just before it reads the
 * factor.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/app/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr float kPointsPerInch = 72;

}  // namespace

float CanvasScaler::ComputeScaleFactor(Vector2 screen, float dpi) const {
  switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
      return scaleFactor;
    case ScaleMode::ConstantPhysicalSize:
      return dpi / kPointsPerInch;
    case ScaleMode::ScaleWithScreenSize:
      break;
  }
  const float widthRatio = screen.x / referenceResolution.x;
  const float heightRatio = screen.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return Mathf::Min(widthRatio, heightRatio);
    case ScreenMatchMode::Shrink:
      return Mathf::Max(widthRatio, heightRatio);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  const float logWidth = Mathf::Log(widthRatio, 2);
  const float logHeight = Mathf::Log(heightRatio, 2);
  // Blending logarithms lets opposite ratios cancel: ratios 2 and 0.5 with a match of 0.5 have
  // logs 1 and -1, which meet at 0 and give a factor of 1.
  return Mathf::Pow(2, Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
}

void CanvasScaler::Handle() {
  const Ref<Canvas> canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->isRootCanvas()) return;
  canvas->SetScaleFactor(ComputeScaleFactor(Canvas::ScreenSize(), Screen::dpi()));
  canvas->referencePixelsPerUnit = referencePixelsPerUnit;
}

void CanvasScaler::OnEnable() {
  // Goes through the canvas, which calls Handle and then resizes its rect.
  if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->UpdatePlacement();
}

}  // namespace engine
