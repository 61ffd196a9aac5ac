/*
 * Numbers the messages from 0 without gaps, so a value can index arrays of kMsgTypeCount elements
 * directly, as the handler lists and the name table do.
 */
#pragma once
// Message numbers of the bus. The hot-update code uses the same numbers: never reorder.

#include <cstdint>
#include <string>

namespace BrimelFrame {

// Values are implicit, so inserting an enumerator renumbers those after it; append instead. The
// fixed int32_t base lets a number outside the list, such as 100, be cast and carried intact.
enum class MsgType : int32_t {
  None, ConnectServerFail, OnNextWaveAmStart, OnNextWaveAmEnd, OnEnemyBossDeath, OnHit, OnRevive,
  OnPlayerDeath, OnChangeAttackTs, OnGetDiamon,
  OnGetAnimEnd, OnRichesChanged, OnRichesNotEnough, OnStrengthChanged, OnStrengthNotEnough,
  OnChangeShowMod, OnChangeCurSelectRole, OnPlayRewardAnim, OnUpgradeHero, OnChangeGrail,
  OnGrailUpgradeEnd, OnShowGiftTips, OnShowGrailTips, OnBuyStrength, OnSelectHangUpHero, ActivationAnim,
  OnNameChanged, ShowEquipmentInfoA, ShowSelectedInfoM, OnChangeEquipment,
  ChangeGrailSkillPlayer, OnRefreshTask, RefreshHangupRate, OnGetAchievement,
  OnSelectDecompositionEquipment, OnDeselectDecompositionEquipment, TaskJump, UnlockFunctionAnim,
  GetHeroAnim, ChangeGrailRoll,
  RefreshResource, GuradianStrength, ExchangeCoin, RewardPanelTips, HomelandChangeHero,
  MagicBoxSelectEquipment, RecastLock, SelectInlayGem, GemInlay, SelectCostEquip,
  OnEquipmentLevelUp, SelectTargetGem, GetEquipment, HomelandBuildingUpgrade, ShowGemInfo, KillMonster,
  KillBoss, GuideGetPositionFunction, UnlockNewFunction, ChangeHard,
  OnLogoutSuccess, RefreshFriendLists, FriendNewChat, NotifyAddFriend, NotifyDelFriend,
  NotifyAgreeFriend, OnHeadIconChange, OnHeadIconEdgeChange, ChangeMainPanelPage,
  HangUpShakeRewardImage,
  MsgNetState, MemoryNotEnough,
};

// One past the last enumerator, 71. Appending a message means raising this, adding its name and
// naming the new last enumerator in the static_assert beside the name table.
inline constexpr int32_t kMsgTypeCount = 72;

// The value's name, or its integer for a value outside the enumeration.
std::string MsgTypeName(MsgType value);

}  // namespace BrimelFrame
