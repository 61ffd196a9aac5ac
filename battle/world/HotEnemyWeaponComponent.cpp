/*
 * OnEnable arms the countdown and undoes the switch-off that Update made when the previous one ran
 * out.
 */
#include "battle/world/HotEnemyWeaponComponent.h"

#include "battle/world/WeaponHideTimer.h"
#include "engine/core/Time.h"

void HotEnemyWeaponComponent::OnEnable() {
  WeaponHideTimer::Arm(m_hideTimer, m_HideColliderTime);
  if (engine::Collider* collider = m_weaponCol.Get(); collider && !collider->enabled()) collider->SetEnabled(true);
}

void HotEnemyWeaponComponent::Update() {
  if (!WeaponHideTimer::RunsOut(m_hideTimer, engine::Time::deltaTime())) return;
  // The collider found is kept, so the next OnEnable can switch it on again.
  if (!m_weaponCol) m_weaponCol = GetComponent<engine::Collider>();
  if (engine::Collider* collider = m_weaponCol.Get()) collider->SetEnabled(false);
}
