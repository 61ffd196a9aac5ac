#pragma once
// Steers a transform towards a target point along a curve: the heading turns from where it points
// to the target direction over time instead of at once. Driven by its caller, one UpdateMove a frame.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "framework/tool/CureMoveInfo.h"

namespace BrimelFrame::Tool {

class CurveMove {
 public:
  explicit CurveMove(engine::Ref<engine::Transform> movets);

  // Starts a new flight: the turn begins again from the current heading.
  void Init(engine::Vector3 birthpos, float angleSpeed, float movespeed);
  void SetMoveTarget(engine::Vector3 movetarget);
  // The heading the turn starts from.
  void SetMoveDir(engine::Vector3 movedir);

  // One step: the turn advances by the engine's frame time, the move by deltatime. A missing
  // transform raises NullReferenceError.
  void UpdateMove(float deltatime);
  float GetToTargetDis() const;

  CureMoveInfo& mCurCureMoveInfo() { return m_info; }
  const CureMoveInfo& mCurCureMoveInfo() const { return m_info; }

 private:
  void SetMoveSpeed(float movespeed);
  void CalculateMove(const engine::Ref<engine::Transform>& transform, float deltatime);

  engine::Ref<engine::Transform> m_movets;
  CureMoveInfo m_info;
};

}  // namespace BrimelFrame::Tool
