#pragma once
// The key/value game settings and the templates to preload, a settings asset of the content. The
// asset is loaded once through the resource cache and its settings indexed on first use; a missing
// asset is tried again on the next read, and its index stays empty.

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/SettingsAsset.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "support/lang/OrderedMap.h"

namespace Vostrelin {

class GameConfigKeyValue {
 public:
  std::string ConfigKey;
  std::string ConfigValue;
};

class GameConfigAssets : public engine::SettingsAsset {
 public:
  static constexpr const char* kTypeName = "Vostrelin.GameConfigAssets";
  static constexpr const char* kPath = "Assets/Configs/GameConfig/GameConfigAssets.asset";
  using Index = support::lang::OrderedMap<std::string, std::string>;

  std::vector<GameConfigKeyValue> Configs;
  std::vector<std::string> AsyncLoadPrototypes;

  // The cached asset, loaded first when none is cached (null while the content lacks it).
  static engine::tasks::Task<engine::Ref<GameConfigAssets>> mGameConfigAssets();
  // The settings by key, a later entry of a key overwriting an earlier one. Built once: a call made
  // while the first build waits for the asset shares that build.
  static engine::tasks::Task<const Index*> ConfigassetsDic();
  // The value of a setting; empty when the key is absent.
  static engine::tasks::Task<std::string> GetValue(std::string key);
  static engine::tasks::Task<std::vector<std::string>> mAsyncLoadPrototypes();


 private:
  static engine::tasks::Task<void> BuildIndex();

  static inline engine::Ref<GameConfigAssets> gameconfigs;
  static inline std::optional<Index> configassetsDic;
  static inline std::optional<engine::tasks::Task<void>> indexBuild;
};

}  // namespace Vostrelin
