/*
 * Plays a timed light: Show places the object and restarts the timer, and Update advances it until
 * the object goes back to the pool.
 */
#include "battle/effects/BossDeathLightEffect.h"

#include "assets/abframe/ObjectManager.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

void BossDeathLightEffect::Show(engine::Vector3 showpos, engine::Vector3 showscal) {
  transform()->SetLocalScale(showscal);
  transform()->SetLocalPosition(showpos);
  m_timer = 0;
}

void BossDeathLightEffect::Update() {
  // Once the timer has reached EffectTime later frames stop here, so one Show leads to one
  // release.
  if (m_timer >= EffectTime) return;
  m_timer += m_ScalSpeed * engine::Time::deltaTime();
  if (m_timer >= EffectTime) {
    BrimelFrame::ABFrame::ObjectManager::Instance()->ReleaseObject(sceneObject(), -1, false, true);
  }
}
