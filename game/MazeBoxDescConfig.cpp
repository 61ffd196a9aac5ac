/*
 * Loads the maze cell descriptions and answers look-ups by ground kind. Instance gives the asset
 * through a load that is handed the static m_instance slot; on that asset GetMazeBoxDes asks
 * BosDescInfoDic, which turns the entry list into an index on the first call.
 */
#include "game/MazeBoxDescConfig.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/MyDebuger.h"
#include "game/CachedSettingsLoad.h"

namespace Vostrelin {
namespace {

const engine::RecordRegistration<MazeBoxDesInfo> entryType("Vostrelin.MazeBoxDesInfo", [](auto& r) {
  r.Field("GroundType", &MazeBoxDesInfo::GroundType)
      .Field("TitleNameKey", &MazeBoxDesInfo::TitleNameKey)
      .Field("DetialInfoKey", &MazeBoxDesInfo::DetialInfoKey)
      .Field("BoxIcon", &MazeBoxDesInfo::BoxIcon)
      .Field("ViewIcon", &MazeBoxDesInfo::ViewIcon)
      .Field("MysteryIcon", &MazeBoxDesInfo::MysteryIcon)
      .Field("MysteryViewIcon", &MazeBoxDesInfo::MysteryViewIcon)
      .Field("CanTrigger", &MazeBoxDesInfo::CanTrigger)
      .Field("m_IconLocalY", &MazeBoxDesInfo::m_IconLocalY);
});
const engine::RecordRegistration<MazeBoxDescConfig> assetType(MazeBoxDescConfig::kTypeName, [](auto& r) {
  r.Field("m_MazeBoxDesInfos", &MazeBoxDescConfig::m_MazeBoxDesInfos);
});

}  // namespace

engine::tasks::Task<engine::Ref<MazeBoxDescConfig>> MazeBoxDescConfig::Instance() {
  return LoadCachedSettings(&m_instance, kPath);
}

const MazeBoxDescConfig::Index& MazeBoxDescConfig::BosDescInfoDic() {
  // Built once and never refreshed: entries changed in m_MazeBoxDesInfos after the first look-up
  // do not reach the index, so the list must be complete by then.
  if (!m_mazeBosDesInfoDic) {
    m_mazeBosDesInfoDic.emplace();
    for (const MazeBoxDesInfo& entry : m_MazeBoxDesInfos) m_mazeBosDesInfoDic->set(entry.GroundType, entry);
  }
  return *m_mazeBosDesInfoDic;
}

MazeBoxDesInfo MazeBoxDescConfig::GetMazeBoxDes(const std::string& groundtype) {
  if (const MazeBoxDesInfo* entry = BosDescInfoDic().tryGet(groundtype)) return *entry;
  MyDebuger::LogError("not found mazeBoxDescInfo " + groundtype);
  // The caller gets no failure signal beyond the log; the record has empty strings and CanTrigger
  // false.
  return {};
}

}  // namespace Vostrelin
