#pragma once
// The preload settings assets of the content, read by the hot-update code: per UI asset the assets
// to load next, the effect templates to preload before fights, and the loading tips.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/SettingsAsset.h"

namespace BrimelFrame::ABFrame {

struct PreloadPrototypeInfo {
  std::string EffectName;
  int32_t PreLoadCount = 0;
  bool IsDestoryOnFightOver = false;
};

struct PreLoadInfo {
  std::string Key;
  std::vector<PreloadPrototypeInfo> Effects;
};

class PreloadEffectAssets : public engine::SettingsAsset {
 public:
  static constexpr const char* kTypeName = "BrimelFrame.ABFrame.PreloadEffectAssets";

  std::vector<PreloadPrototypeInfo> m_ConstLoadEffects;
  std::vector<PreloadPrototypeInfo> m_GodEffects;
  std::vector<PreLoadInfo> m_PreLoadEnemyFightAssets;
  std::vector<PreLoadInfo> m_PreLoadHeroFightAssets;
  std::vector<PreLoadInfo> m_HeroAtkEffects;
};

struct PreLoadTipInfo {
  std::string explain;
  int32_t id = 0;
  int32_t type = 0;
  std::string DescLanKey;  // a localisation key
};

class PreloadTipAssets : public engine::SettingsAsset {
 public:
  static constexpr const char* kTypeName = "BrimelFrame.ABFrame.PreloadTipAssets";

  std::vector<PreLoadTipInfo> mTips;
};

struct UIPreLoadAssetInfo {
  std::string CurentAsset;
  std::vector<std::string> NextLoadAssets;
};

class UIPreLoadAssetConfig : public engine::SettingsAsset {
 public:
  static constexpr const char* kTypeName = "BrimelFrame.ABFrame.UIPreLoadAssetConfig";

  std::optional<std::vector<UIPreLoadAssetInfo>> PreLoadAssets;  // none: not set in the content

  // The first entry for the asset; null when none matches or the list is absent.
  const UIPreLoadAssetInfo* GetPreLoadAssetInfo(const std::string& assetName) const;
};

// Callbacks waiting for an asset's preload, first in first out; nothing takes them out yet.
class AssetPreLoadInfo {
 public:
  std::deque<std::function<void()>> m_LoadCallbacks;

  void AddCallBack(std::function<void()> callback) { m_LoadCallbacks.push_back(std::move(callback)); }
};

}  // namespace BrimelFrame::ABFrame
