/*
 * Describes the preload settings records to the engine's type registry, so that their fields can
 * be reached by name, and offers one lookup by asset name. The registrations are namespace-level
 * constants whose constructors do the work during static initialisation, so no function here has
 * to be called for them. Each pairs a type name with a lambda that lists the fields.
 */
#include "startup/PreloadSettings.h"

#include "engine/assets/TypeRegistry.h"

namespace BrimelFrame::ABFrame {
namespace {

// The strings are names in their own right, apart from the C++ members: renaming a member leaves
// them as they are, and their spelling, as in "IsDestoryOnFightOver", has to match what the
// registry is asked for.
const engine::RecordRegistration<PreloadPrototypeInfo> prototypeInfo("BrimelFrame.ABFrame.PreloadPrototypeInfo",
                                                                     [](auto& r) {
  r.Field("EffectName", &PreloadPrototypeInfo::EffectName)
      .Field("PreLoadCount", &PreloadPrototypeInfo::PreLoadCount)
      .Field("IsDestoryOnFightOver", &PreloadPrototypeInfo::IsDestoryOnFightOver);
});

const engine::RecordRegistration<PreLoadInfo> preLoadInfo("BrimelFrame.ABFrame.PreLoadInfo", [](auto& r) {
  r.Field("Key", &PreLoadInfo::Key).Field("Effects", &PreLoadInfo::Effects);
});

// The type name comes from the class's own constant here, so the registration and other users of
// kTypeName can't drift apart.
const engine::RecordRegistration<PreloadEffectAssets> effectAssets(PreloadEffectAssets::kTypeName, [](auto& r) {
  r.Field("m_ConstLoadEffects", &PreloadEffectAssets::m_ConstLoadEffects)
      .Field("m_GodEffects", &PreloadEffectAssets::m_GodEffects)
      .Field("m_PreLoadEnemyFightAssets", &PreloadEffectAssets::m_PreLoadEnemyFightAssets)
      .Field("m_PreLoadHeroFightAssets", &PreloadEffectAssets::m_PreLoadHeroFightAssets)
      .Field("m_HeroAtkEffects", &PreloadEffectAssets::m_HeroAtkEffects);
});

const engine::RecordRegistration<PreLoadTipInfo> tipInfo("BrimelFrame.ABFrame.PreLoadTipInfo", [](auto& r) {
  r.Field("explain", &PreLoadTipInfo::explain)
      .Field("id", &PreLoadTipInfo::id)
      .Field("type", &PreLoadTipInfo::type)
      .Field("DescLanKey", &PreLoadTipInfo::DescLanKey);
});

const engine::RecordRegistration<PreloadTipAssets> tipAssets(PreloadTipAssets::kTypeName, [](auto& r) {
  r.Field("mTips", &PreloadTipAssets::mTips);
});

const engine::RecordRegistration<UIPreLoadAssetInfo> uiAssetInfo("BrimelFrame.ABFrame.UIPreLoadAssetInfo", [](auto& r) {
  r.Field("CurentAsset", &UIPreLoadAssetInfo::CurentAsset).Field("NextLoadAssets", &UIPreLoadAssetInfo::NextLoadAssets);
});

const engine::RecordRegistration<UIPreLoadAssetConfig> uiAssetConfig(UIPreLoadAssetConfig::kTypeName, [](auto& r) {
  r.Field("PreLoadAssets", &UIPreLoadAssetConfig::PreLoadAssets);
});

}  // namespace

// Scans from the front, so the first of several entries with the same CurentAsset wins. An unset
// list and an unknown name both give null. The result points into the list itself, so it holds
// only as long as this config and its list stay unchanged.
const UIPreLoadAssetInfo* UIPreLoadAssetConfig::GetPreLoadAssetInfo(const std::string& assetName) const {
  if (!PreLoadAssets) return nullptr;
  for (const UIPreLoadAssetInfo& info : *PreLoadAssets) {
    if (info.CurentAsset == assetName) return &info;
  }
  return nullptr;
}

}  // namespace BrimelFrame::ABFrame
