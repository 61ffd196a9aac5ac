#pragma once
// Where the game calculations read the player's record. The record lives with the hot-update code,
// which installs a provider once the player has logged in; without one (or while it answers null)
// the calculations see an empty record, so bonuses, buffs and grail levels are 0.

#include <functional>

#include "game/PlayerRecords.h"

namespace Vostrelin {

class PlayerRecordSource {
 public:
  using Provider = std::function<const GameModel*()>;

  // Replaces the provider (an empty one restores the empty record) and answers the previous one.
  static Provider SetProvider(Provider provider);
  // The provider's record, or an empty record.
  static const GameModel& Current();
  // The player's level of a talent; 0 when the player has none.
  static int32_t TalentLevel(int32_t talentId);

  PlayerRecordSource() = delete;
};

}  // namespace Vostrelin
