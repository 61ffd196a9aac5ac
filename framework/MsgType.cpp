/*
 * Translates message numbers into names through a constant table indexed by the enumeration value.
 * Position is the only link between a number and its name, so the table, the enumerators and
 * kMsgTypeCount have to change together.
 */
#include "framework/MsgType.h"

#include <array>
#include <string_view>

namespace BrimelFrame {
namespace {

// Swapping two entries still compiles and silently swaps their names. A surplus entry is a compile
// error, but a forgotten one leaves an empty view at the end and shifts the names after the gap.
constexpr std::array<std::string_view, kMsgTypeCount> kNames = {
    "None", "ConnectServerFail", "OnNextWaveAmStart", "OnNextWaveAmEnd", "OnEnemyBossDeath", "OnHit",
    "OnRevive", "OnPlayerDeath", "OnChangeAttackTs", "OnGetDiamon",
    "OnGetAnimEnd", "OnRichesChanged", "OnRichesNotEnough", "OnStrengthChanged", "OnStrengthNotEnough",
    "OnChangeShowMod", "OnChangeCurSelectRole", "OnPlayRewardAnim", "OnUpgradeHero", "OnChangeGrail",
    "OnGrailUpgradeEnd", "OnShowGiftTips", "OnShowGrailTips", "OnBuyStrength", "OnSelectHangUpHero",
    "ActivationAnim", "OnNameChanged", "ShowEquipmentInfoA", "ShowSelectedInfoM", "OnChangeEquipment",
    "ChangeGrailSkillPlayer", "OnRefreshTask", "RefreshHangupRate", "OnGetAchievement",
    "OnSelectDecompositionEquipment", "OnDeselectDecompositionEquipment", "TaskJump",
    "UnlockFunctionAnim", "GetHeroAnim", "ChangeGrailRoll",
    "RefreshResource", "GuradianStrength", "ExchangeCoin", "RewardPanelTips", "HomelandChangeHero",
    "MagicBoxSelectEquipment", "RecastLock", "SelectInlayGem", "GemInlay", "SelectCostEquip",
    "OnEquipmentLevelUp", "SelectTargetGem", "GetEquipment", "HomelandBuildingUpgrade", "ShowGemInfo",
    "KillMonster", "KillBoss", "GuideGetPositionFunction", "UnlockNewFunction", "ChangeHard",
    "OnLogoutSuccess", "RefreshFriendLists", "FriendNewChat", "NotifyAddFriend", "NotifyDelFriend",
    "NotifyAgreeFriend", "OnHeadIconChange", "OnHeadIconEdgeChange", "ChangeMainPanelPage",
    "HangUpShakeRewardImage",
    "MsgNetState", "MemoryNotEnough",
};

// Holds as 71 == 72 - 1. It checks the enumeration against the count, not how many names are
// listed.
static_assert(static_cast<int32_t>(MsgType::MemoryNotEnough) == kMsgTypeCount - 1);

}  // namespace

std::string MsgTypeName(MsgType value) {
  auto index = static_cast<int32_t>(value);
  // Tested while still signed, before the cast to size_t: -1 gives "-1" and 72 gives "72", while 5
  // reads "OnHit".
  if (index < 0 || index >= kMsgTypeCount) return std::to_string(index);
  return std::string(kNames[static_cast<size_t>(index)]);
}

}  // namespace BrimelFrame
