/*
 * Keeps a line's points and logs each accepted change to them. Setters that can refuse a call
 * check first, so a refused one throws with both the points and the log untouched.
 */
#include "engine/render/LineRenderer.h"

#include <string>

#include "engine/core/BoundedRecord.h"
#include "support/lang/Exceptions.h"

namespace engine {
namespace {

// The sign is tested before the cast, which would turn -1 into a huge unsigned value.
void CheckIndex(int32_t index, size_t count) {
  if (index < 0 || static_cast<size_t>(index) >= count) {
    throw support::lang::ArgumentOutOfRangeError("no line point at index " + std::to_string(index));
  }
}

}  // namespace

void LineRenderer::SetPositionCount(int32_t count) {
  if (count < 0) throw support::lang::ArgumentOutOfRangeError("a line cannot have " + std::to_string(count) + " points");
  positions_.resize(static_cast<size_t>(count));
  AppendBounded(writes_, LineWrite{LineWrite::Kind::Count, count, {}});
}

void LineRenderer::SetPosition(int32_t index, Vector3 position) {
  CheckIndex(index, positions_.size());
  positions_[static_cast<size_t>(index)] = position;
  AppendBounded(writes_, LineWrite{LineWrite::Kind::Position, index, position});
}

void LineRenderer::SetPositions(const std::vector<Vector3>& positions) {
  positions_ = positions;
  // The count is read after the assignment, so the entry holds the new one; the points themselves
  // are not logged.
  AppendBounded(writes_, LineWrite{LineWrite::Kind::Positions, positionCount(), {}});
}

Vector3 LineRenderer::GetPosition(int32_t index) const {
  CheckIndex(index, positions_.size());
  return positions_[static_cast<size_t>(index)];
}

}  // namespace engine
