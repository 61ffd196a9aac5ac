/*
 * Evaluates talent equations at the player's levels and sums them, either for every attribute at
 * once or for a single type.
 */
#include <string>

#include "framework/MyDebuger.h"
#include "game/ConfigLoader.h"
#include "game/PlayerRecordSource.h"
#include "game/TianFuModelCalculate.h"

namespace Vostrelin {

const TianFuAddProperInfo& TianFuModelCalculate::GetTianFuAddInfo() {
  // The sum is one shared static object, so each call overwrites what earlier returned references
  // show; copy it to keep it.
  s_tianfuAddProperInfo.ClearData();
  const ConfigLoader& store = *ConfigLoader::Instance();
  for (const auto& [talentId, level] : PlayerRecordSource::Current().GrailGiftLevelDic) {
    const TianFuModel* talent = store.GetTianFuConfigInfo(talentId);
    if (talent == nullptr) continue;
    float* attribute = s_tianfuAddProperInfo.AttributeOfType(talent->Type);
    if (attribute == nullptr) {
      MyDebuger::LogError("未找到天赋增加属性 " + std::to_string(talent->Type));
      continue;
    }
    *attribute += CalculateTianFuEquation(talent->Equation, level) / 100;
  }
  return s_tianfuAddProperInfo;
}

// Walks the whole table, so talents the player lacks are evaluated at level 0. The sum is not
// divided by 100 as above.
float TianFuModelCalculate::CalculateBuff(int32_t type) {
  float sum = 0;
  for (const auto& [talentId, talent] : ConfigLoader::Instance()->TianFuConfigs()) {
    if (talent.Type != type) continue;
    sum += CalculateTianFuEquation(talent.Equation, PlayerRecordSource::TalentLevel(talent.ID));
  }
  return sum;
}

}  // namespace Vostrelin
