#pragma once
// A line through a list of points, recorded, not drawn. Changing the point count keeps the points
// that stay (new ones are zero).

#include <cstdint>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class LineRenderer : public Behaviour {
 public:
  float startWidth = 1;
  float endWidth = 1;
  int32_t numCapVertices = 0;
  int32_t numCornerVertices = 0;
  bool useWorldSpace = true;
  Ref<Material> material;

  int32_t positionCount() const { return static_cast<int32_t>(positions_.size()); }
  // A negative count raises ArgumentOutOfRangeError.
  void SetPositionCount(int32_t count);
  // An index outside [0, positionCount) raises ArgumentOutOfRangeError.
  void SetPosition(int32_t index, Vector3 position);
  Vector3 GetPosition(int32_t index) const;
  // Replaces the points and their count.
  void SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }
  const std::vector<Vector3>& GetPositions() const { return positions_; }

 private:
  std::vector<Vector3> positions_;
};

}  // namespace engine
