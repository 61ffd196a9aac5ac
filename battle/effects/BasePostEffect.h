#pragma once
// The support checks of the colour image effects: at start the component switches itself off on a
// device without image effects or render textures, and materials are made only for supported
// shaders.

#include "engine/assets/Material.h"
#include "engine/assets/Shader.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

class BasePostEffect : public engine::Behaviour {
 public:
  static constexpr const char* kNotSupportedWarning = "this platform does not support image effects or rendertextures";

  void CheckResource();
  // Logs the engine warning when false.
  bool CheckSupport();
  void NotSupported() { SetEnabled(false); }
  // Null without a shader or for an unsupported one; the given material when it already uses the
  // shader; otherwise a new material of the shader that is not to be saved.
  engine::Ref<engine::Material> checkShaderAndCreateMaterial(const engine::Ref<engine::Shader>& shader,
                                                             const engine::Ref<engine::Material>& material);

 protected:
  void Start() override { CheckResource(); }
};
