#pragma once
// A renderer of materials, recorded: its shared materials, and the renderer's own copies of them,
// made at the first read of materials() and kept, so writing to those touches only this renderer.
// Its shadow settings are recorded only.

#include <cstdint>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

namespace engine {

enum class ShadowCastingMode : int32_t { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

class MaterialRenderer : public Behaviour {
 public:
  std::vector<Ref<Material>> sharedMaterials;
  ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
  bool receiveShadows = true;

  const std::vector<Ref<Material>>& materials();
  // The first of materials(); empty without materials.
  Ref<Material> material();
  // The renderer's one material from now on, taken as its own: no further copy is made of it.
  void SetMaterial(Ref<Material> material);

 private:
  std::vector<Ref<Material>> instances_;
  bool instanced_ = false;
};

}  // namespace engine
