/*
 * Answers ray casts and overlap queries by scanning the world's colliders afresh on every call and
 * testing their shapes one by one. The cost therefore grows with the number of colliders. Gravity
 * is stored per world, apart from the queries.
 */
#include "engine/physics/Physics.h"

#include <cmath>

#include "engine/core/PerWorld.h"
#include "engine/physics/ColliderScan.h"
#include "engine/physics/PhysicsGeometry.h"

namespace engine {
namespace {

struct PhysicsSettings {
  Vector3 gravity{0, -9.81f, 0};
};

std::vector<Ref<Collider>> Overlapping(const ColliderShape& query, int32_t layerMask) {
  std::vector<Ref<Collider>> found;
  for (physics::ScannedCollider& scanned : physics::ScanColliders(layerMask)) {
    if (physics::Overlaps(query, scanned.shape)) found.push_back(std::move(scanned.collider));
  }
  return found;
}

}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int32_t layerMask) {
  const Vector3 unit = direction.Normalized();
  // Normalized returns zero for directions too short to use. The negated comparison also rejects
  // NaN, which fails >= 0.
  if (unit.SqrMagnitude() == 0 || !(maxDistance >= 0)) return false;
  bool found = false;
  physics::ShapeHit best;
  for (physics::ScannedCollider& scanned : physics::ScanColliders(layerMask)) {
    physics::ShapeHit shapeHit;
    if (!physics::Raycast(scanned.shape, origin, unit, maxDistance, shapeHit)) continue;
    // Replacing the best on a strictly smaller distance keeps the first of equals: hits at 5, 3
    // and 3 leave the second collider.
    if (found && !(shapeHit.distance < best.distance)) continue;
    found = true;
    best = shapeHit;
    hit.collider = std::move(scanned.collider);
  }
  // On a miss hit keeps whatever the caller had in it.
  if (!found) return false;
  hit.distance = best.distance;
  hit.normal = best.normal;
  // Since unit has length 1, the distance is in world units whatever the length of direction.
  hit.point = origin + unit * best.distance;
  return true;
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                               int32_t layerMask) {
  // Negative extents count by their size, as a negative radius does in OverlapSphere.
  const Vector3 half{std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
  return Overlapping(ColliderShape::Box(center, half, orientation.Normalized()), layerMask);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vector3 position, float radius, int32_t layerMask) {
  return Overlapping(ColliderShape::Sphere(position, std::fabs(radius)), layerMask);
}

Vector3 Physics::gravity() { return PerWorld<PhysicsSettings>::Get().gravity; }

void Physics::SetGravity(Vector3 value) { PerWorld<PhysicsSettings>::Get().gravity = value; }

}  // namespace engine
