#pragma once
// The game data rows and enumerations the configuration store keeps and answers with: the game
// records themselves, plus the enumerator names as they enter the store's log texts.

#include <string>

#include "game/BattleRecords.h"
#include "game/EquipmentRecords.h"
#include "game/GameEnums.h"
#include "game/LevelRecords.h"
#include "game/TalentRecords.h"

namespace Vostrelin {

// Enumerator names as they enter log texts; a value outside the enumeration prints as its number.
std::string ToText(GameLevel value);
std::string ToText(GameRunModel value);
std::string ToText(EnumSpecialProperty value);

}  // namespace Vostrelin
