#pragma once
// Sets its canvas's scale factor from the screen:
//   constant pixel size   the scaler's own scaleFactor (1 unless set)
//   scale with screen     match width or height: 2^lerp(log2(sw / rw), log2(sh / rh), match)
//                         expand: min(sw / rw, sh / rh); shrink: max(sw / rw, sh / rh)
//   constant physical     screen dpi / 72 (sizes in points)
// (sw, sh the screen size, rw, rh the reference resolution). It applies whenever its root canvas
// lays itself out: on enable, before the updates and in the render phase of each frame.

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class CanvasScaler : public Behaviour {
 public:
  enum class ScaleMode : int32_t { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
  enum class ScreenMatchMode : int32_t { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;
  Vector2 referenceResolution{800, 600};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;
  float referencePixelsPerUnit = 100;

  // The factor for a screen of the given size in pixels and density.
  float ComputeScaleFactor(Vector2 screen, float dpi) const;
  // Sets the canvas's scale factor and reference pixels per unit.
  void Handle();

 protected:
  void OnEnable() override;
};

}  // namespace engine
