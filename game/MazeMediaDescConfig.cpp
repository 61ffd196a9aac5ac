/*
 * Registers the maze medals and the ignore list, and answers medal look-ups by id. Instance gives
 * the asset through a load that is handed the static m_instance slot; GetMediaConfigInfo then
 * searches the index that ConfigsDic builds from m_MediaConfigs on first use.
 */
#include "game/MazeMediaDescConfig.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/MyDebuger.h"
#include "game/CachedSettingsLoad.h"

namespace {

const engine::RecordRegistration<MediaConfig> entryType("MediaConfig", [](auto& r) {
  r.Field("NameKey", &MediaConfig::NameKey)
      .Field("ID", &MediaConfig::ID)
      .Field("DescKey", &MediaConfig::DescKey)
      .Field("Icon", &MediaConfig::Icon)
      .Field("NameIcon", &MediaConfig::NameIcon)
      .Field("AtkPercent", &MediaConfig::AtkPercent)
      .Field("AtkSpeedPercent", &MediaConfig::AtkSpeedPercent)
      .Field("CriticalRate", &MediaConfig::CriticalRate)
      .Field("LoseHpPercent", &MediaConfig::LoseHpPercent);
});
const engine::RecordRegistration<MazeMediaDescConfig> assetType(MazeMediaDescConfig::kTypeName, [](auto& r) {
  r.Field("m_MediaConfigs", &MazeMediaDescConfig::m_MediaConfigs);
});
const engine::RecordRegistration<IgnoreProtoAssets> ignoreType(IgnoreProtoAssets::kTypeName, [](auto& r) {
  r.Field("MIgnoreList", &IgnoreProtoAssets::MIgnoreList);
});

}  // namespace

engine::tasks::Task<engine::Ref<MazeMediaDescConfig>> MazeMediaDescConfig::Instance() {
  return Vostrelin::LoadCachedSettings(&m_instance, kPath);
}

const MazeMediaDescConfig::Index& MazeMediaDescConfig::ConfigsDic() {
  if (!m_configdics) {
    // The index is filled in a local and stored only when complete. If a repeated id raises,
    // m_configdics stays unset, so the next call builds again and raises again instead of
    // answering from half an index.
    Index index;
    for (const MediaConfig& entry : m_MediaConfigs) index.add(entry.ID, entry);  // a repeated id raises
    m_configdics = std::move(index);
  }
  return *m_configdics;
}

MediaConfig MazeMediaDescConfig::GetMediaConfigInfo(int32_t id) {
  if (const MediaConfig* entry = ConfigsDic().tryGet(id)) return *entry;
  MyDebuger::LogError("GetMediaConfigInfo not found Id " + std::to_string(id));
  // The empty record has ID 0, so a caller that asked for another id can tell a miss by comparing
  // ids.
  return {};
}
