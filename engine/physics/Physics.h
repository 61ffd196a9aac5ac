#pragma once
// The physics queries of the running world: ray casts and overlap tests against the enabled,
// shaped colliders of active objects, and the gravity setting (kept, no bodies fall). Results come
// in the colliders' creation order, so equal answers are always chosen the same way. Ray casts hit
// triggers too. Without a world nothing is found.

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Physics {
 public:
  static constexpr int32_t kIgnoreRaycastLayer = 2;
  static constexpr int32_t kAllLayers = -1;
  // Every layer but "Ignore Raycast".
  static constexpr int32_t kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

  // The nearest hit along the ray within maxDistance (a tie goes to the earlier collider). A zero
  // direction, a negative or NaN distance find nothing.
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                      float maxDistance = std::numeric_limits<float>::infinity(),
                      int32_t layerMask = kDefaultRaycastLayers);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
                      int32_t layerMask = kDefaultRaycastLayers) {
    return Raycast(ray.Origin(), ray.Direction(), hit, maxDistance, layerMask);
  }

  // Colliders touching the oriented box (half extents along its own axes) or the sphere.
  static std::vector<Ref<Collider>> OverlapBox(Vector3 center, Vector3 halfExtents,
                                               Quaternion orientation = Quaternion::Identity(),
                                               int32_t layerMask = kAllLayers);
  static std::vector<Ref<Collider>> OverlapSphere(Vector3 position, float radius, int32_t layerMask = kAllLayers);

  // (0, -9.81, 0) in every new world.
  static Vector3 gravity();
  static void SetGravity(Vector3 value);
};

}  // namespace engine
