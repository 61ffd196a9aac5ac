#pragma once
// One node of a Bezier path placed in a scene. Its first child is the first handle, its second
// child (when there is one) the second handle. A path through a middle node has two handles, one for
// the segment before it and one for the segment after it.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "framework/tool/BezierNode.h"

namespace BrimelFrame::Tool {

class BezierNodeObject : public engine::Behaviour {
 public:
  // The handle transforms, found among the children on first need and kept; a destroyed handle
  // reads as missing and is looked up again. Empty when there is no such child.
  engine::Ref<engine::Transform> BezierOffset1();
  engine::Ref<engine::Transform> BezierOffset2();

  // (this object's world position, the handle's world position), kept in bezierNode1/2; all zeros
  // when there is no such handle.
  BezierNode GetBezierNode1();
  BezierNode GetBezierNode2();

  // The local position of the first handle (nodeinex 0) or of the second (any other value). A missing
  // handle is logged as an error and nothing changes.
  void SetNodeOffsetInfo(engine::Vector3 localpos, int32_t nodeinex = 0);

  // An editing aid: makes the handles a node needs ("offset1" at (0,0,3), for a middle node also
  // "offset2" at (0,0,-3)); an end node loses every child after the first at once.
  void SetIsMiddleNode(bool ismiddle);

  BezierNode bezierNode1;
  BezierNode bezierNode2;

 private:
  engine::Ref<engine::Transform> HandleAt(engine::Ref<engine::Transform>& cache, int32_t childIndex);
  BezierNode NodeTo(const engine::Ref<engine::Transform>& handle, BezierNode& kept);
  void AddHandle(const char* name, engine::Vector3 localPosition);

  engine::Ref<engine::Transform> m_bezierOffset1;
  engine::Ref<engine::Transform> m_bezierOffset2;
};

}  // namespace BrimelFrame::Tool
