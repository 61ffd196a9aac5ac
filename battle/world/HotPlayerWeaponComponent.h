#pragma once
// A player weapon's settings for the rules; with a hide time the whole weapon hides that long
// after each enable.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

enum class PlayerWeaponAttackType : int32_t { Collider = 0, Range = 1, RayLine = 2 };

class HotPlayerWeaponComponent : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "HotPlayerWeaponComponent";

  PlayerWeaponAttackType m_AttackType = PlayerWeaponAttackType::Collider;
  bool m_MutipleAttack = false;
  float m_AttackRange = 10;
  float m_AttackInternal = 0.2f;
  bool m_UseCollisionStrength = false;
  int32_t m_AttackAngle = 180;
  float m_StartAtkTime = 0;
  float m_EndAtkTime = 1;
  float m_halfatkangle = 0;
  float m_CheckRotateAngle = 0;
  engine::Ref<engine::Transform> m_RayTargetTs;
  float m_hideTimer = 0;
  float m_HideColliderTime = 0;

 protected:
  void OnEnable() override;
  void Update() override;
};

// The attack range of a skill for the rules.
class AttackRange : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "AttackRange";

  float m_AtkRange = 3.5f;
};
