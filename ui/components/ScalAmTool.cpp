/*
 * Drives the scale from one timer that Update advances: 0 to 1 is the growth, 1 to 2 the way back.
 * Start turns the float settings into the vectors that the other methods use, so later changes to
 * those floats have no effect.
 */
#include "ui/components/ScalAmTool.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "framework/tool/SceneObjectExtension.h"

namespace BrimelFrame::Tool {

using engine::Mathf;
using engine::Vector3;

void ScalAmTool::Start() {
  m_startScal = Vector3(m_StartScal, m_StartScal, m_StartScal);
  m_endScal = Vector3(m_EndScal, m_EndScal, m_EndScal);
  transform()->SetLocalScale(m_startScal);
  m_timer = 0;
}

void ScalAmTool::Update() {
  if (!m_AutoScal) return;
  const float dt = engine::Time::deltaTime();
  if (m_timer < 1) {
    // Progress is a fraction, not seconds: at m_ScalTime 0.5 a frame of 0.02 s adds 0.04.
    m_timer += dt / m_ScalTime;
    transform()->SetLocalScale(Vector3::Lerp(m_startScal, m_endScal, Mathf::Clamp01(m_timer)));
  } else if (m_ScalBack) {
    if (m_moveBackInternal > 0) {
      m_moveBackInternal -= dt;
      return;
    }
    m_timer += dt / m_ScalTime;
    // Timer 1.25 is a quarter of the way back. Past 2 the clamp holds the start scale.
    transform()->SetLocalScale(Vector3::Lerp(m_endScal, m_startScal, Mathf::Clamp01(m_timer - 1)));
  }
}

void ScalAmTool::StartScal() {
  SceneObjectExtension::Show(sceneObject());
  transform()->SetLocalScale(m_startScal);
  // Lets an object with m_AutoScal off play on demand.
  m_AutoScal = true;
  m_timer = 0;
}

void ScalAmTool::ResetScal() { transform()->SetLocalScale(m_startScal); }

}  // namespace BrimelFrame::Tool
