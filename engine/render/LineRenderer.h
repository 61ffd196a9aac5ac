#pragma once
// A line through a list of points, recorded, not drawn. Changing the point count keeps the points
// that stay (new ones are zero). Every change of the points is also written to a log in order, so
// a test can tell "nothing was drawn after the line ended" from "the same points were drawn again".

#include <cstdint>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// One recorded change of a line: a new point count, one point, or the whole list.
struct LineWrite {
  enum class Kind { Count, Position, Positions };
  Kind kind = Kind::Count;
  int32_t index = 0;  // the count for Count and Positions, the point's index for Position
  Vector3 position;   // Position only

  bool operator==(const LineWrite&) const = default;
};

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
  void SetPositions(const std::vector<Vector3>& positions);
  const std::vector<Vector3>& GetPositions() const { return positions_; }

  // The changes in the order they were made; refused ones are not written.
  const std::vector<LineWrite>& Writes() const { return writes_; }

 private:
  std::vector<Vector3> positions_;
  std::vector<LineWrite> writes_;
};

}  // namespace engine
