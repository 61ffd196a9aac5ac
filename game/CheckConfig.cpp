/*
 * Rolls an enemy's attack and turns the split fields of a spawn line into a record. Rolls store
 * nothing, so two calls for the same enemy usually differ.
 */
#include "game/CheckConfig.h"

#include "support/lang/Exceptions.h"
#include "support/lang/NumberParse.h"
#include "support/lang/Random.h"

namespace Vostrelin {

namespace {

constexpr float kLowestRoll = 0.9f;
constexpr float kHighestRoll = 1.1f;

}  // namespace

float CheckConfig::GetNormalAttack() const {
  // An Attack of 200 gives between 180 and 220.
  return m_enemyModel.Attack * support::lang::Random::Shared().Range(kLowestRoll, kHighestRoll);
}

float CheckConfig::GetSkillFactorAttack() const { return GetNormalAttack() * m_attackFactor; }

EnemyBirthAnalizeInfo CheckConfig::AnalizeEnemyBirthInfo(std::span<const std::string> fields) {
  constexpr std::size_t kFields = 6;
  // Checked before any access by index; fields past the sixth are ignored.
  if (fields.size() < kFields) {
    throw support::lang::ArgumentOutOfRangeError("Index was outside the bounds of the array.");
  }
  EnemyBirthAnalizeInfo info;
  info.type = support::lang::ParseInt(fields[0]);
  info.enemyId = support::lang::ParseInt(fields[1]);
  info.birthpos = support::lang::ParseInt(fields[2]);
  info.birthposx = support::lang::ParseFloat(fields[3]);
  info.birthposz = support::lang::ParseFloat(fields[4]);
  info.timer = support::lang::ParseFloat(fields[5]);
  return info;
}

}  // namespace Vostrelin
