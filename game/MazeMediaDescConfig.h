#pragma once
// The medals of the alien maze by id, a settings asset of the content (outside the game namespace,
// as its type name in the content is). The index lives in the asset and is built on first use; an
// id given twice raises DuplicateKeyError to the reader.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/SettingsAsset.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "support/lang/OrderedMap.h"

struct MediaConfig {
  std::string NameKey;
  int32_t ID = 0;
  std::string DescKey;
  std::string Icon;
  std::string NameIcon;
  float AtkPercent = 0;
  float AtkSpeedPercent = 0;
  float CriticalRate = 0;
  float LoseHpPercent = 0;
};

class MazeMediaDescConfig : public engine::SettingsAsset {
 public:
  static constexpr const char* kTypeName = "MazeMediaDescConfig";
  static constexpr const char* kPath = "Assets/Configs/AlienMazeBattleConfig/MazeMediaDescConfig.asset";
  using Index = support::lang::OrderedMap<int32_t, MediaConfig>;

  std::vector<MediaConfig> m_MediaConfigs;

  static engine::tasks::Task<engine::Ref<MazeMediaDescConfig>> Instance();
  const Index& ConfigsDic();
  // The medal of an id; the empty record, with an error log, when there is none.
  MediaConfig GetMediaConfigInfo(int32_t id);


 private:
  std::optional<Index> m_configdics;
  static inline engine::Ref<MazeMediaDescConfig> m_instance;
};

// The prototypes left out of a content build; nothing in the host reads it.
class IgnoreProtoAssets : public engine::SettingsAsset {
 public:
  static constexpr const char* kTypeName = "IgnoreProtoAssets";
  std::vector<std::string> MIgnoreList;
};
