#pragma once
// Talent bonuses of the player (PlayerRecordSource) over the store's talent table.

#include <cstdint>
#include <string_view>

#include "game/TalentRecords.h"

namespace Vostrelin {

class TianFuModelCalculate {
 public:
  // Refills the one shared record with the sum of equation / 100 of each of the player's talents
  // per attribute and answers it: a caller that keeps it sees it change on the next call.
  static const TianFuAddProperInfo& GetTianFuAddInfo();
  // The sum of the equations of every store talent of the type at the player's level, not / 100.
  static float CalculateBuff(int32_t type);
  // The equation at the level: 0 for level 0; "{0}" is the level. Raises FormatError for a text
  // that does not evaluate.
  static float CalculateTianFuEquation(std::string_view equation, int32_t level);

  TianFuModelCalculate() = delete;

 private:
  static TianFuAddProperInfo s_tianfuAddProperInfo;
};

}  // namespace Vostrelin
