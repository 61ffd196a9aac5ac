// The battle-world components, settings assets and their records, registered so that content and
// object templates carry them.

#include "battle/world/AmStateTransitionAssets.h"
#include "battle/world/AnimationEventConfigAssets.h"
#include "battle/world/AoeModel.h"
#include "battle/world/AoeState.h"
#include "battle/world/AttackChecker.h"
#include "battle/world/BaseEnemyWeapon.h"
#include "battle/world/BattleTuningAssets.h"
#include "battle/world/ColliderCallBackTool.h"
#include "battle/world/EmeyPublicProterity.h"
#include "battle/world/EnemyAmPlayerSpeedAssets.h"
#include "battle/world/HotEnemyWeaponComponent.h"
#include "battle/world/HotPlayerWeaponComponent.h"
#include "battle/world/SkillParams.h"
#include "battle/world/VectorCircleAoe.h"
#include "engine/assets/TypeRegistry.h"

namespace {

using BrimelFrame::AoeModel;
using BrimelFrame::AoeState;
using engine::RecordRegistration;

// --- Area effects ---

const RecordRegistration<AoeModel> aoeModel(AoeModel::kTypeName, [](auto& r) {
  // Each pair joins a text key to a member pointer. The compiler checks the member but not the
  // text, so renaming a member leaves its key unchanged and a mistyped key still compiles.
  r.Field("AoeName", &AoeModel::AoeName).Field("prototypePath", &AoeModel::prototypePath);
  r.Field("Localpos", &AoeModel::Localpos).Field("duration", &AoeModel::duration).Field("Range", &AoeModel::Range);
  // Range and AttackAngle bound what VectorCircleAoe::AttackComponents keeps. AttackAngle is the
  // full opening of the sector, so 60 admits up to 30 on either side of the attack direction.
  r.Field("AttackAngle", &AoeModel::AttackAngle).Field("MPerTickTime", &AoeModel::MPerTickTime);
});
const RecordRegistration<AoeState> aoeState(AoeState::kTypeName, [](auto&) {});
const RecordRegistration<VectorCircleAoe> vectorCircleAoe(VectorCircleAoe::kTypeName, [](auto& r) {
  // AttackComponents measures angles from MAttackDir, so it is the middle of the sector; the size
  // of the sector comes from the AoeModel.
  r.Field("MAttackDir", &VectorCircleAoe::MAttackDir);
});

// --- State transitions ---

const RecordRegistration<StateTransiton> stateTransiton("StateTransiton", [](auto& r) {
  // StateTransiton declares no kTypeName, so its name is written out above.
  // BaseState::CanTransition reads CanTranSitionAll first; when that is set, CanTransitonStates
  // has no effect.
  r.Field("StateId", &StateTransiton::StateId).Field("CanTranSitionAll", &StateTransiton::CanTranSitionAll);
  r.Field("CanTransitonStates", &StateTransiton::CanTransitonStates);
});
const RecordRegistration<AmStateTransitionAssets> stateTransitionAssets(
    AmStateTransitionAssets::kTypeName, [](auto& r) { r.Field("States", &AmStateTransitionAssets::States); });

// --- Hit detection ---

const RecordRegistration<AttackChecker> attackChecker(AttackChecker::kTypeName, [](auto& r) {
  // The OverLap keys lack the m_ prefix of the other keys because each key repeats its member's
  // spelling.
  r.Field("m_IsPVPAttackChecker", &AttackChecker::m_IsPVPAttackChecker).Field("m_CheckType", &AttackChecker::m_CheckType);
  r.Field("m_ColliderCheckAngle", &AttackChecker::m_ColliderCheckAngle).Field("m_checklayer", &AttackChecker::m_checklayer);
  r.Field("m_RayCount", &AttackChecker::m_RayCount).Field("m_RayLength", &AttackChecker::m_RayLength);
  r.Field("m_RayMaxAngle", &AttackChecker::m_RayMaxAngle).Field("OverLapLength", &AttackChecker::OverLapLength);
  r.Field("OverLapWidth", &AttackChecker::OverLapWidth).Field("OverLapHeigh", &AttackChecker::OverLapHeigh);
  r.Field("m_CheckRotateAngle", &AttackChecker::m_CheckRotateAngle);
  r.Field("m_raycheckInternal", &AttackChecker::m_raycheckInternal).Field("m_size", &AttackChecker::m_size);
});
// No fields are listed: the four callbacks are events that code subscribes to at run time, not
// values for content to carry.
const RecordRegistration<ColliderCallBackTool> colliderCallBackTool(ColliderCallBackTool::kTypeName, [](auto&) {});
const RecordRegistration<BaseEnemyWeapon> baseEnemyWeapon(BaseEnemyWeapon::kTypeName, [](auto& r) {
  // OnDisable puts m_attackCount back to 0, so a value loaded here lasts at most until the first
  // disable.
  r.Field("m_Mutiple", &BaseEnemyWeapon::m_Mutiple).Field("m_attackCount", &BaseEnemyWeapon::m_attackCount);
});
const RecordRegistration<HotEnemyWeaponComponent> hotEnemyWeapon(HotEnemyWeaponComponent::kTypeName, [](auto& r) {
  using W = HotEnemyWeaponComponent;
  // m_hideTimer is left out because it is running state, which OnEnable arms again from
  // m_HideColliderTime.
  r.Field("m_AttackEffectName", &W::m_AttackEffectName).Field("m_Mutiple", &W::m_Mutiple);
  r.Field("m_IsForward", &W::m_IsForward).Field("m_AttackAngle", &W::m_AttackAngle);
  r.Field("m_HideColliderTime", &W::m_HideColliderTime).Field("m_weaponCol", &W::m_weaponCol);
});
const RecordRegistration<HotPlayerWeaponComponent> hotPlayerWeapon(HotPlayerWeaponComponent::kTypeName, [](auto& r) {
  using W = HotPlayerWeaponComponent;
  // m_AttackType is an enum with fixed int32_t values: Collider 0, Range 1 and RayLine 2.
  r.Field("m_AttackType", &W::m_AttackType).Field("m_MutipleAttack", &W::m_MutipleAttack);
  r.Field("m_AttackRange", &W::m_AttackRange).Field("m_AttackInternal", &W::m_AttackInternal);
  r.Field("m_UseCollisionStrength", &W::m_UseCollisionStrength).Field("m_AttackAngle", &W::m_AttackAngle);
  r.Field("m_StartAtkTime", &W::m_StartAtkTime).Field("m_EndAtkTime", &W::m_EndAtkTime);
  r.Field("m_halfatkangle", &W::m_halfatkangle).Field("m_CheckRotateAngle", &W::m_CheckRotateAngle);
  r.Field("m_RayTargetTs", &W::m_RayTargetTs).Field("m_HideColliderTime", &W::m_HideColliderTime);
});
const RecordRegistration<AttackRange> attackRange(AttackRange::kTypeName, [](auto& r) {
  // This component is separate from the weapon's m_AttackRange setting: its range starts at 3.5,
  // the weapon's at 10.
  r.Field("m_AtkRange", &AttackRange::m_AtkRange);
});

// --- Tuning assets ---

const RecordRegistration<EnemyAmPlayeSpeedStruct> speedRow("EnemyAmPlayeSpeedStruct", [](auto& r) {
  using S = EnemyAmPlayeSpeedStruct;
  // EnemyTypeStr becomes the key of the speed index, so two rows naming one type leave a single
  // entry, taken whole from the later row.
  r.Field("EnemyTypeStr", &S::EnemyTypeStr).Field("m_ForwardAmSpeed", &S::m_ForwardAmSpeed);
  r.Field("m_IdleMoveAmSpeed", &S::m_IdleMoveAmSpeed).Field("m_BackMoveAmSpeed", &S::m_BackMoveAmSpeed);
});
const RecordRegistration<EnemyAmPlayerSpeedAssets> speedAssets(EnemyAmPlayerSpeedAssets::kTypeName, [](auto& r) {
  // Only the row list is registered. The index is built from it on the first look-up, so the rows
  // must be in place before a type is asked for.
  r.Field("EnemyPlaySpeedConfig", &EnemyAmPlayerSpeedAssets::EnemyPlaySpeedConfig);
});
const RecordRegistration<RoleAmPlayeSpeedAssets> roleSpeeds(RoleAmPlayeSpeedAssets::kTypeName, [](auto& r) {
  using S = RoleAmPlayeSpeedAssets;
  // These are the same three speed keys as in an enemy row, but here they start at 1 and there at
  // 0, so a speed that nothing sets differs between the two.
  r.Field("m_ForwardAmSpeed", &S::m_ForwardAmSpeed).Field("m_IdleMoveAmSpeed", &S::m_IdleMoveAmSpeed);
  r.Field("m_BackMoveAmSpeed", &S::m_BackMoveAmSpeed);
});
const RecordRegistration<EmPublicProperity> publicRow("EmPublicProperity", [](auto& r) {
  using P = EmPublicProperity;
  r.Field("EnemyTypeStr", &P::EnemyTypeStr).Field("m_hurtSpScal", &P::m_hurtSpScal);
  r.Field("m_hurtSpHeight", &P::m_hurtSpHeight).Field("m_ForwardPos", &P::m_ForwardPos);
  r.Field("m_HorizontalPos", &P::m_HorizontalPos).Field("m_AttckTipOffset", &P::m_AttckTipOffset);
  r.Field("m_AttckTipSize", &P::m_AttckTipSize).Field("m_AttackTipDuring", &P::m_AttackTipDuring);
  r.Field("m_AttackBeforeTime", &P::m_AttackBeforeTime).Field("m_AttackTipAlways", &P::m_AttackTipAlways);
});
const RecordRegistration<EmeyPublicProterity> publicAssets(EmeyPublicProterity::kTypeName, [](auto& r) {
  // The index m_properityDic stays unregistered because ProperityDic derives it from this list.
  r.Field("m_PublicPeoteritys", &EmeyPublicProterity::m_PublicPeoteritys);
});
const RecordRegistration<EnemyEvtInfo::EmAmEvtInfo> enemyEvent("EnemyEvtInfo.EmAmEvtInfo", [](auto& r) {
  using E = EnemyEvtInfo::EmAmEvtInfo;
  // The registered name writes the nesting with a dot, as the player's counterpart below does.
  // IsSecondEvts is listed for enemy events only.
  r.Field("AmName", &E::AmName).Field("EvtName", &E::EvtName).Field("EvtTime", &E::EvtTime);
  r.Field("IsSecondEvts", &E::IsSecondEvts);
});
const RecordRegistration<EnemyEvtInfo> enemyEvents("EnemyEvtInfo", [](auto& r) {
  r.Field("EnemyName", &EnemyEvtInfo::EnemyName).Field("EnemyEnName", &EnemyEvtInfo::EnemyEnName);
  r.Field("AmEvtList", &EnemyEvtInfo::AmEvtList);
});
const RecordRegistration<EnemyAmEvtConfigAssets> enemyEventAssets(EnemyAmEvtConfigAssets::kTypeName, [](auto& r) {
  // The key is PlayerEvtInfos for enemies too, the same as in PlayerAmEvtConfigAssets; the
  // registered type name tells the two assets apart.
  r.Field("PlayerEvtInfos", &EnemyAmEvtConfigAssets::PlayerEvtInfos);
});
const RecordRegistration<PlayerEvtInfo::AmEvtInfo> playerEvent("PlayerEvtInfo.AmEvtInfo", [](auto& r) {
  using E = PlayerEvtInfo::AmEvtInfo;
  r.Field("AmName", &E::AmName).Field("EvtName", &E::EvtName).Field("EvtTime", &E::EvtTime);
});
const RecordRegistration<PlayerEvtInfo> playerEvents("PlayerEvtInfo", [](auto& r) {
  r.Field("RoleName", &PlayerEvtInfo::RoleName).Field("m_PlayerType", &PlayerEvtInfo::m_PlayerType);
  r.Field("AmEvtList", &PlayerEvtInfo::AmEvtList);
});
const RecordRegistration<PlayerAmEvtConfigAssets> playerEventAssets(PlayerAmEvtConfigAssets::kTypeName, [](auto& r) {
  r.Field("PlayerEvtInfos", &PlayerAmEvtConfigAssets::PlayerEvtInfos);
});
const RecordRegistration<PlayerCtrlAssets> playerCtrl(PlayerCtrlAssets::kTypeName, [](auto& r) {
  using P = PlayerCtrlAssets;
  // The X and Z settings are separate and start apart: the multipliers at 2 and 3, the m_Max pair
  // at 100 and 50, the m_Energy pair at 250 and 50.
  r.Field("m_XmoveMutiple", &P::m_XmoveMutiple).Field("m_ZmoveMutiple", &P::m_ZmoveMutiple);
  r.Field("m_NoMoveEnergyRecoverSpeed", &P::m_NoMoveEnergyRecoverSpeed);
  r.Field("m_MoveTakeEnergySpeed", &P::m_MoveTakeEnergySpeed).Field("m_MaxXmove", &P::m_MaxXmove);
  r.Field("m_MaxZmove", &P::m_MaxZmove).Field("m_EnergyZmove", &P::m_EnergyZmove);
  r.Field("m_EnergyXmove", &P::m_EnergyXmove).Field("FingerSpeed", &P::FingerSpeed);
});
const RecordRegistration<SuoErShakeLightInfo> lightRow("SuoErShakeLightInfo", [](auto& r) {
  using L = SuoErShakeLightInfo;
  // Rate starts at 0.2 and the other figures at 0, so a row that sets only Level keeps an
  // AttackRange and a MaxEnemyNum of 0.
  r.Field("Level", &L::Level).Field("AttackRange", &L::AttackRange).Field("MaxEnemyNum", &L::MaxEnemyNum);
  r.Field("AttackFactor", &L::AttackFactor).Field("Rate", &L::Rate);
});
const RecordRegistration<SuoErShakeLightConfig> lightConfig(SuoErShakeLightConfig::kTypeName, [](auto& r) {
  // LightInfos is a plain list without an index by Level, unlike the enemy assets above, so
  // nothing here enforces the order or uniqueness of levels.
  r.Field("LightInfos", &SuoErShakeLightConfig::LightInfos);
});

// --- Skill parameters ---

const RecordRegistration<FeiNaBallParam> feiNaBall(FeiNaBallParam::kTypeName, [](auto& r) {
  r.Field("m_SlowSpeedPercent", &FeiNaBallParam::m_SlowSpeedPercent);
  r.Field("m_SlowSpeedtime", &FeiNaBallParam::m_SlowSpeedtime).Field("m_BallStartScal", &FeiNaBallParam::m_BallStartScal);
});
const RecordRegistration<FluteRabbitMisic> fluteRabbit(FluteRabbitMisic::kTypeName, [](auto& r) {
  using F = FluteRabbitMisic;
  // The distances start at 1, 5, 10 and 10, so m_CenterDis and m_MaxDis coincide until content
  // sets them apart.
  r.Field("m_BorderDis", &F::m_BorderDis).Field("m_MinDis", &F::m_MinDis).Field("m_CenterDis", &F::m_CenterDis);
  r.Field("m_MaxDis", &F::m_MaxDis).Field("m_During", &F::m_During);
});
const RecordRegistration<KuLouBackSward> kuLouBackSward(KuLouBackSward::kTypeName, [](auto& r) {
  using K = KuLouBackSward;
  // m_moveCurve has no initial value written in its class, so it starts as whatever a default
  // AnimationCurve is.
  r.Field("m_moveCurve", &K::m_moveCurve).Field("m_targetDis", &K::m_targetDis).Field("m_MoveSpeed", &K::m_MoveSpeed);
  r.Field("m_RestTime", &K::m_RestTime).Field("m_RotateSpeed", &K::m_RotateSpeed);
});
const RecordRegistration<NoBackFeiDao> noBackFeiDao(NoBackFeiDao::kTypeName, [](auto& r) {
  using N = NoBackFeiDao;
  // The fields are registered together whichever KuLouSwardType is chosen, so a template can carry
  // values for both kinds.
  r.Field("m_KuLouSwardType", &N::m_KuLouSwardType).Field("m_Movetarget", &N::m_Movetarget);
  r.Field("m_render", &N::m_render).Field("m_nodePoint", &N::m_nodePoint).Field("m_CruveFactor", &N::m_CruveFactor);
  r.Field("m_SwardBirthInternal", &N::m_SwardBirthInternal).Field("m_Height", &N::m_Height);
  r.Field("m_ScalTime", &N::m_ScalTime).Field("m_MaxSwardScal", &N::m_MaxSwardScal);
  r.Field("m_ResetTime", &N::m_ResetTime).Field("m_During", &N::m_During).Field("m_AngleSpeed", &N::m_AngleSpeed);
  r.Field("m_MoveTargetSpeed", &N::m_MoveTargetSpeed);
});

}  // namespace
