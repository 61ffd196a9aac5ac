#include "engine/render/MaterialRenderer.h"

#include <memory>

namespace engine {

const std::vector<Ref<Material>>& MaterialRenderer::materials() {
  if (instanced_) return instances_;
  instanced_ = true;
  for (const Ref<Material>& shared : sharedMaterials) {
    if (!shared) {
      instances_.emplace_back();
      continue;
    }
    auto copy = std::make_shared<Material>(shared->GetName() + " (Instance)", shared->ShaderName());
    copy->SetRenderQueue(shared->RenderQueue());
    copy->Floats() = shared->Floats();
    copy->Colors() = shared->Colors();
    copy->Vectors() = shared->Vectors();
    copy->Textures() = shared->Textures();
    copy->Keywords() = shared->Keywords();
    instances_.emplace_back(std::move(copy));
  }
  return instances_;
}

Ref<Material> MaterialRenderer::material() {
  const auto& all = materials();
  return all.empty() ? Ref<Material>() : all.front();
}

}  // namespace engine
