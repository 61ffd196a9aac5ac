/*
 * Holds a baked mesh and fades it out. AddMeshCompontent has to run first to create the mesh and
 * renderer; StartEffect then restarts the fade, and Update drives it until the recycle callbacks
 * receive the hidden copy, ready for another StartEffect.
 */
#include "battle/effects/GhostItem.h"

#include <memory>

#include "engine/core/PerWorld.h"
#include "engine/core/Time.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneObject.h"

using engine::Ref;

namespace {

// Kept per world, so copies in different worlds do not share a parent.
struct SharedParent {
  Ref<engine::Transform> parent;
};

}  // namespace

Ref<engine::Transform> GhostItem::GhostItemParent() {
  Ref<engine::Transform>& parent = engine::PerWorld<SharedParent>::Get().parent;
  if (!parent) {
    Ref<engine::SceneObject> object = engine::SceneObject::Create(kParentName);
    object->transform()->SetPosition(engine::Vector3::Zero());
    parent = object->transform();
  }
  return parent;
}

void GhostItem::AddMeshCompontent() {
  Ref<engine::MeshFilter> filter = sceneObject()->AddComponent<engine::MeshFilter>();
  meshRenderer = sceneObject()->AddComponent<engine::MeshRenderer>();
  mMesh_ = Ref<engine::Mesh>(std::make_shared<engine::Mesh>());
  if (filter) filter->mesh = mMesh_;
}

void GhostItem::StartEffect(float during, float alpha, engine::Vector3 pos, engine::Quaternion ros) {
  if (!transform()->parent()) transform()->SetParent(GhostItemParent(), true);
  sceneObject()->SetActive(true);
  transform()->SetLocalScale(engine::Vector3::One());
  transform()->SetPosition(pos);
  transform()->SetRotation(ros);
  m_startCol.a = alpha;
  m_timer = 0;
  duration = during;
  m_staralpha = true;
}

void GhostItem::Update() {
  if (!m_staralpha || !meshRenderer) return;
  const Ref<engine::Material> material = meshRenderer->material();
  if (!material) return;
  // A fade of no length ends at once instead of dividing by zero.
  m_timer = duration > 0 ? m_timer + engine::Time::deltaTime() / duration : 1.0f;
  m_curcol = engine::Color::Lerp(m_startCol, m_targerCol, m_timer);
  material->SetColor("_Color", m_curcol);
  if (m_timer < 1) return;
  // The fade is ended and the object hidden before the callbacks run, so one that starts the copy
  // again is not undone afterwards.
  m_staralpha = false;
  sceneObject()->SetActive(false);
  monRecycle.Invoke(Ref<GhostItem>(this));
}
