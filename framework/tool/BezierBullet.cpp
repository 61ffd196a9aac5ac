#include "framework/tool/BezierBullet.h"

#include "engine/core/Time.h"

namespace BrimelFrame::Tool {

using engine::Vector3;

void BezierBullet::Start() { StartMove(transform()->position()); }

void BezierBullet::Update() {
  if (m_startMove) Move(engine::Time::deltaTime());
}

void BezierBullet::StartMove(Vector3 startpoint) {
  m_startMove = true;
  m_closetTarget = false;
  transform()->SetPosition(startpoint);
  m_startpoint = startpoint;
  m_curmovePoint = startpoint;
}

Vector3 BezierBullet::CurvePoint(float t) const {
  const Vector3 a = Vector3::Lerp(m_startpoint, m_MidPoint, t);
  const Vector3 b = Vector3::Lerp(m_MidPoint, m_Tartget->position(), t);
  return Vector3::Lerp(a, b, t);
}

void BezierBullet::Move(float dt) {
  // The target died on the way: nothing left to fly to.
  if (!m_Tartget) {
    m_startMove = false;
    return;
  }
  const engine::Ref<engine::Transform>& own = transform();
  if (m_closetTarget) {
    m_closetTarget = false;
    m_curmovePoint = CurvePoint(m_timer);
    m_timer += dt;
  }
  // Past the curve's end the point to reach is the target itself. Chasing the last point of the
  // curve as well would hold a bullet whose step is longer than the reach distance between the two
  // for ever.
  if (m_timer >= 1) m_curmovePoint = m_Tartget->position();
  if (Vector3::Distance(own->position(), m_curmovePoint) < kReachDistance) {
    m_closetTarget = true;
  } else {
    own->SetPosition(Vector3::MoveTowards(own->position(), m_curmovePoint, speed * dt));
  }
  if (m_timer >= 1) {
    const Vector3 target = m_Tartget->position();
    own->SetPosition(Vector3::MoveTowards(own->position(), target, speed * dt));
    if (Vector3::Distance(own->position(), target) < kReachDistance) m_startMove = false;
  }
}

}  // namespace BrimelFrame::Tool
