#pragma once
// The per-chapter difficulty multipliers, a settings asset of the content indexed by chapter id on
// first use.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/SettingsAsset.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "support/lang/OrderedMap.h"

namespace Vostrelin {

struct ChapterDiffcultParam {
  std::string ChapterName;
  int64_t ChapterId = 0;
  float AtkMutiple = 0;
  float HpMutiple = 0;
};

class ChapterDiffcultAssets : public engine::SettingsAsset {
 public:
  static constexpr const char* kTypeName = "Vostrelin.ChapterDiffcultAssets";
  static constexpr const char* kPath = "Assets/Configs/GameLevelConfig/ChapterConfig/ChapterDiffcultAssets.asset";

  std::vector<ChapterDiffcultParam> m_ChapterDiffcultConfig;

  // The multipliers of a chapter; the all-zero record, with a warning, when it has none.
  static engine::tasks::Task<ChapterDiffcultParam> GetDiffcultParamByChapterId(int64_t chapterId);


 private:
  static engine::tasks::Task<void> BuildIndex();

  static inline engine::Ref<ChapterDiffcultAssets> cached;
  static inline std::optional<support::lang::OrderedMap<int64_t, ChapterDiffcultParam>> m_levelDiffcultParamDic;
  static inline std::optional<engine::tasks::Task<void>> indexBuild;
};

}  // namespace Vostrelin
