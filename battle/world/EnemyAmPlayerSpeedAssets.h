#pragma once
// The animation play speeds of each enemy type, a settings asset indexed by type on first use
// (a later row of one type wins; later edits of the list are not seen).

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/SettingsAsset.h"
#include "support/lang/OrderedMap.h"

struct EnemyAmPlayeSpeedStruct {
  std::string EnemyTypeStr;
  float m_ForwardAmSpeed = 0;
  float m_IdleMoveAmSpeed = 0;
  float m_BackMoveAmSpeed = 0;
};

class EnemyAmPlayerSpeedAssets : public engine::SettingsAsset {
 public:
  static constexpr const char* kTypeName = "EnemyAmPlayerSpeedAssets";

  std::vector<EnemyAmPlayeSpeedStruct> EnemyPlaySpeedConfig;

  const support::lang::OrderedMap<std::string, EnemyAmPlayeSpeedStruct>& PlayerSpeedAssetsDic();
  bool ContainEnemyType(const std::string& enemytype);
  // The type's row; an absent type is logged and gives an empty row (no type, speeds 0).
  EnemyAmPlayeSpeedStruct GetAmPlayeSpeedInfo(const std::string& enemytype);

 private:
  std::optional<support::lang::OrderedMap<std::string, EnemyAmPlayeSpeedStruct>> m_playerSpeedAssetsDic;
};
