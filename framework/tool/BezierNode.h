#pragma once
// One point of a Bezier path and its handle, a control point in the same space.

#include "engine/math/Vector3.h"

namespace BrimelFrame::Tool {

struct BezierNode {
  engine::Vector3 nodePos;
  engine::Vector3 nodeOffset;

  // The handle mirrored through the node's position.
  engine::Vector3 getReverseNodeOffset() const { return nodePos - (nodeOffset - nodePos); }
};

}  // namespace BrimelFrame::Tool
