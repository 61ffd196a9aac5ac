/*
 * Tests the process-wide ConfigLoader store: what its look-ups answer and log when tables are
 * absent, what they find once tables are filled, and how its staged Init advances frame by frame.
 * A test fills tables through the store's setters or table accessors, calls look-ups, and compares
 * the complete list of error lines taken from the world's log. The store outlives a single test,
 * so the fixture first puts back the tables it names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "framework/MyDebuger.h"
#include "game/ConfigLoader.h"
#include "support/lang/Exceptions.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::LogChannel;
using Vostrelin::ConfigLoader;
using Vostrelin::EnumSpecialProperty;
using Vostrelin::GameLevel;
using Vostrelin::GameRunModel;

class Host : public engine::Behaviour {};

class ConfigLoaderTest : public ::testing::Test {
 protected:
  // The members are initialised before this body runs, so the world and the store reference can
  // already be used here.
  ConfigLoaderTest() {
    MyDebuger::InitLogger(LogLevel::All);
    // These two tables are optional and go back to absent, while the two below are emptied in
    // place. Without this, rows filed by one test would be found by the next.
    store.LevelConfigs.reset();
    store.HangUpLevelModels.reset();
    store.SonGuideLevelModel().clear();
    store.GodEquipConfigs().clear();
  }

  std::vector<std::string> Errors() const { return t.log->Texts(LogChannel::Error); }

  // Members are built in declaration order, so the world stands before Instance is called for the
  // reference below.
  vostre::test::TestWorld t;
  ConfigLoader& store = *ConfigLoader::Instance();
};

// The default theme 1 is also what the theme look-up answers when it finds no row, so a test that
// wants to recognise a row's theme has to pass another number.
Vostrelin::LevelModel Level(int32_t wave, int32_t chapter, int32_t theme = 1) {
  Vostrelin::LevelModel row;
  row.WaveID = wave;
  row.Chapters = chapter;
  row.theme = theme;
  return row;
}

// Each look-up of an empty store: the exact error lines and the quiet answer.
TEST_F(ConfigLoaderTest, MissesOfTheEmptyStoreLogTheirTexts) {
  // Each predicate makes one look-up and says whether the answer was the quiet one. The error
  // lines are compared whole and in order, and an empty list means the miss must be silent.
  struct Case {
    const char* name;
    std::function<bool()> lookUpGivesNothing;
    std::vector<std::string> errors;
  };
  // The quiet answer is not always null: the special property gives 100, the highest chapter 0,
  // and the theme look-up 1, or 3 for level type 3. For an enemy, the unknown run model 9 logs two
  // lines, first its number and then the missing table of the level.
  const std::vector<Case> cases = {
      {"enemy, defaults", [&] { return store.GetEnemyInfo(1001) == nullptr; },
       {"[MyLog]LevelCount not have enemyconfigs "}},
      {"enemy, hang-up difficult",
       [&] { return store.GetEnemyInfo(1001, GameLevel::difficult, GameRunModel::HangUp) == nullptr; },
       {"[MyLog]HangUpdifficult not have enemyconfigs "}},
      {"enemy, unknown run model",
       [&] { return store.GetEnemyInfo(1001, GameLevel::normal, static_cast<GameRunModel>(9)) == nullptr; },
       {"GetEnemyGroupInfo Not Found 9", "[MyLog]normal not have enemyconfigs "}},
      {"magic-land enemy", [&] { return store.GetEnemyInfo(7, GameLevel::normal, GameRunModel::MagicLand) == nullptr; },
       {"[MyLog]MagicLandnormal cannot found enemyinfo enemyid=7 please check enemyconfig files"}},
      {"skill, normal", [&] { return store.GetEnemSkillInfo(5) == nullptr; },
       {"[MyLog]Normal LevelCountcannot found enemySkillinfo please check EnemySkillConfig files"}},
      {"skill, hang-up", [&] { return store.GetEnemSkillInfo(5, GameLevel::demon, GameRunModel::HangUp) == nullptr; },
       {"[MyLog]HangUp demoncannot found enemySkillinfo please check EnemySkillConfig files"}},
      {"skill, alien maze",
       [&] { return store.GetEnemSkillInfo(5, GameLevel::demon, GameRunModel::AlienMaze) == nullptr; },
       {"[MyLog]AlienMaze demoncannot found enemySkillinfo enemySkillId=5 please check EnemySkillConfig files"}},
      {"skill, unknown run model",
       [&] { return store.GetEnemSkillInfo(5, GameLevel::normal, static_cast<GameRunModel>(7)) == nullptr; },
       {"[MyLog]normalcannot found enemySkillinfo please check EnemySkillConfig files"}},
      {"talent", [&] { return store.GetTianFuConfigInfo(3) == nullptr; },
       {"[MyLog]cannot found tianfu tianfuId=3 please check TianFuConfig files"}},
      {"maze enemy type", [&] { return store.GetMazeEnemyLevelInfoByType("orc") == nullptr; },
       {"[MyLog]未找到异界迷宫敌人等级信息配置 Level orc"}},
      {"hero monster level", [&] { return store.GerHeroMonsterLevelInfo(12) == nullptr; },
       {"[MyLog]can not found heroMonsterLevel Info level= 12"}},
      {"special property", [&] { return store.GetSpeicalPropertyMaxInfo(EnumSpecialProperty::damage) == 100; },
       {"[MyLog]GetSpeicalPropertyMaxInfo can not found type damage"}},
      {"level reward", [&] { return store.GetLevelRewardItem(2) == nullptr; }, {}},
      {"max chapter", [&] { return store.GetMaxCapter() == 0; }, {}},
      {"main levels absent", [&] { return store.GetLevelListByCapter(1).empty(); }, {}},
      {"theme, main levels", [&] { return store.GetLevelMapThemeByCapter(3, 1) == 1; }, {}},
      {"theme, type 3", [&] { return store.GetLevelMapThemeByCapter(3, 3) == 3; }, {}},
      {"theme, type 5", [&] { return store.GetLevelMapThemeByCapter(3, 5) == 1; },
       {"[MyLog] GetLevelMapThemeByCapter not found level type 5"}},
      {"per-level table", [&] { return store.GetEnemyInfoByGameLevel(GameLevel::chengxu) == nullptr; }, {}},
  };
  for (const Case& c : cases) {
    // The cases share one world, so the log is emptied to leave just the lines of the current
    // look-up.
    t.log->Clear();
    EXPECT_TRUE(c.lookUpGivesNothing()) << c.name;
    EXPECT_EQ(Errors(), c.errors) << c.name;
  }
}

TEST_F(ConfigLoaderTest, MissingLevelTablesRaise) {
  // These look-ups throw when the level has no table, unlike GetEnemyInfoByGameLevel, which
  // answers null for the same level. They log nothing, so the exception is the sole sign of the
  // miss.
  EXPECT_THROW(store.GetEnemySkillConfigs(GameLevel::chengxu), support::lang::KeyNotFoundError);
  EXPECT_THROW(store.GetHangUpEnemySkillConfigs(GameLevel::chengxu), support::lang::KeyNotFoundError);
  EXPECT_THROW(store.GetHangUpLevelInfo(1), support::lang::KeyNotFoundError);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(ConfigLoaderTest, GrailRowsAreLevelsCountedFromOne) {
  // Five rows get the IDs 100 to 104. Level n is row n - 1, so level 5 is index 4 with ID 104, and
  // level 1 is index 0 with ID 100.
  std::vector<Vostrelin::GodEquipModel> rows(5);
  for (int32_t i = 0; i < 5; ++i) rows[static_cast<std::size_t>(i)].ID = 100 + i;
  store.GodEquipConfigs().set("sword", rows);

  ASSERT_NE(store.GetGodEquipConfigInfoByLevel("sword", 5), nullptr);
  EXPECT_EQ(store.GetGodEquipConfigInfoByLevel("sword", 5)->ID, 104);
  EXPECT_EQ(store.GetGodEquipConfigInfoByLevel("sword", 1)->ID, 100);
  EXPECT_TRUE(Errors().empty());
  EXPECT_EQ(store.GetGodEquipConfigInfoByLevel("sword", 0), nullptr);
  EXPECT_TRUE(Errors().empty()) << "level 0 is a quiet miss";
  // Level 6 is one past the last row and is logged, in contrast to level 0. The unknown type below
  // has its own text.
  EXPECT_EQ(store.GetGodEquipConfigInfoByLevel("sword", 6), nullptr);
  EXPECT_EQ(store.GetGodEquipConfigInfoByLevel("bow", 1), nullptr);
  EXPECT_EQ(Errors(), (std::vector<std::string>{"[MyLog]godequip level out index swordyou wan to get level=6",
                                                "[MyLog]cannot found godEquip godequipType=bow please check GodEquip files"}));
}

TEST_F(ConfigLoaderTest, ChapterListsAreTheFirstRunOfTheChapter) {
  // The table is absent after the fixture's reset and has to be created before rows can be added.
  store.LevelConfigs.emplace();
  store.LevelConfigs->add(1, Level(1, 1, 7));
  store.LevelConfigs->add(2, Level(2, 1));
  store.LevelConfigs->add(3, Level(3, 2, 9));
  // Chapter 1 comes back after chapter 2. The list for chapter 1 ends where its first run ends, so
  // wave 4 is left out and the answer is waves 1 and 2.
  store.LevelConfigs->add(4, Level(4, 1));

  auto waves = [](const std::vector<Vostrelin::LevelModel>& rows) {
    std::vector<int32_t> ids;
    for (const auto& row : rows) ids.push_back(row.WaveID);
    return ids;
  };
  EXPECT_EQ(waves(store.GetLevelListByCapter(1)), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(waves(store.GetLevelListByCapter(2)), (std::vector<int32_t>{3}));
  // Chapter -1 asks for the rows of all chapters, in table order.
  EXPECT_EQ(waves(store.GetLevelListByCapter(-1)), (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_TRUE(store.GetLevelListByCapter(1, 0).empty()) << "the tutorial table is empty";
  EXPECT_TRUE(Errors().empty());
  // The second argument picks the table. Type 0 reads the tutorial levels, whose emptiness is
  // silent, while type 2 is not known to this look-up and is logged.
  EXPECT_TRUE(store.GetLevelListByCapter(1, 2).empty());
  EXPECT_EQ(Errors(), std::vector<std::string>{"[MyLog]can not found level type 2"});

  // The theme is taken from the chapter's first row: waves 1 and 2 carry 7 and 1, and 7 is
  // returned. Chapter 5 has no row and falls back to 1.
  EXPECT_EQ(store.GetLevelMapThemeByCapter(1), 7);
  EXPECT_EQ(store.GetLevelMapThemeByCapter(2), 9);
  EXPECT_EQ(store.GetLevelMapThemeByCapter(5), 1);
}

TEST_F(ConfigLoaderTest, IdleLevelsOfChapterZeroAreThoseOfChapterOne) {
  Vostrelin::HangUpLevelModel first;
  first.ID = 11;
  first.Chapters = 2;
  Vostrelin::HangUpLevelModel second;
  second.ID = 12;
  second.Chapters = 1;
  ConfigLoader::HangUpLevelTable rows;
  rows.add(11, first);
  rows.add(12, second);
  // This table is kept per game level. HangUpLevelModels, set further down, is a separate one that
  // the last two look-ups read.
  store.HangUpLevelModelDic().set(GameLevel::difficult, rows);

  // Chapter 0 is searched as chapter 1. Row 11 comes first but belongs to chapter 2, so the answer
  // is row 12: the match is on Chapters, not on the ID or the place.
  const Vostrelin::HangUpLevelModel* row = store.GetHangUpLevelInfo(0, GameLevel::difficult);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->ID, 12);
  // Once the level has a table, an unknown chapter gives null; the exception is for a level
  // without a table.
  EXPECT_EQ(store.GetHangUpLevelInfo(3, GameLevel::difficult), nullptr);

  store.HangUpLevelModels = rows;
  EXPECT_EQ(store.GetHangUpLevelModel(2).size(), 1u);
  EXPECT_EQ(store.GetLevelMapThemeByCapter(2, 2), 1);
}

TEST_F(ConfigLoaderTest, FilledTablesAnswerByLevelAndRunModel) {
  Vostrelin::EnemyModel enemy;
  enemy.EnemyName = "slime";
  ConfigLoader::EnemyTable enemies;
  enemies.add(1001, enemy);
  // The same rows are filed twice, under the demon level and for the alien maze. The maze setter
  // takes no level, and the maze look-up below finds the enemy while passing LevelCount.
  store.SetEnemyTable(GameLevel::demon, enemies);
  store.SetAlienMazeEnemies(enemies);
  store.SetMaxCapter(GameLevel::demon, 6);

  EXPECT_EQ(store.GetEnemyInfo(1001, GameLevel::demon)->EnemyName, "slime");
  EXPECT_EQ(store.GetEnemyInfo(1001, GameLevel::LevelCount, GameRunModel::AlienMaze)->EnemyName, "slime");
  // The table exists but the id does not, so the text names the id; a missing table gets the
  // shorter "not have enemyconfigs" line.
  EXPECT_EQ(store.GetEnemyInfo(1002, GameLevel::demon), nullptr);
  EXPECT_EQ(Errors(),
            std::vector<std::string>{"[MyLog]demon cannot found enemyinfo enemyid=1002 please check enemyconfig files"});
  EXPECT_EQ(store.GetMaxCapter(GameLevel::demon), 6);
}

TEST_F(ConfigLoaderTest, MazeEnemyLevelIsTheRowOfTheAverageLevel) {
  Vostrelin::MazeEnemyInfo low;
  low.Level = 3;
  low.Attack = 30;
  store.SetAlienMazeEnemyLevels("orc", {low});

  // The static look-up reads the store filled above. The row is found by its Level value: level 3
  // matches although it is the first and sole row.
  const Vostrelin::MazeEnemyInfo* row = Vostrelin::MazeEnemyInfo::GetMazeEnemyLevelInfo("orc", 3);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->Attack, 30);
  // A known type without the level is reported by this look-up, while an unknown type is reported
  // by the store's text. Each miss leaves exactly one line.
  EXPECT_EQ(Vostrelin::MazeEnemyInfo::GetMazeEnemyLevelInfo("orc", 4), nullptr);
  EXPECT_EQ(Vostrelin::MazeEnemyInfo::GetMazeEnemyLevelInfo("elf", 4), nullptr);
  EXPECT_EQ(Errors(), (std::vector<std::string>{"[MyLog]GetMazeEnemyLevelInfo can not found orc level 4",
                                                "[MyLog]未找到异界迷宫敌人等级信息配置 Level elf"}));
}

// The one test of the staged initialisation: the store runs it once per process.
TEST_F(ConfigLoaderTest, InitWalksTheProgressOneStepAFrameAndRunsOnce) {
  // Init is given a behaviour on a scene object, and its later steps come as the world is stepped.
  engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Game");
  engine::Ref<Host> host = object->AddComponent<Host>();
  int calls = 0;
  int secondCalls = 0;
  store.Init(*host, [&] { ++calls; });
  EXPECT_FLOAT_EQ(store.Progress(), 0.2f) << "the first step runs inside Init";
  // This call arrives while the first run is under way. It neither restarts the progress nor gets
  // its callback called, so a caller cannot rely on a second Init to be told of completion.
  store.Init(*host, [&] { ++secondCalls; });

  std::vector<float> progress;
  // The callback count is checked before each step, so a callback earlier than the sixth frame
  // fails the test. Progress stands at 0.2 after Init, goes from 0.3 to 0.7 on frames 1 to 5, and
  // reaches 1.0 on frame 6 together with the callback.
  for (int frame = 1; frame <= 6; ++frame) {
    EXPECT_EQ(calls, 0) << frame;
    t.Step();
    progress.push_back(store.Progress());
  }
  // The vectors are compared exactly, without a tolerance, so each step has to leave the very
  // float of its literal.
  EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 1.0f}));
  EXPECT_EQ(calls, 1);
  // Three further frames show that the first callback does not repeat and that the second was not
  // merely delayed.
  t.Step(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(secondCalls, 0);
  EXPECT_EQ(t.log->Texts(LogChannel::Info), (std::vector<std::string>{"[MyLog]头像信息初始化完成", "[MyLog]头像框信息初始化完成"}));
  EXPECT_EQ(t.log->Texts(LogChannel::Warning),
            std::vector<std::string>{"[MyLog]=================所有配置表信息加载完成================="});
}

}  // namespace
