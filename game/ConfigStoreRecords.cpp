/*
 * Turns the store's enumerations into log text through their name tables, and finds a maze enemy
 * row by scanning the rows of one enemy type for a level.
 */
#include "game/ConfigStoreRecords.h"

#include "game/ConfigLoader.h"
#include "framework/MyDebuger.h"

namespace Vostrelin {

std::string ToText(GameLevel value) { return EnumName(value); }
std::string ToText(GameRunModel value) { return EnumName(value); }
std::string ToText(EnumSpecialProperty value) { return EnumName(value); }

const MazeEnemyInfo* MazeEnemyInfo::GetMazeEnemyLevelInfo(const std::string& enemyType, int32_t averagelevel) {
  const std::vector<MazeEnemyInfo>* rows = ConfigLoader::Instance()->GetMazeEnemyLevelInfoByType(enemyType);
  if (rows == nullptr) return nullptr;  // the store has logged the missing type
  for (const MazeEnemyInfo& row : *rows) {
    // The first match wins, and the pointer leads into the vector the store answered with, so the
    // caller must not free it.
    if (row.Level == averagelevel) return &row;
  }
  MyDebuger::LogError("GetMazeEnemyLevelInfo can not found " + enemyType + " level " + std::to_string(averagelevel));
  return nullptr;
}

}  // namespace Vostrelin
