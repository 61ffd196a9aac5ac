#pragma once
// Attack rolls of one enemy, spawn-line parsing and the check of an enemy's skill ids.

#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "game/BattleRecords.h"
#include "game/GameEnums.h"
#include "game/LevelRecords.h"

namespace Vostrelin {

class CheckConfig {
 public:
  explicit CheckConfig(EnemyModel enemyModel) : m_enemyModel(std::move(enemyModel)) {}

  void SetAttackFactor(float factor) { m_attackFactor = factor; }
  // The enemy's attack times a fresh draw in [0.9, 1.1] from the shared random source.
  float GetNormalAttack() const;
  // GetNormalAttack times the attack factor (1 until set).
  float GetSkillFactorAttack() const;

  // Fields 0..5 as type, enemy id, birth position (ints), x, z and timer (floats). Fewer than six
  // fields raise ArgumentOutOfRangeError, a field that is no number FormatError.
  static EnemyBirthAnalizeInfo AnalizeEnemyBirthInfo(std::span<const std::string> fields);
  // Looks the enemy and each of its first skills up, so the store logs every id it lacks.
  static void CheckSkillId(int64_t enemyid, GameLevel gameLevel, GameRunModel gameRunModel = GameRunModel::Normal);
  static void CheckLevelInfo(const LevelModel&, GameLevel, GameRunModel = GameRunModel::Normal) {}
  static void CheckHangUpLevelInfo(const HangUpLevelModel&, GameLevel) {}

 private:
  EnemyModel m_enemyModel;
  float m_attackFactor = 1;
};

}  // namespace Vostrelin
