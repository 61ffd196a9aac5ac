#pragma once
// Small battle tuning assets the rules read: the roles' animation speeds, the player's movement
// and energy settings, and the per-level figures of the shaking-light skill.

#include <cstdint>
#include <vector>

#include "engine/assets/SettingsAsset.h"

class RoleAmPlayeSpeedAssets : public engine::SettingsAsset {
 public:
  static constexpr const char* kTypeName = "RoleAmPlayeSpeedAssets";

  float m_ForwardAmSpeed = 1;
  float m_IdleMoveAmSpeed = 1;
  float m_BackMoveAmSpeed = 1;
};

class PlayerCtrlAssets : public engine::SettingsAsset {
 public:
  static constexpr const char* kTypeName = "PlayerCtrlAssets";

  float m_XmoveMutiple = 2;
  float m_ZmoveMutiple = 3;
  float m_NoMoveEnergyRecoverSpeed = 2;
  float m_MoveTakeEnergySpeed = 10;
  float m_MaxXmove = 100;
  float m_MaxZmove = 50;
  float m_EnergyZmove = 50;
  float m_EnergyXmove = 250;
  float FingerSpeed = 20;
};

struct SuoErShakeLightInfo {
  int32_t Level = 0;
  float AttackRange = 0;
  int32_t MaxEnemyNum = 0;
  float AttackFactor = 0;
  float Rate = 0.2f;
};

class SuoErShakeLightConfig : public engine::SettingsAsset {
 public:
  static constexpr const char* kTypeName = "SuoErShakeLightConfig";

  std::vector<SuoErShakeLightInfo> LightInfos;
};
