#pragma once
// Shares one set of resources per baked animation (by its guid) among the members that use it;
// the last member to leave destroys them.

#include <memory>
#include <vector>

#include "battle/crowd/QuenmarPlayerResources.h"
#include "engine/assets/Material.h"
#include "engine/assets/Mesh.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/TextureFormat.h"
#include "engine/core/Ref.h"

class QuenmarPlayerComponent;

class QuenmarPlayerComponentManager {
 public:
  std::vector<std::shared_ptr<QuenmarPlayerResources>> items;

  // The shared resources the member joins; null when an input is missing or the texture cannot be
  // made from the raw bytes (the member is then not registered).
  void Register(const engine::Ref<QuenmarAnimation>& anim, const engine::Ref<engine::Mesh>& mesh,
                const engine::Ref<engine::Material>& srcMtrl, const engine::Ref<engine::TextAsset>& rawTex,
                const engine::Ref<QuenmarPlayerComponent>& player, engine::TextureFormat format,
                std::shared_ptr<QuenmarPlayerResources>& res);
  void Unregister(const engine::Ref<QuenmarPlayerComponent>& player);
};
