#pragma once
// A renderer of materials, recorded: its shared materials, and the renderer's own copies of them,
// made at the first read of materials() and kept, so writing to those touches only this renderer;
// and a property block of its own values over the shared materials, kept as a copy. Its shadow
// settings are recorded only.

#include <cstdint>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/core/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"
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
  // The first shared material (empty without any); setting makes it the only one.
  Ref<Material> sharedMaterial() const { return sharedMaterials.empty() ? Ref<Material>() : sharedMaterials.front(); }
  void SetSharedMaterial(Ref<Material> value) { sharedMaterials.assign(1, std::move(value)); }

  // Keeps a copy of the block's values; counted, since each call is a hand-over to the GPU.
  void SetPropertyBlock(const MaterialPropertyBlock& block) {
    propertyBlock_ = block;
    ++propertyBlockSets_;
  }
  // Fills block with a copy of the renderer's block (empty when none was set).
  void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock_; }
  const MaterialPropertyBlock& PropertyBlock() const { return propertyBlock_; }
  int32_t PropertyBlockSets() const { return propertyBlockSets_; }

 private:
  std::vector<Ref<Material>> instances_;
  bool instanced_ = false;
  MaterialPropertyBlock propertyBlock_;
  int32_t propertyBlockSets_ = 0;
};

}  // namespace engine
