// The hero, chapter, grail and selection widgets, registered so that object templates carry them
// with their references. ChapterImage's events are wired in code: templates hold no calls.

#include "engine/assets/RecordBuilder.h"
#include "engine/assets/TypeRegistry.h"
#include "game/widgets/ChapterWidgets.h"
#include "game/widgets/GrailWidgets.h"
#include "game/widgets/HeroCards.h"
#include "game/widgets/MarkerWidgets.h"
#include "game/widgets/SelectionWidgets.h"

namespace {

using Vostrelin::Hero::GetRoot;
using Vostrelin::Hero::HeroInfomationPanel;
using Vostrelin::Hero::UnGetRoot;
using Vostrelin::Hero::UnlockRoot;

// Registration happens in the constructor of a namespace-scope constant, so it runs during static
// initialisation and no function has to call it. The constants have internal linkage, so nothing
// elsewhere can refer to them; in a static library the linker may drop such an object file unless
// told to keep it.
const engine::RecordRegistration<GetRoot> getRoot("Vostrelin.Hero.GetRoot", [](auto& r) {
  r.Field("textLevel", &GetRoot::textLevel).Field("selectedIcon", &GetRoot::selectedIcon);
  // The list goes through the same Field call as the references, because the member pointer
  // carries the type.
  r.Field("edgeColor", &GetRoot::edgeColor);
});
const engine::RecordRegistration<UnGetRoot> unGetRoot("Vostrelin.Hero.UnGetRoot",
                                                      [](auto& r) { r.Field("textLevel", &UnGetRoot::textLevel); });
const engine::RecordRegistration<UnlockRoot> unlockRoot("Vostrelin.Hero.UnlockRoot",
                                                        [](auto& r) { r.Field("textLevel", &UnlockRoot::textLevel); });
// The keys repeat the members' spelling, including cirtRate and cirtDamage. They are plain
// strings, so renaming a member does not change its key, and changing a key here means changing
// the templates that use it.
const engine::RecordRegistration<HeroInfomationPanel> heroPanel("Vostrelin.Hero.HeroInfomationPanel", [](auto& r) {
  using P = HeroInfomationPanel;
  r.Field("atk", &P::atk).Field("life", &P::life).Field("atkSpeed", &P::atkSpeed).Field("atkRadius", &P::atkRadius);
  r.Field("cirtRate", &P::cirtRate).Field("cirtDamage", &P::cirtDamage).Field("energyRecover", &P::energyRecover);
  r.Field("improveDamage", &P::improveDamage).Field("damageRemissive", &P::damageRemissive);
  r.Field("damageBlock", &P::damageBlock).Field("soulImprove", &P::soulImprove).Field("coinImprove", &P::coinImprove);
  r.Field("bossDamageImprove", &P::bossDamageImprove).Field("comboDamageUp", &P::comboDamageUp);
  // The close button depends on this reference: OnBtnCloseClick returns at once when root is null,
  // and the panel stays open.
  r.Field("root", &P::root);
});

// An empty builder still registers the type under its name; it just declares no fields.
const engine::RecordRegistration<Vostrelin::ChapterImage> chapterImage("Vostrelin.ChapterImage", [](auto&) {});
// The registered name follows the C++ scope: this class is in the global namespace, so its name
// has no "Vostrelin." prefix.
const engine::RecordRegistration<ChapterOnlyLight> chapterLight(
    "ChapterOnlyLight", [](auto& r) { r.Field("lightImage", &ChapterOnlyLight::lightImage); });
// xPos_ is left out because each press overwrites it before the release reads it.
const engine::RecordRegistration<Vostrelin::GrailPanelRoller> grailRoller("Vostrelin.GrailPanelRoller", [](auto&) {});
const engine::RecordRegistration<Vostrelin::GodEquipSkilElParGo> grailParticle("Vostrelin.GodEquipSkilElParGo",
                                                                              [](auto&) {});

const engine::RecordRegistration<UpgradeEffect> upgradeEffect("UpgradeEffect", [](auto& r) {
  r.Field("anim", &UpgradeEffect::anim).Field("particleSystem", &UpgradeEffect::particleSystem);
  r.Field("stateName", &UpgradeEffect::stateName);
});
const engine::RecordRegistration<Vostrelin::SelectIcon> selectIcon("Vostrelin.SelectIcon", [](auto&) {});
const engine::RecordRegistration<Vostrelin::AllSelect> allSelect("Vostrelin.AllSelect", [](auto& r) {
  using A = Vostrelin::AllSelect;
  r.Field("status", &A::status).Field("tick", &A::tick).Field("mark", &A::mark);
});
// The leading underscore belongs to the key "_name" as well as to the member.
const engine::RecordRegistration<Vostrelin::SkillTips> skillTips("Vostrelin.SkillTips", [](auto& r) {
  using S = Vostrelin::SkillTips;
  r.Field("_name", &S::_name).Field("type", &S::type).Field("desc", &S::desc);
});

const engine::RecordRegistration<UnlockHint> unlockHint("UnlockHint", [](auto& r) {
  r.Field("hintMsg", &UnlockHint::hintMsg).Field("isTop", &UnlockHint::isTop);
});
const engine::RecordRegistration<HomeLandAni> homeLandAni("HomeLandAni", [](auto&) {});
const engine::RecordRegistration<ShiLiHuaPrototype> shiLiHua("ShiLiHuaPrototype", [](auto&) {});

}  // namespace
