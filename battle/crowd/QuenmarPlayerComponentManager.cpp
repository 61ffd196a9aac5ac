/*
 * Finds or creates the resource set for an animation's guid, adds members to it and takes them out
 * again. Register makes the mesh, materials and texture only where an earlier member has not, and
 * hands the set out through res only once a texture exists. A member's position in players is also
 * the index of its culling sphere, so the two are added and removed together.
 */
#include "battle/crowd/QuenmarPlayerComponentManager.h"

#include <algorithm>

#include "battle/crowd/QuenmarPlayerComponent.h"
#include "battle/crowd/QuenmarUtil.h"

using engine::Ref;

void QuenmarPlayerComponentManager::Register(const Ref<QuenmarAnimation>& anim, const Ref<engine::Mesh>& mesh,
                                             const Ref<engine::Material>& srcMtrl, const Ref<engine::TextAsset>& rawTex,
                                             const Ref<QuenmarPlayerComponent>& player, engine::TextureFormat format,
                                             std::shared_ptr<QuenmarPlayerResources>& res) {
  res.reset();
  if (!anim || !srcMtrl || !rawTex || !player) return;

  std::shared_ptr<QuenmarPlayerResources> item;
  for (const auto& candidate : items) {
    if (candidate->anim && candidate->anim->guid == anim->guid) {
      item = candidate;
      break;
    }
  }
  if (!item) {
    item = std::make_shared<QuenmarPlayerResources>();
    items.push_back(item);
  }

  // The set keeps what it got first: a different mesh passed by a later member is ignored.
  if (!item->anim) item->anim = anim;
  if (!item->mesh) item->mesh = mesh;
  item->InitMaterial(srcMtrl, engine::HideFlags::None);

  // The first member to register decides the texture's range and scaling for all that follow.
  if (!item->texture) {
    item->texture = QuenmarUtil::CreateTexture2D(rawTex, anim, format);
    item->MaxColorValue = player->MaxClolorValue;
    item->MinColorValue = player->MinClolorValue;
    item->UseMinMax = QuenmarPlayerComponent::UseMinMax();
  }
  // Raw bytes that did not make a texture give no player; resources nobody uses go again.
  if (!item->texture) {
    if (item->players.empty()) {
      item->Destroy();
      std::erase(items, item);
    }
    return;
  }

  if (std::find(item->players.begin(), item->players.end(), player) == item->players.end()) {
    // The member must be in the list first, because AddCullingBounds takes the sphere count from
    // players.
    item->players.push_back(player);
    item->AddCullingBounds();
  }
  res = item;
}

void QuenmarPlayerComponentManager::Unregister(const Ref<QuenmarPlayerComponent>& player) {
  for (auto it = items.begin(); it != items.end(); ++it) {
    std::shared_ptr<QuenmarPlayerResources> item = *it;
    auto member = std::find(item->players.begin(), item->players.end(), player);
    if (member == item->players.end()) continue;
    // Worked out before the erase, which invalidates the iterator.
    const auto index = static_cast<int32_t>(member - item->players.begin());
    item->players.erase(member);
    item->RemoveCullingBounds(index);
    if (item->players.empty()) {
      item->Destroy();
      // Erasing invalidates the loop's iterator too, so the function must return right after.
      items.erase(it);
    }
    return;
  }
}
