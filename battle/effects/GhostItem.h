#pragma once
// One baked copy of a skinned mesh that fades out: StartEffect places it and fades its "_Color"
// from the start colour (alpha as given) to transparent white over `duration`; at the end it hides
// and calls the recycle callbacks. All copies hang under one shared parent "GhostItemParent",
// made again when a scene load took it.

#include "engine/assets/Mesh.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "support/lang/Event.h"

class GhostItem : public engine::Behaviour {
 public:
  using OnRecycle = support::lang::Delegate<void(const engine::Ref<GhostItem>&)>;

  static constexpr const char* kParentName = "GhostItemParent";

  // The shared parent of the world's copies; made at the origin when missing or destroyed.
  static engine::Ref<engine::Transform> GhostItemParent();

  float duration = 0;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Color m_targerCol{1, 1, 1, 0};
  engine::Color m_startCol{1, 1, 1, 1};
  engine::Color m_curcol;
  float m_timer = 0;
  bool m_staralpha = false;
  support::lang::Event<void(const engine::Ref<GhostItem>&)> monRecycle;

  const engine::Ref<engine::Mesh>& mMesh() const { return mMesh_; }

  // A mesh filter and a mesh renderer on the object, the filter holding a new empty mesh.
  void AddMeshCompontent();
  void AddOnRecycle(OnRecycle callback) { monRecycle.Add(std::move(callback)); }
  void RemoveOnRecycle(const OnRecycle& callback) { monRecycle.Remove(callback); }
  void ClearOnRecycle() { monRecycle.Clear(); }

  void StartEffect(float during, float alpha, engine::Vector3 pos, engine::Quaternion ros);

 protected:
  void Update() override;

 private:
  engine::Ref<engine::Mesh> mMesh_;
};
