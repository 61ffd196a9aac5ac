#pragma once
// The state of one CurveMove: where it flies to, where it started, and how far its turn towards
// the target has gone.

#include "engine/math/Vector3.h"

namespace BrimelFrame::Tool {

struct CureMoveInfo {
  engine::Vector3 mMoveTargetpos;
  engine::Vector3 m_BirthPos;
  // Unit direction to the target at the last step.
  engine::Vector3 m_Targetmovedir;
  // Current heading; not normalised while it turns.
  engine::Vector3 m_Movedir;
  // Progress of the turn: from 1 on the heading is the target direction.
  float m_Angletimer = 0;
  // Turn progress per second of frame time.
  float m_AngleSpeed = 0.5f;
  // Units per second.
  float m_MoveSpeed = 0;
};

}  // namespace BrimelFrame::Tool
