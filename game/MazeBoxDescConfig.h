#pragma once
// The descriptions of the alien-maze cells by ground kind (the names of MazeGroundType), a settings
// asset of the content. The index lives in the asset and is built on first use; a later entry of a
// ground kind replaces an earlier one.

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/SettingsAsset.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "support/lang/OrderedMap.h"

namespace Vostrelin {

struct MazeBoxDesInfo {
  std::string GroundType;
  std::string TitleNameKey;
  std::string DetialInfoKey;
  std::string BoxIcon;
  std::string ViewIcon;
  std::string MysteryIcon;
  std::string MysteryViewIcon;
  bool CanTrigger = false;
  float m_IconLocalY = 0;
};

class MazeBoxDescConfig : public engine::SettingsAsset {
 public:
  static constexpr const char* kTypeName = "Vostrelin.MazeBoxDescConfig";
  static constexpr const char* kPath = "Assets/Configs/AlienMazeBattleConfig/MazeBoxDescConfig.asset";
  using Index = support::lang::OrderedMap<std::string, MazeBoxDesInfo>;

  std::vector<MazeBoxDesInfo> m_MazeBoxDesInfos;

  static engine::tasks::Task<engine::Ref<MazeBoxDescConfig>> Instance();
  const Index& BosDescInfoDic();
  // The description of a ground kind; the empty record, with an error log, when it has none.
  MazeBoxDesInfo GetMazeBoxDes(const std::string& groundtype);


 private:
  std::optional<Index> m_mazeBosDesInfoDic;
  static inline engine::Ref<MazeBoxDescConfig> m_instance;
};

}  // namespace Vostrelin
