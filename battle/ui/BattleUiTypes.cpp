// The battle widgets, registered so that object templates carry them with their settings.

#include "battle/ui/AttackSign.h"
#include "battle/ui/AttackTipLasted.h"
#include "battle/ui/AttackTipsOnce.h"
#include "battle/ui/EnemyDamage.h"
#include "battle/ui/EnemyBossLifeBar.h"
#include "battle/ui/EnemyTip.h"
#include "battle/ui/EnergyBar.h"
#include "battle/ui/EnergyFullEffect.h"
#include "battle/ui/GameHintFactory.h"
#include "battle/ui/HintAble.h"
#include "battle/ui/HintBase.h"
#include "battle/ui/PlayerDamage.h"
#include "battle/ui/PlayerRecover.h"
#include "battle/ui/PlayerStrike.h"
#include "engine/assets/RecordBuilder.h"
#include "engine/assets/TypeRegistry.h"

namespace {

using namespace Vostrelin;

// One field list for the four damage widgets, so that their shared settings keep the same names.
// It is a template because the builder is typed by the concrete widget while the members belong to
// BaseDamage. Per-use state such as sequence and hasrecycle is not listed: Init and the animation
// set it anew.
template <class T>
void DamageFields(engine::RecordBuilder<T>& r) {
  // The references in this list may stay empty in a template, since BaseDamage looks up the
  // missing ones when it wakes; the plain values have no such lookup and fall back to their
  // defaults in the class.
  r.Field("moveY", &BaseDamage::moveY)
      .Field("moveX", &BaseDamage::moveX)
      .Field("time", &BaseDamage::time)
      .Field("size", &BaseDamage::size)
      .Field("easeType", &BaseDamage::easeType)
      .Field("isFadeOut", &BaseDamage::isFadeOut)
      .Field("rectTransform", &BaseDamage::rectTransform)
      .Field("canvasGroup", &BaseDamage::canvasGroup)
      .Field("text", &BaseDamage::text)
      .Field("circleOutline", &BaseDamage::circleOutline)
      .Field("canvas", &BaseDamage::canvas)
      .Field("camUI", &BaseDamage::camUI);
}

// These registrations are objects at namespace scope, so their constructors do the work during
// static initialization, without a call from elsewhere. The quoted name is separate from the C++
// class name: renaming the class leaves it as it is, while changing the string changes the
// registered name.
const engine::RecordRegistration<PlayerDamage> playerDamage("Vostrelin.PlayerDamage", [](auto& r) {
  DamageFields(r);
  r.Field("MMaxCount", &PlayerDamage::MMaxCount).Field("MiddleCount", &PlayerDamage::MiddleCount);
});
const engine::RecordRegistration<PlayerStrike> playerStrike("Vostrelin.PlayerStrike", [](auto& r) {
  DamageFields(r);
  r.Field("strikeIcon", &PlayerStrike::strikeIcon);
});
// Adds nothing to the shared list; a new setting of this widget has to be chained after
// DamageFields, as PlayerStrike does with strikeIcon.
const engine::RecordRegistration<EnemyDamage> enemyDamage("Vostrelin.EnemyDamage", [](auto& r) { DamageFields(r); });
const engine::RecordRegistration<PlayerRecover> playerRecover("Vostrelin.PlayerRecover",
                                                              [](auto& r) { DamageFields(r); });


// Shared by AttackTipsOnce and AttackTipLasted. The holder is left out because Place stores it at
// run time.
template <class T>
void AttackTipFields(engine::RecordBuilder<T>& r) {
  // EnemyAttackTip::Awake assigns camUI, rectTransform, canvas and canvasGroup from its own
  // lookups, whatever was set before. root keeps its earlier value only when there is no child
  // "Icon", and size holds until Place stores a new one.
  r.Field("size", &EnemyAttackTip::size)
      .Field("showTime", &EnemyAttackTip::showTime)
      .Field("camUI", &EnemyAttackTip::camUI)
      .Field("rectTransform", &EnemyAttackTip::rectTransform)
      .Field("canvas", &EnemyAttackTip::canvas)
      .Field("canvasGroup", &EnemyAttackTip::canvasGroup)
      .Field("root", &EnemyAttackTip::root)
      .Field("tid", &EnemyAttackTip::tid);
}

// Lists its fields itself instead of using AttackTipFields, so a change to that shared list does
// not reach this widget.
const engine::RecordRegistration<EnemyTip> enemyTip("Vostrelin.EnemyTip", [](auto& r) {
  r.Field("rectTransform", &EnemyTip::rectTransform)
      .Field("root", &EnemyTip::root)
      .Field("icon", &EnemyTip::icon)
      .Field("canvasScaler", &EnemyTip::canvasScaler)
      .Field("canvas", &EnemyTip::canvas)
      .Field("frame", &EnemyTip::frame);
});
const engine::RecordRegistration<AttackTipsOnce> attackTipsOnce("Vostrelin.AttackTipsOnce",
                                                                [](auto& r) { AttackTipFields(r); });
const engine::RecordRegistration<AttackTipLasted> attackTipLasted("Vostrelin.AttackTipLasted",
                                                                  [](auto& r) { AttackTipFields(r); });
const engine::RecordRegistration<AttackSign> attackSign("Vostrelin.AttackSign", [](auto& r) {
  r.Field("m_followenemy", &AttackSign::m_followenemy).Field("m_FollowZPos", &AttackSign::m_FollowZPos);
});

// The members are named through HintBase, yet only HintInvincible is registered with them; another
// hint class would need its own registration.
const engine::RecordRegistration<HintInvincible> hintInvincible("Vostrelin.HintInvincible", [](auto& r) {
  r.Field("moveY", &HintBase::moveY)
      .Field("time", &HintBase::time)
      .Field("easeType", &HintBase::easeType)
      .Field("isFadeOut", &HintBase::isFadeOut)
      .Field("rectTransform", &HintBase::rectTransform)
      .Field("canvasGroup", &HintBase::canvasGroup)
      .Field("canvas", &HintBase::canvas)
      .Field("camUI", &HintBase::camUI);
});
const engine::RecordRegistration<HintAble> hintAble("Vostrelin.HintAble", [](auto& r) {
  r.Field("hintMsg", &HintAble::hintMsg).Field("isTop", &HintAble::isTop);
});
// An empty callback registers the type with no fields.
const engine::RecordRegistration<GameHintFactory> gameHintFactory("Vostrelin.GameHintFactory", [](auto&) {});

const engine::RecordRegistration<EnergyBar> energyBar("Vostrelin.EnergyBar", [](auto& r) {
  r.Field("shakeTime", &EnergyBar::shakeTime)
      .Field("shakeStrength", &EnergyBar::shakeStrength)
      .Field("vibrato", &EnergyBar::vibrato)
      .Field("handle", &EnergyBar::handle)
      .Field("fill", &EnergyBar::fill)
      .Field("fullSp", &EnergyBar::fullSp)
      .Field("chargeSp", &EnergyBar::chargeSp)
      .Field("fullTop", &EnergyBar::fullTop)
      .Field("chargeTop", &EnergyBar::chargeTop)
      .Field("deficiencyEnergy", &EnergyBar::deficiencyEnergy)
      .Field("textCurEnergy", &EnergyBar::textCurEnergy);
});
const engine::RecordRegistration<EnergyFullEffect> energyFullEffect("Vostrelin.EnergyFullEffect", [](auto&) {});
// totalHP and singleLayerHP are handed to the bar data in Start, so they must be set before then.
// The order of hpColors matters: the first entry colours layer 1, the second layer 2, and the list
// repeats when there are more layers than colours. The bar data itself is not listed, because
// Start initializes it.
const engine::RecordRegistration<EnemyBossLifeBar> bossLifeBar("Vostrelin.EnemyBossLifeBar", [](auto& r) {
  r.Field("background", &EnemyBossLifeBar::background)
      .Field("foreground", &EnemyBossLifeBar::foreground)
      .Field("CurrentHPInfo", &EnemyBossLifeBar::CurrentHPInfo)
      .Field("CurrentHPLayer", &EnemyBossLifeBar::CurrentHPLayer)
      .Field("hpColors", &EnemyBossLifeBar::hpColors)
      .Field("singleLayerHP", &EnemyBossLifeBar::singleLayerHP)
      .Field("totalHP", &EnemyBossLifeBar::totalHP);
});

}  // namespace
