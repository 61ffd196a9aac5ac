#pragma once
// The front that views call for blur: it passes each request to the blur effect of the UI camera
// ("Cameras/CameraUI" unless set in the scene).

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "ui/effects/ScreenBlurEffect.h"

namespace BrimelFrame::UI {

class BlurEffectManager : public engine::Behaviour {
 public:
  engine::Ref<ScreenBlurEffect> ui_blur_effect;

  // The cached manager, else the first in the scene; empty when there is none.
  static engine::Ref<BlurEffectManager> Instance();

  // Each acts only for the UI camera.
  void EnableBlurScreenshot(bool use_ui_camera, const BlurData* data, ScreenBlurEffect::TextureCallback callback = nullptr);
  void EnableBlurScreenshot(bool use_ui_camera, ScreenBlurEffect::TextureCallback callback = nullptr);
  void EnableBlurCameraEffect(bool use_ui_camera, const BlurData* data = nullptr);
  void DisabledBlurCameraEffect(bool use_ui_camera);
  void EnableBlurCapScreenCameraEffect(ScreenBlurEffect::CaptureCallback callback, int32_t sample = 1);

 protected:
  void Awake() override;

 private:
  // Logs once per request when the effect is missing.
  bool HasEffect() const;
};

}  // namespace BrimelFrame::UI
