/*
 * Runs a countdown that OnEnable restarts, so an object taken from the pool and enabled again gets
 * its full wait.
 */
#include "ui/components/TimeDisable.h"

#include "assets/abframe/ObjectManager.h"
#include "engine/core/Time.h"
#include "framework/tool/SceneObjectExtension.h"

namespace Vostrelin {

void TimeDisable::OnEnable() { m_timer = 0; }

void TimeDisable::Update() {
  // The negated test also stops a NaN wait, which a plain "<= 0" would let through.
  if (!(m_WatiTiDisable > 0)) return;
  m_timer += engine::Time::deltaTime();
  if (m_timer < m_WatiTiDisable) return;
  SceneObjectExtension::Hide(sceneObject());
  if (m_Recycle) BrimelFrame::ABFrame::ObjectManager::Instance()->ReleaseObject(sceneObject(), -1, false, true);
}

}  // namespace Vostrelin
