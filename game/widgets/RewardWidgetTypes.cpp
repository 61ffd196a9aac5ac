// The reward icons, bursts and popup, registered so that object templates carry them with their
// tuning, and the burst's close that the engine calls by name.

#include "engine/assets/RecordBuilder.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/InvokableMethods.h"
#include "game/widgets/EquipmentItem.h"
#include "game/widgets/GetRewardItemItem.h"
#include "game/widgets/IconRewardItems.h"
#include "game/widgets/RewardItemKinds.h"
#include "game/widgets/SellBoxLikeRewardItem.h"
#include "game/widgets/ShowGetRewardItem.h"
#include "game/widgets/StrengthItem.h"

namespace {

using namespace Vostrelin;

// Adds the fields shared by the reward kinds and hands the builder back, so that a kind can chain
// its own fields behind them. The builder's type changes with the kind being registered, hence the
// template; the member pointers belong to RewardItem, so the kind must derive from it.
template <class Builder>
Builder& RewardFields(Builder& r) {
  return r.Field("flyOutTime", &RewardItem::flyOutTime)
      .Field("flyTime", &RewardItem::flyTime)
      .Field("minFlyOutDistance", &RewardItem::minFlyOutDistance)
      .Field("maxFlyOutDistance", &RewardItem::maxFlyOutDistance)
      .Field("startSize", &RewardItem::startSize)
      .Field("endSize", &RewardItem::endSize)
      .Field("easeType", &RewardItem::easeType)
      .Field("delayTiem", &RewardItem::delayTiem)
      .Field("isStartFight", &RewardItem::isStartFight);
}

// For kinds that register no fields of their own. The registration is constructed directly in the
// constant that the caller initializes, without a copy.
template <class Kind>
engine::RecordRegistration<Kind> Plain(const char* name) {
  return engine::RecordRegistration<Kind>(name, [](auto& r) { RewardFields(r); });
}

// For kinds that inherit the icon member of IconRewardItem. A kind that keeps its picture in
// another member, such as MazeGetMediaItem with m_Icon, writes its fields out below.
template <class Kind>
engine::RecordRegistration<Kind> WithIcon(const char* name) {
  return engine::RecordRegistration<Kind>(name, [](auto& r) { RewardFields(r).Field("icon", &IconRewardItem::icon); });
}

// These constants exist for what their constructors do during static initialization; nothing here
// reads them, and the unnamed namespace hides them from other files. A new reward kind needs an
// entry of this sort too.
const auto coin = Plain<CoinItem>("Vostrelin.CoinItem");
const auto diamond = Plain<DiamondItem>("Vostrelin.DiamondItem");
const auto activation = Plain<ActivationItem>("Vostrelin.ActivationItem");
const auto achievement = Plain<AchievementRewardItem>("Vostrelin.AchievementRewardItem");
const auto soul = Plain<SoulItem>("Vostrelin.SoulItem");
const auto marrow = Plain<MarrowItem>("Vostrelin.MarrowItem");
const auto liveness = Plain<LivenessItem>("Vostrelin.LivenessItem");
const auto function = WithIcon<FunctionItem>("Vostrelin.FunctionItem");
const auto functionLanguage = WithIcon<FunctionLanguageItem>("Vostrelin.FunctionLanguageItem");
const auto activityEntrance = WithIcon<FunctionActivityEntranceItem>("Vostrelin.FunctionActivityEntranceItem");
const auto hero = WithIcon<GetHeroItem>("Vostrelin.GetHeroItem");

// The two Num values are factors on startSize, and the two Time values are seconds taken out of
// flyTime, so tuning them also changes how long the approach lasts.
const engine::RecordRegistration<StrengthItem> strength("Vostrelin.StrengthItem", [](auto& r) {
  RewardFields(r)
      .Field("maxNum", &StrengthItem::maxNum)
      .Field("minNum", &StrengthItem::minNum)
      .Field("maxTime", &StrengthItem::maxTime)
      .Field("minTime", &StrengthItem::minTime);
});
const engine::RecordRegistration<EquipmentItem> equipment("Vostrelin.EquipmentItem", [](auto& r) {
  RewardFields(r)
      .Field("item", &EquipmentItem::item)
      .Field("Icon", &EquipmentItem::Icon)
      .Field("IconBg", &EquipmentItem::IconBg)
      .Field("m_BeZierLine", &EquipmentItem::m_BeZierLine);
});
const engine::RecordRegistration<MazeGetMediaItem> mazeMedia("Vostrelin.MazeGetMediaItem", [](auto& r) {
  RewardFields(r).Field("m_Icon", &MazeGetMediaItem::m_Icon);
});

// The first four fields may stay unset: Awake then looks for children with fixed names. The flay
// ranges are offsets from the copies' parent, and bagAlphaTime also shortens the flight of the
// copies, not just the marker's fade.
const engine::RecordRegistration<ShowGetRewardItem> burst("Vostrelin.ShowGetRewardItem", [](auto& r) {
  RewardFields(r)
      .Field("BagBgObj", &ShowGetRewardItem::BagBgObj)
      .Field("activityPointObj", &ShowGetRewardItem::activityPointObj)
      .Field("parentTra", &ShowGetRewardItem::parentTra)
      .Field("PrototypeItem", &ShowGetRewardItem::PrototypeItem)
      .Field("moveTime", &ShowGetRewardItem::moveTime)
      .Field("flayMinX", &ShowGetRewardItem::flayMinX)
      .Field("flayMaxX", &ShowGetRewardItem::flayMaxX)
      .Field("flayMinY", &ShowGetRewardItem::flayMinY)
      .Field("flayMaxY", &ShowGetRewardItem::flayMaxY)
      .Field("maxScale", &ShowGetRewardItem::maxScale)
      .Field("minScale", &ShowGetRewardItem::minScale)
      .Field("m_ItemLargeNum", &ShowGetRewardItem::m_ItemLargeNum)
      .Field("m_endSize", &ShowGetRewardItem::m_endSize)
      .Field("bagAlphaTime", &ShowGetRewardItem::bagAlphaTime)
      .Field("bagZoomTime", &ShowGetRewardItem::bagZoomTime)
      .Field("bagZoomScale", &ShowGetRewardItem::bagZoomScale);
});
// Has its own flyTime and does not go through RewardFields. When a burst spawns a copy it
// overwrites every field here except minMoveTime, so that one keeps the template's value.
const engine::RecordRegistration<GetRewardItemItem> copy("GetRewardItemItem", [](auto& r) {
  r.Field("haveMoveTime", &GetRewardItemItem::haveMoveTime)
      .Field("flyTime", &GetRewardItemItem::flyTime)
      .Field("minMoveTime", &GetRewardItemItem::minMoveTime)
      .Field("m_endSize", &GetRewardItemItem::m_endSize)
      .Field("m_ShowGetRewardItem", &GetRewardItemItem::m_ShowGetRewardItem);
});
// The popup is a plain Behaviour, not a RewardItem, so its startSize is registered from its own
// class. mtext and PrototypeItem_Img may stay unset, as Awake fills them in.
const engine::RecordRegistration<SellBoxLikeRewardItem> popup("SellBoxLikeRewardItem", [](auto& r) {
  r.Field("imageTransform", &SellBoxLikeRewardItem::imageTransform)
      .Field("launchForce", &SellBoxLikeRewardItem::launchForce)
      .Field("bounceMultiplier", &SellBoxLikeRewardItem::bounceMultiplier)
      .Field("maxBounces", &SellBoxLikeRewardItem::maxBounces)
      .Field("minSpeed", &SellBoxLikeRewardItem::minSpeed)
      .Field("maxSpeed", &SellBoxLikeRewardItem::maxSpeed)
      .Field("angle", &SellBoxLikeRewardItem::angle)
      .Field("startSize", &SellBoxLikeRewardItem::startSize)
      .Field("mtext", &SellBoxLikeRewardItem::mtext)
      .Field("PrototypeItem_Img", &SellBoxLikeRewardItem::PrototypeItem_Img)
      .Field("uIOutline", &SellBoxLikeRewardItem::uIOutline)
      .Field("color_exp", &SellBoxLikeRewardItem::color_exp)
      .Field("color_coin", &SellBoxLikeRewardItem::color_coin)
      .Field("colorOutline_exp", &SellBoxLikeRewardItem::colorOutline_exp)
      .Field("colorOutline_coin", &SellBoxLikeRewardItem::colorOutline_coin)
      .Field("ShowTime", &SellBoxLikeRewardItem::ShowTime)
      .Field("colorTime", &SellBoxLikeRewardItem::colorTime)
      .Field("hideTime", &SellBoxLikeRewardItem::hideTime);
});
// The flag only gives the lambda an initializer to run in, so that the method is registered before
// a burst can ask for it. The text must stay equal to the one that ShowGetRewardItem passes to
// Invoke and CancelInvoke.
const bool closeByName = [] {
  engine::InvokableMethods::Register("FunCloseSelf", &ShowGetRewardItem::FunCloseSelf);
  return true;
}();

}  // namespace
