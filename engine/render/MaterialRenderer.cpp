/*
 * Gives a renderer its own material copies on first request. Once materials() or SetMaterial has
 * set instanced_, later changes to sharedMaterials no longer reach the instances.
 */
#include "engine/render/MaterialRenderer.h"

#include <memory>

namespace engine {

const std::vector<Ref<Material>>& MaterialRenderer::materials() {
  if (instanced_) return instances_;
  instanced_ = true;
  for (const Ref<Material>& shared : sharedMaterials) {
    if (!shared) {
      // An empty slot stays an empty slot, so both lists keep matching indices.
      instances_.emplace_back();
      continue;
    }
    auto copy = std::make_shared<Material>(*shared);
    copy->SetName(shared->GetName() + " (Instance)");
    copy->SetRenderQueue(shared->RenderQueue());
    instances_.emplace_back(std::move(copy));
  }
  return instances_;
}

Ref<Material> MaterialRenderer::material() {
  const auto& all = materials();
  return all.empty() ? Ref<Material>() : all.front();
}

void MaterialRenderer::SetMaterial(Ref<Material> material) {
  sharedMaterials = {material};
  instances_ = {std::move(material)};
  instanced_ = true;
}

}  // namespace engine
