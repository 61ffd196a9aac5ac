/*
 * Copies table rows while the receiver keeps some fields of its own, and reads skill lists, either
 * picking one id by weight or collecting them all. Both list readers split the text at "|" and
 * take the id before the first comma of an entry.
 */
#include "game/BattleRecords.h"

#include <string_view>

#include "engine/core/Log.h"
#include "game/TextSplit.h"
#include "support/lang/NumberParse.h"
#include "support/lang/Random.h"

namespace Vostrelin {
namespace {

// The id part of an entry: the text before its first ",", or the whole entry.
std::string_view IdText(std::string_view entry) { return entry.substr(0, entry.find(',')); }

}  // namespace

void EnemyModel::CopyData(const EnemyModel& source) {
  // Saved before the whole-row assignment, which overwrites it; a field added to the struct is
  // then copied without a change here.
  const float ownScale = ScalFactor;
  *this = source;
  ScalFactor = ownScale;
}

void EnemySkillModel::CopyData(const EnemySkillModel& source) {
  const float ownMiddle = AttackMiddleRange;
  const float ownMin = AttackMinRange;
  *this = source;
  AttackMiddleRange = ownMiddle;
  AttackMinRange = ownMin;
}

void PlayerSkillModel::CopyData(const PlayerSkillModel& source) {
  const float ownReduce = HpReducePercent;
  *this = source;
  HpReducePercent = ownReduce;
}

int64_t EnemySkillModel::GetRandomSkill(const std::optional<std::string>& skills, int64_t enemyid) {
  if (!skills || skills->empty()) {
    engine::Log::Error("请检查第一或者第二技能配置 未找到技能信息 怪物id=" + std::to_string(enemyid));
    return 0;
  }
  const auto entries = SplitText(*skills, '|');
  // A single entry is the skill whether or not it carries a weight.
  if (entries.size() == 1) return support::lang::ParseLong(IdText(entries[0]));
  const int r = support::lang::Random::Shared().Range(0, 100);
  float sum = 0;
  for (const auto entry : entries) {
    const std::size_t comma = entry.find(',');
    if (comma == std::string_view::npos) continue;
    // With "7,30|8,70" the sums are 30 and 100: r = 29 picks 7, r = 30 fails 30 > 30 and goes on
    // to 8.
    sum += support::lang::ParseFloat(entry.substr(comma + 1));
    if (sum > static_cast<float>(r)) return support::lang::ParseLong(entry.substr(0, comma));
  }
  // Reached when the weights total no more than r. With "7,20|8,30" the draws 50 to 99 end here,
  // so 7 takes 70 of the 100 draws.
  return support::lang::ParseLong(IdText(entries[0]));
}

std::vector<int64_t> EnemySkillModel::GetAllSkillId(const std::optional<std::string>& skills) {
  std::vector<int64_t> ids;
  if (!skills || skills->empty()) return ids;
  for (const auto entry : SplitText(*skills, '|')) {
    const std::string_view id = IdText(entry);
    if (!id.empty()) ids.push_back(support::lang::ParseLong(id));
  }
  return ids;
}

}  // namespace Vostrelin
