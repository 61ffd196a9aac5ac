#pragma once
// The support check of the stencil outline: both the outline and the bloom shader must be set and
// supported, else Init switches the component off.

#include "engine/assets/Material.h"
#include "engine/assets/Shader.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"

class PostEffectsBase : public engine::Behaviour {
 public:
  engine::Ref<engine::Shader> outlineShader;
  engine::Ref<engine::Material> outlineMaterial;
  engine::Ref<engine::Shader> bloomShader;
  engine::Ref<engine::Material> bloomMaterial;

  // The main camera, found on first use (again once the found one is gone).
  const engine::Ref<engine::Camera>& MainCamera();

  void Init();
  bool CheckSupport() const;

 private:
  engine::Ref<engine::Camera> mainCamera;
};
