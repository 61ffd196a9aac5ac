/*
 * Finds the main camera on demand and tests each shader for presence before support, so an unset
 * shader fails the check without being called.
 */
#include "battle/effects/PostEffectsBase.h"

using engine::Ref;

const Ref<engine::Camera>& PostEffectsBase::MainCamera() {
  if (!mainCamera) mainCamera = engine::Camera::main();
  return mainCamera;
}

void PostEffectsBase::Init() {
  if (!CheckSupport()) SetEnabled(false);
}

bool PostEffectsBase::CheckSupport() const {
  return outlineShader && outlineShader->IsSupported() && bloomShader && bloomShader->IsSupported();
}
