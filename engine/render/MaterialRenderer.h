#pragma once
// A renderer of materials, recorded: its shared materials, and the renderer's own copies of them,
// made at the first read of materials() and kept, so writing to those touches only this renderer.

#include <vector>

#include "engine/assets/Material.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class MaterialRenderer : public Behaviour {
 public:
  std::vector<Ref<Material>> sharedMaterials;

  const std::vector<Ref<Material>>& materials();
  // The first of materials(); empty without materials.
  Ref<Material> material();

 private:
  std::vector<Ref<Material>> instances_;
  bool instanced_ = false;
};

}  // namespace engine
