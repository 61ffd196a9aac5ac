/*
 * Maps talent types to bonus fields and handles the texts of grail rows.
 */
#include "game/TalentRecords.h"

#include <utility>

#include "support/lang/Format.h"

namespace Vostrelin {

// The pointer leads into this object, so adding through it changes the sum directly. Type numbers
// don't follow declaration order: 2 is Hp, the fifth field.
float* TianFuAddProperInfo::AttributeOfType(int32_t type) {
  switch (type) {
    case 1: return &Attack;
    case 2: return &Hp;
    case 3: return &AttackSpeed;
    case 4: return &CriticalRate;
    case 5: return &CriticalAttack;
    case 6: return &CoinReward;
    case 7: return &AddAttack;
    case 8: return &ReduceAttack;
    case 9: return &DefenceAttack;
    case 10: return &EnergyRecover;
    case 11: return &BossAttack;
    case 12: return &MoHunGet;
    case 13: return &ContinueAttack;
    default: return nullptr;
  }
}

std::string GodEquipModel::GetGodEquipParamStr(const std::string& param, int32_t level) {
  return param.find('{') != std::string::npos ? support::lang::Format(param, level) : param;
}

void GodEquipModel::CopyData(const GodEquipModel& other) {
  // Copies everything, then puts the row's own texts back, so a new field is copied by default and
  // needs a line below only to stay.
  GodEquipModel own = std::move(*this);
  *this = other;
  SkillType = std::move(own.SkillType);
  Param1Desc = std::move(own.Param1Desc);
  Param2Desc = std::move(own.Param2Desc);
  Param3Desc = std::move(own.Param3Desc);
  Param4Desc = std::move(own.Param4Desc);
  Param5Desc = std::move(own.Param5Desc);
}

}  // namespace Vostrelin
