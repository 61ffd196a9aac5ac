#pragma once
// An enemy weapon's settings for the rules; with a hide time its collider switches off that long
// after each enable, and on again at the next enable.

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"

class HotEnemyWeaponComponent : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "HotEnemyWeaponComponent";

  std::string m_AttackEffectName;
  bool m_Mutiple = true;
  bool m_IsForward = true;
  int32_t m_AttackAngle = 180;
  float m_hideTimer = 0;
  float m_HideColliderTime = 0;
  engine::Ref<engine::Collider> m_weaponCol;

 protected:
  void OnEnable() override;
  void Update() override;
};
