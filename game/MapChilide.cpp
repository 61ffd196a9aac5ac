/*
 * Measures a road tile and moves it to the front of its ring when it meets the trigger.
 * MapCheckReset::LayOut sets m_otherts and calls GetDis beforehand; without a tile to follow, a
 * trigger contact does nothing.
 */
#include "game/MapChilide.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Vostrelin {
namespace {

const engine::RecordRegistration<MapChilide> registration("Vostrelin.MapChilide", [](auto& r) {
  r.Field("m_otherts", &MapChilide::m_otherts).Field("m_interDis", &MapChilide::m_interDis);
});

}  // namespace

void MapChilide::GetDis() {
  const engine::Ref<engine::Transform>& self = transform();
  if (self->childCount() == 0) return;
  engine::Ref<engine::Transform> first = self->GetChild(0);
  engine::Ref<engine::SpriteRenderer> sprite = first->GetComponent<engine::SpriteRenderer>();
  if (!sprite) return;
  // For example 38.46 * 1 * 2 = 76.92 for a tile with z scale 2.
  m_interDis = sprite->size.y * first->localScale().y * self->localScale().z;
}

void MapChilide::OnTriggerEnter(const engine::Ref<engine::Collider>& other) {
  if (!other || !other->sceneObject() || other->sceneObject()->GetName() != "ChangeTrigger") return;
  if (!m_otherts) return;
  // Local positions are mixed here, so both tiles must share a parent. x and y are taken from
  // m_otherts too.
  transform()->SetLocalPosition(m_otherts->localPosition() + engine::Vector3{0, 0, m_interDis});
}

}  // namespace Vostrelin
