/*
 * Each step aims at the target from the current position, blends the heading towards that aim and
 * moves along it. Init resets the turn but neither target nor heading, so SetMoveTarget and
 * SetMoveDir must supply those before stepping. Nothing here stops on arrival; GetToTargetDis
 * gives the remaining distance.
 */
#include "framework/tool/CurveMove.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "framework/MyDebuger.h"

namespace BrimelFrame::Tool {

using engine::Vector3;

CurveMove::CurveMove(engine::Ref<engine::Transform> movets) : m_movets(std::move(movets)) {}

void CurveMove::Init(Vector3 birthpos, float angleSpeed, float movespeed) {
  m_info.m_BirthPos = birthpos;
  m_info.m_Angletimer = 0;
  m_info.m_AngleSpeed = angleSpeed;
  SetMoveSpeed(movespeed);
}

void CurveMove::SetMoveTarget(Vector3 movetarget) { m_info.mMoveTargetpos = movetarget; }

void CurveMove::SetMoveDir(Vector3 movedir) { m_info.m_Movedir = movedir; }

void CurveMove::SetMoveSpeed(float movespeed) { m_info.m_MoveSpeed = movespeed; }

void CurveMove::UpdateMove(float deltatime) { CalculateMove(m_movets, deltatime); }

float CurveMove::GetToTargetDis() const { return Vector3::Distance(m_movets->position(), m_info.mMoveTargetpos); }

void CurveMove::CalculateMove(const engine::Ref<engine::Transform>& transform, float deltatime) {
  m_info.m_Targetmovedir = (m_info.mMoveTargetpos - transform->position()).Normalized();
  if (m_info.m_Angletimer < 1) {
    // Each step lerps from the previous heading, so the turn closes faster than linearly.
    m_info.m_Angletimer += engine::Time::deltaTime() * m_info.m_AngleSpeed;
    // For a steady aim, progress 0.1 and then 0.2 leaves 0.9 * 0.8 = 0.72 of the initial
    // difference. The blend can be shorter than a unit vector, which slows the move during the
    // turn.
    m_info.m_Movedir = Vector3::Lerp(m_info.m_Movedir, m_info.m_Targetmovedir, engine::Mathf::Clamp01(m_info.m_Angletimer));
  } else {
    m_info.m_Movedir = m_info.m_Targetmovedir;
  }
  if (m_info.m_MoveSpeed == 0) MyDebuger::LogError("CalculateMove ");
  transform->Translate(m_info.m_Movedir * m_info.m_MoveSpeed * deltatime, engine::Space::World);
}

}  // namespace BrimelFrame::Tool
