/*
 * All look-ups go through PlayerSpeedAssetsDic, so whichever method is called first builds the
 * index.
 */
#include "battle/world/EnemyAmPlayerSpeedAssets.h"

#include "battle/world/IndexOnce.h"

#include "framework/MyDebuger.h"

const support::lang::OrderedMap<std::string, EnemyAmPlayeSpeedStruct>& EnemyAmPlayerSpeedAssets::PlayerSpeedAssetsDic() {
  return IndexOnce(m_playerSpeedAssetsDic, EnemyPlaySpeedConfig, [](const auto& row) { return row.EnemyTypeStr; });
}

bool EnemyAmPlayerSpeedAssets::ContainEnemyType(const std::string& enemytype) {
  return PlayerSpeedAssetsDic().contains(enemytype);
}

// Returns a copy, so a caller may change it without touching the index. Use ContainEnemyType first
// where an absent type is normal and should not be logged.
EnemyAmPlayeSpeedStruct EnemyAmPlayerSpeedAssets::GetAmPlayeSpeedInfo(const std::string& enemytype) {
  if (const EnemyAmPlayeSpeedStruct* row = PlayerSpeedAssetsDic().tryGet(enemytype)) return *row;
  MyDebuger::LogError("EnemyAmPlayerSpeedAssets not contains " + enemytype);
  return {};
}
