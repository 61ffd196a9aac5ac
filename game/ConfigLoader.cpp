/*
 * Answers look-ups in the tables that other code has filled, and steps a progress value for the
 * loading screen. Enemy and skill look-ups go through PickTable, which chooses the table by run
 * model, then search it by id; chapter queries scan the rows in table order. Pointer results point
 * into the store's own tables, so they hold only until that table is replaced, while the chapter
 * lists are copies. Init does not fill or check the tables, so progress 1 says nothing about their
 * content.
 */
#include "game/ConfigLoader.h"

#include "assets/abframe/ResourceManager.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "framework/MyDebuger.h"

namespace Vostrelin {
namespace {

// Where a look-up by run model reads: the table, or null when none applies.
template <class T>
const T* PickTable(const Table<GameLevel, T>& perLevel, const T& flatMagicLand, const T& flatAlienMaze,
                   GameLevel level, GameRunModel model, const Table<GameLevel, T>& perLevelHangUp) {
  // The level counts only for the first two models. The flat tables come back even when empty, so
  // for them a miss shows up at the row look-up, not as a null table.
  switch (model) {
    case GameRunModel::Normal: return perLevel.tryGet(level);
    case GameRunModel::HangUp: return perLevelHangUp.tryGet(level);
    case GameRunModel::MagicLand: return &flatMagicLand;
    case GameRunModel::AlienMaze: return &flatAlienMaze;
  }
  return nullptr;
}

// A capter of -1 takes every row. Otherwise rows before the chapter are skipped and the first
// foreign row after a match ends the scan: for chapters 1, 2, 2, 3, 2 and capter 2 the result is
// the second and third row. Rows are copied.
template <class Row, class Rows>
std::vector<Row> FirstChapterRun(const Rows& rows, int32_t capter) {
  std::vector<Row> result;
  for (const auto& [key, row] : rows) {
    if (capter == -1 || row.Chapters == capter) {
      result.push_back(row);
    } else if (!result.empty()) {
      break;  // one chapter's rows stand together; only the first run counts
    }
  }
  return result;
}

// The first row of the chapter decides; theme 1 stands in for an absent table and for a chapter
// without rows.
template <class Rows>
int32_t ThemeOfChapter(const Rows* rows, int32_t capter) {
  if (rows == nullptr) return 1;
  for (const auto& [key, row] : *rows) {
    if (row.Chapters == capter) return row.theme;
  }
  return 1;
}

}  // namespace

void ConfigLoader::Init(engine::Behaviour& component, std::function<void()> callback) {
  component.StartRoutine(InitAsync(std::move(callback)));
}

engine::Routine ConfigLoader::InitAsync(std::function<void()> callback) {
  if (m_hasInit) co_return;
  // Set before the first yield, so a second Init during the stages ends at once and cannot start
  // them again.
  m_hasInit = true;
  progress_ = 0.2f;
  // Each yield hands control back to whoever runs the routine, so progress can be seen at 0.2, 0.3
  // and so on up to 0.7 before it reaches 1.
  co_yield nullptr;
  progress_ = 0.3f;
  co_yield nullptr;
  InitHeadIcon();
  InitHeadIconEdge();
  progress_ = 0.4f;
  co_yield nullptr;
  progress_ = 0.5f;
  co_yield nullptr;
  progress_ = 0.6f;
  co_yield nullptr;
  progress_ = 0.7f;
  co_yield nullptr;
  progress_ = 1;
  MyDebuger::LogWarning("=================所有配置表信息加载完成=================");
  // Calling an empty std::function would throw, hence the test. By now Progress already returns 1.
  if (callback) callback();
}

void ConfigLoader::InitHeadIcon() { MyDebuger::Log("头像信息初始化完成"); }
void ConfigLoader::InitHeadIconEdge() { MyDebuger::Log("头像框信息初始化完成"); }

// Both parts come by value: the coroutine still reads them for the log after the await, when a
// caller's strings may be gone.
engine::tasks::Task<std::string> ConfigLoader::GetConfigJsonStr(std::string floder, std::string jsonpath) {
  const std::string path = floder + jsonpath;  // made before the await: see the g++ 12 note in DESIGN.md
  engine::Ref<engine::TextAsset> text =
      co_await BrimelFrame::ABFrame::ResourceManager::Instance()->LoadResource<engine::TextAsset>(path);
  if (!text) {
    MyDebuger::Log("GetConfigJsonStr fail " + floder + " " + jsonpath);
    co_return std::string();
  }
  co_return text->Text();
}

// The switch only picks the log prefix; PickTable chooses the table.
const EnemyModel* ConfigLoader::GetEnemyInfo(int64_t enemyid, GameLevel gameLevel, GameRunModel gameRunModel) const {
  std::string prefix;
  switch (gameRunModel) {
    case GameRunModel::Normal: break;
    case GameRunModel::HangUp: prefix = "HangUp"; break;
    case GameRunModel::MagicLand: prefix = "MagicLand"; break;
    case GameRunModel::AlienMaze: prefix = "AlienMaze"; break;
    default: engine::Log::Error("GetEnemyGroupInfo Not Found " + ToText(gameRunModel)); break;
  }
  // The order of the arguments matters: tables of the same type could be swapped without a compile
  // error. HangUp's per-level table comes last.
  const EnemyTable* table = PickTable(m_enemyModelDic, m_magicLandenemyModelDic, m_alienMazeenemyModelDic, gameLevel,
                                      gameRunModel, m_hangUpEnemyModelDic);
  if (table == nullptr) {
    MyDebuger::LogError(prefix + ToText(gameLevel) + " not have enemyconfigs ");
    return nullptr;
  }
  if (const EnemyModel* row = table->tryGet(enemyid)) return row;
  MyDebuger::LogError(prefix + ToText(gameLevel) + " cannot found enemyinfo enemyid=" + std::to_string(enemyid) +
                      " please check enemyconfig files");
  return nullptr;
}

// Works as GetEnemyInfo does, except that an unlisted run model gets no error of its own, only the
// one for a missing table.
const EnemySkillModel* ConfigLoader::GetEnemSkillInfo(int64_t skillid, GameLevel gameLevel,
                                                      GameRunModel gameRunModel) const {
  std::string prefix;
  switch (gameRunModel) {
    case GameRunModel::Normal: prefix = "Normal "; break;
    case GameRunModel::HangUp: prefix = "HangUp "; break;
    case GameRunModel::MagicLand: prefix = "MagicLand "; break;
    case GameRunModel::AlienMaze: prefix = "AlienMaze "; break;
    default: break;
  }
  const EnemySkillTable* table = PickTable(m_enemySkillConfigDic, m_magicLandenemySkillConfigDic,
                                           m_alienMazeenemySkillConfigDic, gameLevel, gameRunModel,
                                           m_hangUpenemySkillConfigDic);
  if (table == nullptr) {
    MyDebuger::LogError(prefix + ToText(gameLevel) + "cannot found enemySkillinfo please check EnemySkillConfig files");
    return nullptr;
  }
  if (const EnemySkillModel* row = table->tryGet(skillid)) return row;
  MyDebuger::LogError(prefix + ToText(gameLevel) + "cannot found enemySkillinfo enemySkillId=" +
                      std::to_string(skillid) + " please check EnemySkillConfig files");
  return nullptr;
}

const TianFuModel* ConfigLoader::GetTianFuConfigInfo(int32_t tianfuId) const {
  if (const TianFuModel* row = m_tianfuConfigsDic.tryGet(tianfuId)) return row;
  MyDebuger::LogError("cannot found tianfu tianfuId=" + std::to_string(tianfuId) + " please check TianFuConfig files");
  return nullptr;
}

const GodEquipModel* ConfigLoader::GetGodEquipConfigInfoByLevel(const std::string& godequiptype, int32_t level) const {
  const std::vector<GodEquipModel>* rows = m_godEquipConfigDic.tryGet(godequiptype);
  if (rows == nullptr) {
    MyDebuger::LogError("cannot found godEquip godequipType=" + godequiptype + " please check GodEquip files");
    return nullptr;
  }
  // The size is cast to a signed type, so a negative level compares as negative and goes on to the
  // quiet null below instead of becoming a huge unsigned number.
  if (level > static_cast<int64_t>(rows->size())) {
    MyDebuger::LogError("godequip level out index " + godequiptype + "you wan to get level=" + std::to_string(level));
    return nullptr;
  }
  if (level <= 0) return nullptr;
  // With 10 rows, level 1 is element 0 and level 10 is element 9; level 11 was refused above.
  return &(*rows)[static_cast<std::size_t>(level - 1)];
}

const LevelRewardConfig* ConfigLoader::GetLevelRewardItem(int32_t type) const { return m_LevelRewardItemDic.tryGet(type); }

// The pointer is not const, so a caller that changes the rows changes the store for all.
std::vector<MazeEnemyInfo>* ConfigLoader::GetMazeEnemyLevelInfoByType(const std::string& enemyType) {
  if (std::vector<MazeEnemyInfo>* rows = m_alienMazeEnemyLevelInfo.tryGet(enemyType)) return rows;
  MyDebuger::LogError("未找到异界迷宫敌人等级信息配置 Level " + enemyType);
  return nullptr;
}

const MazeHeroMonsterLevel* ConfigLoader::GerHeroMonsterLevelInfo(int32_t level) const {
  if (const MazeHeroMonsterLevel* row = m_HeroMonsterLevelDic.tryGet(level)) return row;
  MyDebuger::LogError("can not found heroMonsterLevel Info level= " + std::to_string(level));
  return nullptr;
}

float ConfigLoader::GetSpeicalPropertyMaxInfo(EnumSpecialProperty type) const {
  if (const SpecialPropertyRange* row = m_equipSpecialProperty.tryGet(type)) return row->Max;
  MyDebuger::LogError("GetSpeicalPropertyMaxInfo can not found type " + ToText(type));
  return 100;
}

int32_t ConfigLoader::GetMaxCapter(GameLevel gameLevel) const {
  const int32_t* capter = m_maxCapterDic.tryGet(gameLevel);
  return capter == nullptr ? 0 : *capter;
}

const ConfigLoader::LevelTable* ConfigLoader::GetLevelInfoByGameLevel(GameLevel gameLevel) const {
  return m_gameLevelDic.tryGet(gameLevel);
}
const ConfigLoader::EnemyTable* ConfigLoader::GetEnemyInfoByGameLevel(GameLevel gameLevel) const {
  return m_enemyModelDic.tryGet(gameLevel);
}
const ConfigLoader::EnemyTable* ConfigLoader::GetHangUpEnemyInfoByGameLevel(GameLevel gameLevel) const {
  return m_hangUpEnemyModelDic.tryGet(gameLevel);
}
const ConfigLoader::EnemySkillTable* ConfigLoader::GetEnemySkillInfoByGameLevel(GameLevel gameLevel) const {
  return m_enemySkillConfigDic.tryGet(gameLevel);
}
const ConfigLoader::EnemySkillTable* ConfigLoader::GetHangUpEnemySkillInfoByGameLevel(GameLevel gameLevel) const {
  return m_hangUpenemySkillConfigDic.tryGet(gameLevel);
}
const ConfigLoader::EnemySkillTable& ConfigLoader::GetEnemySkillConfigs(GameLevel gameLevel) const {
  return m_enemySkillConfigDic.at(gameLevel);
}
const ConfigLoader::EnemySkillTable& ConfigLoader::GetHangUpEnemySkillConfigs(GameLevel gameLevel) const {
  return m_hangUpenemySkillConfigDic.at(gameLevel);
}

// Absent main levels and a chapter without rows both give an empty list with no log; only an
// unknown leveltype is logged.
std::vector<LevelModel> ConfigLoader::GetLevelListByCapter(int32_t capter, int32_t leveltype) const {
  const LevelTable* rows = nullptr;
  if (leveltype == 1) {
    rows = LevelConfigs ? &*LevelConfigs : nullptr;
  } else if (leveltype == 0) {
    rows = &m_sonGuideLevelConfigDic;
  } else {
    MyDebuger::LogError("can not found level type " + std::to_string(leveltype));
    return {};
  }
  if (rows == nullptr) return {};
  return FirstChapterRun<LevelModel>(*rows, capter);
}

std::vector<HangUpLevelModel> ConfigLoader::GetHangUpLevelModel(int32_t capter) const {
  if (!HangUpLevelModels) return {};
  return FirstChapterRun<HangUpLevelModel>(*HangUpLevelModels, capter);
}

const HangUpLevelModel* ConfigLoader::GetHangUpLevelInfo(int32_t capter, GameLevel gameLevel) const {
  // Chapter 0 reads as chapter 1 here; the other chapter queries do not do this.
  if (capter == 0) capter = 1;
  // Rows are bound by reference since the address of one is returned; a copy would die with the
  // loop step.
  for (const auto& [id, row] : m_hangUpLevelConfigDic.at(gameLevel)) {
    if (row.Chapters == capter) return &row;
  }
  return nullptr;
}

int32_t ConfigLoader::GetLevelMapThemeByCapter(int32_t capter, int32_t leveltype) const {
  switch (leveltype) {
    case 0: return ThemeOfChapter(&m_sonGuideLevelConfigDic, capter);
    case 1: return ThemeOfChapter(LevelConfigs ? &*LevelConfigs : nullptr, capter);
    case 2: return ThemeOfChapter(HangUpLevelModels ? &*HangUpLevelModels : nullptr, capter);
    // For types 3 and 4 the chapter number itself is the theme, with no table read.
    case 3:
    case 4: return capter;
    default:
      MyDebuger::LogError(" GetLevelMapThemeByCapter not found level type " + std::to_string(leveltype));
      return 1;
  }
}

}  // namespace Vostrelin
