#pragma once
// The process-wide store of the static game tables, with typed look-ups for the hot-update code and
// the game calculations. The store never reads the tables itself: the owner of the game data fills
// them, through the live table properties and the fill operations below, and Init only walks the
// progress that the loading screen shows.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tasks/Task.h"
#include "framework/Singleton.h"
#include "game/ConfigStoreRecords.h"
#include "support/lang/OrderedMap.h"

namespace engine {
class Behaviour;
}

namespace Vostrelin {

template <class K, class V>
using Table = support::lang::OrderedMap<K, V>;

class ConfigLoader : public BrimelFrame::Singleton<ConfigLoader> {
 public:
  using LevelTable = Table<int32_t, LevelModel>;
  using EnemyTable = Table<int64_t, EnemyModel>;
  using EnemySkillTable = Table<int64_t, EnemySkillModel>;
  using HangUpLevelTable = Table<int32_t, HangUpLevelModel>;

  // Main levels and idle-play levels: absent until the owner of the game data assigns them.
  std::optional<LevelTable> LevelConfigs;
  std::optional<HangUpLevelTable> HangUpLevelModels;  // HangUpLevelModel in the game's scripts

  float Progress() const { return progress_; }

  // Starts the staged initialisation on the component; the callback runs when progress reaches 1.
  // Runs once: a later call does nothing and never calls its callback.
  void Init(engine::Behaviour& component, std::function<void()> callback);

  // Look-ups by id: null on a miss, with an error log unless said otherwise.
  const EnemyModel* GetEnemyInfo(int64_t enemyid, GameLevel gameLevel = GameLevel::LevelCount,
                                 GameRunModel gameRunModel = GameRunModel::Normal) const;
  const EnemySkillModel* GetEnemSkillInfo(int64_t skillid, GameLevel gameLevel = GameLevel::LevelCount,
                                          GameRunModel gameRunModel = GameRunModel::Normal) const;
  const TianFuModel* GetTianFuConfigInfo(int32_t tianfuId) const;
  const GodEquipModel* GetGodEquipConfigInfoByLevel(const std::string& godequiptype, int32_t level) const;
  const LevelRewardConfig* GetLevelRewardItem(int32_t type) const;  // quiet miss
  std::vector<MazeEnemyInfo>* GetMazeEnemyLevelInfoByType(const std::string& enemyType);
  const MazeHeroMonsterLevel* GerHeroMonsterLevelInfo(int32_t level) const;
  float GetSpeicalPropertyMaxInfo(EnumSpecialProperty type) const;  // 100 on a miss
  int32_t GetMaxCapter(GameLevel gameLevel = GameLevel::LevelCount) const;  // quiet 0 on a miss

  // Per-level tables: null when the level has none, no log.
  const LevelTable* GetLevelInfoByGameLevel(GameLevel gameLevel) const;
  const EnemyTable* GetEnemyInfoByGameLevel(GameLevel gameLevel) const;
  const EnemyTable* GetHangUpEnemyInfoByGameLevel(GameLevel gameLevel) const;
  const EnemySkillTable* GetEnemySkillInfoByGameLevel(GameLevel gameLevel) const;
  const EnemySkillTable* GetHangUpEnemySkillInfoByGameLevel(GameLevel gameLevel) const;
  // The same tables, but a level without one raises KeyNotFoundError.
  const EnemySkillTable& GetEnemySkillConfigs(GameLevel gameLevel) const;
  const EnemySkillTable& GetHangUpEnemySkillConfigs(GameLevel gameLevel) const;

  // Chapter queries.
  std::vector<LevelModel> GetLevelListByCapter(int32_t capter, int32_t leveltype = 1) const;
  std::vector<HangUpLevelModel> GetHangUpLevelModel(int32_t capter) const;
  // Raises KeyNotFoundError when the level has no idle-play table (always so for LevelCount).
  const HangUpLevelModel* GetHangUpLevelInfo(int32_t capter, GameLevel gameLevel = GameLevel::LevelCount) const;
  int32_t GetLevelMapThemeByCapter(int32_t capter, int32_t leveltype = 1) const;

  // The live tables, for the filling party and the readers alike.
  Table<int32_t, PlayerSkillModel>& PlayerSkillConfigs() { return m_playerSkillConfigsDic; }
  Table<int32_t, TianFuModel>& TianFuConfigs() { return m_tianfuConfigsDic; }
  Table<std::string, std::vector<GodEquipModel>>& GodEquipConfigs() { return m_godEquipConfigDic; }
  LevelTable& SonGuideLevelModel() { return m_sonGuideLevelConfigDic; }
  Table<GameLevel, HangUpLevelTable>& HangUpLevelModelDic() { return m_hangUpLevelConfigDic; }
  Table<int32_t, ItemQuality>& ItemQualityInfo() { return m_itemQualityInfo; }
  Table<int32_t, EquipQuality>& EquipQualityDic() { return m_equipQualityDic; }
  Table<int32_t, std::vector<EquipTitle>>& EquipTitleDic() { return m_equipTitleDic; }
  Table<EnumEquipType, std::vector<EquipName>>& EquipNameDic() { return m_equipNameDic; }
  Table<EnumNormalProperty, NormalPropertyRange>& EquipNormalDic() { return m_equipNormalDic; }
  Table<EnumSpecialProperty, SpecialPropertyRange>& EquipSpecialProperty() { return m_equipSpecialProperty; }
  Table<int32_t, int32_t>& MergeGemCost() { return m_MergeGemCost; }
  Table<int32_t, std::vector<int32_t>>& EquipmentDecomposeConfig() { return m_EquipmentDecomposeConfig; }

  // Fill operations for the tables that have no live property. Each replaces the whole table of its
  // level (or the whole flat table); rows keep the order of the given table.
  void SetLevelTable(GameLevel gameLevel, LevelTable rows) { m_gameLevelDic.set(gameLevel, std::move(rows)); }
  void SetEnemyTable(GameLevel gameLevel, EnemyTable rows) { m_enemyModelDic.set(gameLevel, std::move(rows)); }
  void SetEnemySkillTable(GameLevel gameLevel, EnemySkillTable rows) {
    m_enemySkillConfigDic.set(gameLevel, std::move(rows));
  }
  void SetLevelWaveCounts(GameLevel gameLevel, Table<int32_t, int32_t> counts) {
    m_levelWaveCountDic.set(gameLevel, std::move(counts));
  }
  void SetHangUpEnemyTable(GameLevel gameLevel, EnemyTable rows) { m_hangUpEnemyModelDic.set(gameLevel, std::move(rows)); }
  void SetHangUpEnemySkillTable(GameLevel gameLevel, EnemySkillTable rows) {
    m_hangUpenemySkillConfigDic.set(gameLevel, std::move(rows));
  }
  void SetMaxCapter(GameLevel gameLevel, int32_t capter) { m_maxCapterDic.set(gameLevel, capter); }
  void SetMagicLandEnemies(EnemyTable rows) { m_magicLandenemyModelDic = std::move(rows); }
  void SetMagicLandEnemySkills(EnemySkillTable rows) { m_magicLandenemySkillConfigDic = std::move(rows); }
  void SetAlienMazeLevels(LevelTable rows) { m_alienMazeLevelConfigDic = std::move(rows); }
  void SetAlienMazeEnemies(EnemyTable rows) { m_alienMazeenemyModelDic = std::move(rows); }
  void SetAlienMazeEnemySkills(EnemySkillTable rows) { m_alienMazeenemySkillConfigDic = std::move(rows); }
  void SetAlienMazeEnemyLevels(const std::string& enemyType, std::vector<MazeEnemyInfo> rows) {
    m_alienMazeEnemyLevelInfo.set(enemyType, std::move(rows));
  }
  void SetHeroMonsterLevels(Table<int32_t, MazeHeroMonsterLevel> rows) { m_HeroMonsterLevelDic = std::move(rows); }
  void SetLevelRewardItems(Table<int32_t, LevelRewardConfig> rows) { m_LevelRewardItemDic = std::move(rows); }

 private:
  friend class BrimelFrame::Singleton<ConfigLoader>;
  ConfigLoader() = default;

  engine::Routine InitAsync(std::function<void()> callback);
  void InitHeadIcon();
  void InitHeadIconEdge();
  // Achievements, the achievement store and the function-unlock conditions have steps of their own
  // that the staged initialisation does not run.
  void InitAchievement() {}
  void InitAchievementStore() {}
  void InitFunctionUnlock() {}

  // The text of the JSON table file at floder + jsonpath; empty, with a log, when it is missing.
  engine::tasks::Task<std::string> GetConfigJsonStr(std::string floder, std::string jsonpath);

  Table<GameLevel, LevelTable> m_gameLevelDic;
  Table<GameLevel, EnemyTable> m_enemyModelDic;
  Table<GameLevel, EnemySkillTable> m_enemySkillConfigDic;
  Table<GameLevel, Table<int32_t, int32_t>> m_levelWaveCountDic;
  EnemyTable m_magicLandenemyModelDic;
  EnemySkillTable m_magicLandenemySkillConfigDic;
  LevelTable m_alienMazeLevelConfigDic;
  EnemyTable m_alienMazeenemyModelDic;
  EnemySkillTable m_alienMazeenemySkillConfigDic;
  Table<std::string, std::vector<MazeEnemyInfo>> m_alienMazeEnemyLevelInfo;
  Table<int32_t, MazeHeroMonsterLevel> m_HeroMonsterLevelDic;
  Table<GameLevel, HangUpLevelTable> m_hangUpLevelConfigDic;
  Table<GameLevel, EnemyTable> m_hangUpEnemyModelDic;
  Table<GameLevel, EnemySkillTable> m_hangUpenemySkillConfigDic;
  Table<int32_t, PlayerSkillModel> m_playerSkillConfigsDic;
  Table<int32_t, TianFuModel> m_tianfuConfigsDic;
  Table<std::string, std::vector<GodEquipModel>> m_godEquipConfigDic;  // element i is level i + 1
  LevelTable m_sonGuideLevelConfigDic;
  Table<int32_t, ItemQuality> m_itemQualityInfo;
  Table<int32_t, EquipQuality> m_equipQualityDic;
  Table<int32_t, std::vector<EquipTitle>> m_equipTitleDic;
  Table<EnumEquipType, std::vector<EquipName>> m_equipNameDic;
  Table<EnumNormalProperty, NormalPropertyRange> m_equipNormalDic;
  Table<EnumSpecialProperty, SpecialPropertyRange> m_equipSpecialProperty;
  Table<int32_t, std::vector<int32_t>> m_EquipmentDecomposeConfig;
  Table<int32_t, int32_t> m_MergeGemCost;
  Table<int32_t, LevelRewardConfig> m_LevelRewardItemDic;
  Table<GameLevel, int32_t> m_maxCapterDic;

  float progress_ = 0;
  bool m_hasInit = false;

  // The JSON table files of the game data, read by the filling party.
  static constexpr std::string_view queneConfigPath = "EnemyQueneConfig.json";
  static constexpr std::string_view levelConfigPath = "levelConfig.json";
  static constexpr std::string_view enemyConfigPath = "EnemyConfig.json";
  static constexpr std::string_view enemySkillConfigPath = "EnemySkillConfig.json";
  static constexpr std::string_view HangUpLevelConfigPath = "HangUpLevelConfig.json";
  static constexpr std::string_view FunctionUnlockConfigPath = "FunctionUnlockConfig.json";
  static constexpr std::string_view rewardItemConfigPath = "RewardItemConfig.json";
  static constexpr std::string_view playerSkillConfigPath = "PlayerSkillConfig.json";
  static constexpr std::string_view playerRoleConfigPath = "PlayerRoleConfig.json";
  static constexpr std::string_view tianfuConfigPath = "TianFuConfig.json";
  static constexpr std::string_view godEquipConfigPath = "GodEquipConfig.json";
  static constexpr std::string_view SonGuideConfigPath = "SonGuideConfig.json";
  static constexpr std::string_view DayTaskConfigPath = "DayTaskConfig.json";
  static constexpr std::string_view ActivationRewardConfigPath = "ActivationRewardConfig.json";
  static constexpr std::string_view ItemQualityPath = "ItemQuality.json";
  static constexpr std::string_view HeadIconPath = "HeadIconConfig.json";
  static constexpr std::string_view HeadIconEdgePath = "HeadIconEdgeConfig.json";
  static constexpr std::string_view SkillShowPath = "SkillShowConfig.json";
  static constexpr std::string_view SignConfigPath = "SignConfig.json";
  static constexpr std::string_view AchievementPath = "AchievementConfig.json";
  static constexpr std::string_view AchievementStorePath = "AchievementRewardConfig.json";
  static constexpr std::string_view GemConfigPath = "GemConfig.json";
  static constexpr std::string_view GuardianHallConfig = "GuardianHallConfig.json";
  static constexpr std::string_view ExchangeHouseConfig = "ExchangeHouseConfig.json";
  static constexpr std::string_view SmithyConfig = "SmithyConfig.json";
  static constexpr std::string_view SmithyMakingConfig = "SmithyMakingConfig.json";
  static constexpr std::string_view DiamondShopConfigPath = "DiamondShopConfig.json";
  static constexpr std::string_view BlackMarketConfigPath = "BlackMarketConfig.json";
  static constexpr std::string_view CrazyShopConfigPath = "CrazyShopConfig.json";
  static constexpr std::string_view MagicBoxConfigPath = "MagicBoxConfig.json";
  static constexpr std::string_view LevelUpConfigPath = "LevelUpConfig.json";
  static constexpr std::string_view MergeGemCostConfigPath = "MergemCost.json";
  static constexpr std::string_view QualityConfigPath = "EquipQualityConfig.json";
  static constexpr std::string_view TitleConfigPath = "EquipTitleConfig.json";
  static constexpr std::string_view TypeConfigPath = "EquipTypeConfig.json";
  // NormalProperty and SpecialProperty in the game's scripts; renamed so as not to hide the records.
  static constexpr std::string_view NormalPropertyPath = "NormalPropertyConfig.json";
  static constexpr std::string_view SpecialPropertyPath = "SpecialPropertyConfig.json";
  static constexpr std::string_view ConfiguredEquipmentPath = "ConfiguredEquipmentInfo.json";
  static constexpr std::string_view DecomposeConfigPath = "DecomposeConfig.json";
};

}  // namespace Vostrelin
