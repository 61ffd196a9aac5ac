/*
 * OnEnable arms the countdown; Update feeds it the frame time and hides the scene object when it
 * runs out.
 */
#include "battle/world/HotPlayerWeaponComponent.h"

#include "battle/world/WeaponHideTimer.h"
#include "engine/core/Time.h"
#include "framework/tool/SceneObjectExtension.h"

void HotPlayerWeaponComponent::OnEnable() { WeaponHideTimer::Arm(m_hideTimer, m_HideColliderTime); }

void HotPlayerWeaponComponent::Update() {
  if (WeaponHideTimer::RunsOut(m_hideTimer, engine::Time::deltaTime())) SceneObjectExtension::Hide(sceneObject());
}
