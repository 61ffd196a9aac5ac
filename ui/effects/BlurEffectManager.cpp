/*
 * Gives callers one access point to the UI camera's blur effect. Instance finds the manager, Awake
 * registers it and looks up the effect, and each request method forwards to the effect after its
 * checks. A request that fails a check is dropped, and its callback is not passed on.
 */
#include "ui/effects/BlurEffectManager.h"

#include "engine/core/Log.h"
#include "engine/scene/ObjectFinds.h"
#include "engine/scene/SceneObject.h"

namespace BrimelFrame::UI {

using engine::Ref;

namespace {

// Holds the one reference that Instance and Awake share; as a function-local static it is built on
// first use.
Ref<BlurEffectManager>& Cached() {
  static Ref<BlurEffectManager> cached;
  return cached;
}

}  // namespace

Ref<BlurEffectManager> BlurEffectManager::Instance() {
  Ref<BlurEffectManager>& cached = Cached();
  // Searches the scene only while the cache is empty, for example when a caller comes before
  // Awake.
  if (!cached) cached = engine::FindObjectOfType<BlurEffectManager>();
  return cached;
}

void BlurEffectManager::Awake() {
  // The first manager to register stays; a later one does not replace it while the cached
  // reference is valid.
  if (!Cached()) Cached() = Ref<BlurEffectManager>(this);
  // An effect set in the scene takes precedence over the lookup by path.
  if (ui_blur_effect) return;
  if (Ref<engine::SceneObject> camera = engine::SceneObject::Find("Cameras/CameraUI")) {
    ui_blur_effect = camera->GetComponent<ScreenBlurEffect>();
  }
}

bool BlurEffectManager::HasEffect() const {
  if (ui_blur_effect) return true;
  engine::Log::Error("BlurEffectManager: the UI camera has no blur effect", this);
  return false;
}

void BlurEffectManager::EnableBlurScreenshot(bool use_ui_camera, const BlurData* data,
                                             ScreenBlurEffect::TextureCallback callback) {
  // The flag is tested first, so a request that is not for the UI camera logs no error.
  if (!use_ui_camera || !HasEffect()) return;
  ui_blur_effect->EnableBlurRender(BlurType::ScreenShot, data, std::move(callback));
}

void BlurEffectManager::EnableBlurScreenshot(bool use_ui_camera, ScreenBlurEffect::TextureCallback callback) {
  if (!use_ui_camera || !HasEffect()) return;
  // Uses the effect's overload without data instead of passing a null pointer for it.
  ui_blur_effect->EnableBlurRender(BlurType::ScreenShot, std::move(callback));
}

void BlurEffectManager::EnableBlurCameraEffect(bool use_ui_camera, const BlurData* data) {
  if (!use_ui_camera || !HasEffect()) return;
  // Unlike the screenshot requests, this one has no result to hand back, hence the null callback.
  ui_blur_effect->EnableBlurRender(BlurType::Normal, data, nullptr);
}

void BlurEffectManager::DisabledBlurCameraEffect(bool use_ui_camera) {
  if (!use_ui_camera || !HasEffect()) return;
  ui_blur_effect->DisabledBlurRender();
}

// Takes no camera flag, so only a missing effect stops it.
void BlurEffectManager::EnableBlurCapScreenCameraEffect(ScreenBlurEffect::CaptureCallback callback, int32_t sample) {
  if (!HasEffect()) return;
  ui_blur_effect->EnableCapScreenRender(std::move(callback), sample);
}

}  // namespace BrimelFrame::UI
