/*
 * Gathers the colliders that physics queries test, each paired with a world shape computed during
 * the scan. The shapes are snapshots, so a later move of an object needs a new scan.
 */
#include "engine/physics/ColliderScan.h"

#include <algorithm>

#include "engine/physics/LayerMask.h"
#include "engine/scene/ObjectFinds.h"
#include "engine/scene/SceneObject.h"

namespace engine::physics {

std::vector<ScannedCollider> ScanColliders(int32_t layerMask) {
  std::vector<ScannedCollider> found;
  for (Ref<Collider>& collider : FindObjectsOfType<Collider>()) {
    if (!collider->enabled() || !LayerMask::Contains(layerMask, collider->sceneObject()->layer())) continue;
    ColliderShape shape;
    if (!collider->WorldShape(shape)) continue;
    found.push_back({std::move(collider), shape});
  }
  // Sorting by id makes the result independent of the order in which the find returns objects.
  std::stable_sort(found.begin(), found.end(), [](const ScannedCollider& a, const ScannedCollider& b) {
    return a.collider.GetInstanceID() < b.collider.GetInstanceID();
  });
  return found;
}

// Checks neither layer nor shape, unlike the scan.
bool TakesPart(const Ref<Collider>& collider) {
  const Collider* live = collider.Get();
  if (!live || !live->enabled()) return false;
  const SceneObject* object = live->sceneObject().Get();
  return object && object->activeInHierarchy();
}

}  // namespace engine::physics
