/*
 * Checks the skill ids in an enemy's Skills text against the store; SecondSkills is not read.
 */
#include <string>

#include "framework/MyDebuger.h"
#include "game/CheckConfig.h"
#include "game/ConfigLoader.h"

namespace Vostrelin {

void CheckConfig::CheckSkillId(int64_t enemyid, GameLevel gameLevel, GameRunModel gameRunModel) {
  const ConfigLoader& store = *ConfigLoader::Instance();
  const EnemyModel* enemy = store.GetEnemyInfo(enemyid, gameLevel, gameRunModel);
  if (enemy == nullptr) {
    // GetEnemyInfo has logged the miss already, so one missing enemy gives two errors.
    MyDebuger::LogError(" 未找到怪物ID  " + std::to_string(enemyid));
    return;
  }
  for (int64_t skillId : EnemySkillModel::GetAllSkillId(enemy->Skills)) {
    store.GetEnemSkillInfo(skillId, gameLevel, gameRunModel);
  }
}

}  // namespace Vostrelin
