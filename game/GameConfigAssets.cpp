/*
 * Reads the settings asset through a shared cached reference and answers key lookups from an index
 * built over it. GetValue awaits ConfigassetsDic, which starts BuildIndex on the first call and
 * lets later calls await the same task, while the preload list is read straight from the asset.
 */
#include "game/GameConfigAssets.h"

#include "engine/assets/TypeRegistry.h"
#include "game/CachedSettingsLoad.h"

namespace Vostrelin {
namespace {

const engine::RecordRegistration<GameConfigKeyValue> keyValueType("Vostrelin.GameConfigKeyValue", [](auto& r) {
  r.Field("ConfigKey", &GameConfigKeyValue::ConfigKey).Field("ConfigValue", &GameConfigKeyValue::ConfigValue);
});
const engine::RecordRegistration<GameConfigAssets> assetType(GameConfigAssets::kTypeName, [](auto& r) {
  r.Field("Configs", &GameConfigAssets::Configs).Field("AsyncLoadPrototypes", &GameConfigAssets::AsyncLoadPrototypes);
});

}  // namespace

engine::tasks::Task<engine::Ref<GameConfigAssets>> GameConfigAssets::mGameConfigAssets() {
  return LoadCachedSettings(&gameconfigs, kPath);
}

engine::tasks::Task<void> GameConfigAssets::BuildIndex() {
  engine::Ref<GameConfigAssets> asset = co_await mGameConfigAssets();
  if (!asset) co_return;
  for (const GameConfigKeyValue& entry : asset->Configs) configassetsDic->set(entry.ConfigKey, entry.ConfigValue);
}

engine::tasks::Task<const GameConfigAssets::Index*> GameConfigAssets::ConfigassetsDic() {
  if (!configassetsDic) {
    // Must exist before BuildIndex runs, which writes through this optional without checking it.
    // Being set also marks the build as started, so a missing asset leaves an empty index that is
    // not built again.
    configassetsDic.emplace();
    indexBuild = BuildIndex();
  }
  // Every caller, the first included, waits for the one build (at once when it has finished).
  engine::tasks::Task<void> build = *indexBuild;
  co_await build;
  co_return &*configassetsDic;
}

engine::tasks::Task<std::string> GameConfigAssets::GetValue(std::string key) {
  const Index* index = co_await ConfigassetsDic();
  const std::string* value = index->tryGet(key);
  // A key stored with no text gives the same answer as an absent one.
  co_return value == nullptr ? std::string() : *value;
}

engine::tasks::Task<std::vector<std::string>> GameConfigAssets::mAsyncLoadPrototypes() {
  engine::Ref<GameConfigAssets> asset = co_await mGameConfigAssets();
  co_return asset ? asset->AsyncLoadPrototypes : std::vector<std::string>();
}

}  // namespace Vostrelin
