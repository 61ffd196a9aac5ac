#pragma once
// What both map boxes do with their cell's position.

#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

namespace Vostrelin {

// The box goes to (x, its current local y, z).
inline void PlaceBox(engine::Transform& box, float x, float z) {
  box.SetLocalPosition({x, box.localPosition().y, z});
}

// The cell follows the box.
template <class Cell>
void FollowBox(const engine::Transform& box, Cell& cell) {
  const engine::Vector3 position = box.localPosition();
  cell.PosX = position.x;
  cell.PosZ = position.z;
}

}  // namespace Vostrelin
