/*
 * Uses the enumeration value as an index into the name table, so the names must stay in the
 * enumeration's order and a new kind needs its entry at the same position.
 */
#include "game/widgets/RewardItemType.h"

#include <array>

namespace Vostrelin {

std::string_view RewardItemTemplateName(RewardItemType type) {
  static constexpr std::array<std::string_view, 14> kNames = {
      "CoinItem",     "DiamondItem", "StrengthItem",  "ActivationItem", "AchievementItem",
      "FunctionItem", "FunctionLanguageItem", "FunctionActivityEntranceItem", "SoulItem",
      "HeroItem",     "MarrowItem",  "EquipmentItem", "LivenessItem",   "ShowGetRewardItem"};
  const auto index = static_cast<int32_t>(type);
  // Index 13 is the last valid one; -1 and 14 both give an empty name.
  if (index < 0 || index >= static_cast<int32_t>(kNames.size())) return {};
  return kNames[static_cast<size_t>(index)];
}

}  // namespace Vostrelin
