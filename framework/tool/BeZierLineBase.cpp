/*
 * Builds the sampled path from the node objects and holds the run state that the followers work
 * on. StartLineRun resets that state, rebuilds the path, puts the mover on it and then calls
 * OnPathStarted. Moving a node also rebuilds the path, and OnNodeMoved lets a follower react.
 */
#include "framework/tool/BeZierLineBase.h"

#include <string>
#include <utility>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "framework/MyDebuger.h"
#include "support/lang/ToText.h"

namespace BrimelFrame::Tool {

using engine::Ref;
using engine::Transform;
using engine::Vector3;
using support::lang::ToText;

void BeZierLineBase::Start() {
  if (m_RunOnAwake) StartLineRun();
}

void BeZierLineBase::StartLineRun(const Ref<Transform>& moveTaget, Callback runOverCallback) {
  m_currentPointIndex = 0;
  m_timer = 0;
  m_movetimer = 0;
  if (moveTaget) m_moveTs = moveTaget;
  m_lineRunOverCallBack = std::move(runOverCallback);
  // Called ahead of the mover check, so a follower can drop its old run even when no new one
  // starts.
  OnRunReset();
  if (!m_moveTs) return;
  ReflashBeierLinePath();
  if (SegmentCount() == 0) {
    LogShortPath();
    m_startRun = false;
    return;
  }
  m_moveTs->SetPosition(SegmentSamples(0).front());
  // Makes the start the position to return to; otherwise the first step of a resting pattern would
  // glide to where an earlier run left off.
  m_temptargetPos = m_moveTs->position();
  m_startRun = true;
  OnPathStarted();
}

void BeZierLineBase::StartLineRun(Vector3 targetpos, Callback runOverCallback) {
  CollectNodeObjects();
  // MoveNode rather than SetNodePos, so OnNodeMoved is not raised just before the start below
  // rebuilds the path anyway. Without node objects the index is -1, which is logged and moves
  // nothing.
  MoveNode(static_cast<int32_t>(bezierNodeObjects.size()) - 1, targetpos);
  StartLineRun(Ref<Transform>(), std::move(runOverCallback));
}

void BeZierLineBase::LogShortPath() const {
  MyDebuger::LogError("路径节点数量不足 " + ToText(static_cast<int32_t>(bezierNodeObjects.size())));
}

void BeZierLineBase::CollectNodeObjects() {
  // A filled list is kept, so node objects added later are not picked up until StopRunLine has
  // emptied it.
  if (bezierNodeObjects.empty()) bezierNodeObjects = GetComponentsInChildren<BezierNodeObject>();
}

// Without time control the result also overwrites m_during: 50 units at speed 10 give 5 seconds.
// The distance is the straight line between the first and last node, not the curve's length.
// Raising low speeds to 1 keeps the division away from zero.
float BeZierLineBase::RunTime() {
  if (m_UseTimeCtr) return m_during;
  if (m_Speed <= 1) m_Speed = 1;
  const float distance = Vector3::Distance(bezierNodeObjects.front()->transform()->position(),
                                           bezierNodeObjects.back()->transform()->position());
  m_during = distance / m_Speed;
  return m_during;
}

void BeZierLineBase::ReflashBeierLinePath() {
  // StartLineRun puts the mover on sample 0 itself, so stepping goes on with sample 1.
  item = 1;
  m_vector3sDic.clear();
  CollectNodeObjects();
  bezierData = std::make_shared<BezierData>();
  const auto count = static_cast<int32_t>(bezierNodeObjects.size());
  if (count == 0) {
    accuracy = 0;
    bezierData->accuracy = 0;
    return;
  }
  // For 2 seconds at a fixed step of 0.02, 4 nodes get 100 / 4 = 25 samples per segment. With 20
  // nodes the quotient is only 5, so the node count, 20, is used.
  const float total = RunTime();
  // At least two samples a segment: the node count is at least 2 when there is a segment.
  accuracy = engine::Mathf::Max(engine::Mathf::FloorToInt(total / engine::Time::fixedDeltaTime()) / count, count);
  bezierData->accuracy = accuracy;
  bezierData->SetBezierNode(bezierNodeObjects);
  for (int32_t segment = 0; segment + 1 < count; ++segment) {
    auto samples = bezierData->GetBezierDatas(segment);
    // Stopping at the first gap keeps the keys running from 0 without holes, which lets
    // SegmentCount() serve as the bound for SegmentSamples.
    if (!samples) break;
    m_vector3sDic.emplace(segment, std::move(*samples));
  }
}

bool BeZierLineBase::IsNodeIndex(int32_t nodeIndex) {
  CollectNodeObjects();
  const auto count = static_cast<int32_t>(bezierNodeObjects.size());
  if (nodeIndex >= 0 && nodeIndex < count) return true;
  MyDebuger::LogError("下标超出边界 请检查下标 " + ToText(nodeIndex) + " 最大下标 " + ToText(count));
  return false;
}

bool BeZierLineBase::MoveNode(int32_t nodeIndex, Vector3 pos) {
  if (!IsNodeIndex(nodeIndex)) return false;
  bezierNodeObjects[static_cast<std::size_t>(nodeIndex)]->transform()->SetPosition(pos);
  ReflashBeierLinePath();
  return true;
}

void BeZierLineBase::SetNodePos(int32_t nodeIndex, Vector3 pos) {
  if (MoveNode(nodeIndex, pos)) OnNodeMoved();
}

void BeZierLineBase::SetTargetPos(Vector3 targetpos) {
  CollectNodeObjects();
  SetNodePos(static_cast<int32_t>(bezierNodeObjects.size()) - 1, targetpos);
}

void BeZierLineBase::SetNodeSlop(int32_t nodeIndex, Vector3 localpos) {
  if (!IsNodeIndex(nodeIndex)) return;
  bezierNodeObjects[static_cast<std::size_t>(nodeIndex)]->SetNodeOffsetInfo(localpos);
}

void BeZierLineBase::StopRunLine() {
  m_startRun = false;
  m_vector3sDic.clear();
  bezierNodeObjects.clear();
}

}  // namespace BrimelFrame::Tool
