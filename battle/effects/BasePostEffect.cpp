/*
 * Keeps colour image effects off devices that cannot run them and supplies their materials. The
 * support result decides at start whether the component stays enabled, while material creation
 * tests the shader separately.
 */
#include "battle/effects/BasePostEffect.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/render/RenderCapabilities.h"

using engine::Ref;

void BasePostEffect::CheckResource() {
  if (!CheckSupport()) NotSupported();
}

bool BasePostEffect::CheckSupport() {
  if (engine::RenderCapabilities::supportsImageEffects() && engine::RenderCapabilities::supportsRenderTextures()) {
    return true;
  }
  engine::Log::Warning(kNotSupportedWarning, this);
  return false;
}

Ref<engine::Material> BasePostEffect::checkShaderAndCreateMaterial(const Ref<engine::Shader>& shader,
                                                                   const Ref<engine::Material>& material) {
  if (!shader) return {};
  // The match is by shader name, so a caller can hand back its last material on every image and
  // gets it again without a new allocation.
  if (shader->IsSupported() && material && material->ShaderName() == shader->GetName()) return material;
  if (!shader->IsSupported()) return {};
  Ref<engine::Material> made(std::make_shared<engine::Material>(*shader));
  made->hideFlags = engine::HideFlags::DontSave;
  return made;
}
