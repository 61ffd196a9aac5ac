/*
 * Reads one path node from the scene: the object's own position is the point, its first two
 * children are the handles. Handles are looked up on demand and then remembered, and
 * SetIsMiddleNode adds or removes children to fit the node's role.
 */
#include "framework/tool/BezierNodeObject.h"

#include "engine/scene/SceneObject.h"
#include "framework/MyDebuger.h"
#include "support/lang/ToText.h"

namespace BrimelFrame::Tool {

using engine::Ref;
using engine::Transform;
using engine::Vector3;

Ref<Transform> BezierNodeObject::HandleAt(Ref<Transform>& cache, int32_t childIndex) {
  if (cache) return cache;
  const Ref<Transform>& own = transform();
  // A missing child is not remembered, so a handle added later is found by the next call.
  if (own->childCount() <= childIndex) return {};
  cache = own->GetChild(childIndex);
  return cache;
}

Ref<Transform> BezierNodeObject::BezierOffset1() { return HandleAt(m_bezierOffset1, 0); }

Ref<Transform> BezierNodeObject::BezierOffset2() { return HandleAt(m_bezierOffset2, 1); }

BezierNode BezierNodeObject::NodeTo(const Ref<Transform>& handle, BezierNode& kept) {
  if (!handle) return {};
  // Both positions are world positions, although handles are placed by local position.
  kept = {transform()->position(), handle->position()};
  return kept;
}

BezierNode BezierNodeObject::GetBezierNode1() { return NodeTo(BezierOffset1(), bezierNode1); }

BezierNode BezierNodeObject::GetBezierNode2() { return NodeTo(BezierOffset2(), bezierNode2); }

void BezierNodeObject::SetNodeOffsetInfo(Vector3 localpos, int32_t nodeinex) {
  // Index 0 is the first handle; every other value means the second.
  const Ref<Transform> handle = nodeinex == 0 ? BezierOffset1() : BezierOffset2();
  if (!handle) {
    MyDebuger::LogError("SetNodeOffsetInfo 偏移节点不存在 " + support::lang::ToText(nodeinex));
    return;
  }
  handle->SetLocalPosition(localpos);
}

void BezierNodeObject::AddHandle(const char* name, Vector3 localPosition) {
  const Ref<engine::SceneObject> handle = engine::SceneObject::Create(name);
  handle->transform()->SetParent(transform());
  handle->transform()->SetLocalPosition(localPosition);
}

// An end node keeps one handle and a middle node two, one for each segment that meets there. A
// childless middle node gets both in one call.
void BezierNodeObject::SetIsMiddleNode(bool ismiddle) {
  const Ref<Transform>& own = transform();
  if (own->childCount() == 0) AddHandle("offset1", {0, 0, 3});
  if (ismiddle && own->childCount() <= 1) AddHandle("offset2", {0, 0, -3});
  if (!ismiddle && own->childCount() >= 2) {
    // Runs from the last child down because each removal shortens the list. Child 0 stays; all
    // others go, whether or not they serve as handles.
    for (int32_t i = own->childCount() - 1; i >= 1; --i) engine::Object::DestroyImmediate(own->GetChild(i)->sceneObject());
  }
}

}  // namespace BrimelFrame::Tool
