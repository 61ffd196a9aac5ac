// The talent bonuses, buffs, grail levels and enemy checks over a filled configuration store and a
// supplied player record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/MyDebuger.h"
#include "game/CheckConfig.h"
#include "game/ConfigLoader.h"
#include "game/PlayerRecordSource.h"
#include "game/TalentRecords.h"
#include "game/TianFuModelCalculate.h"
#include "support/lang/Exceptions.h"
#include "tests/fixtures/TestWorld.h"

namespace Vostrelin {
namespace {

using engine::LogChannel;

// Builds a talent row with only the fields the calculations here depend on: the id, the type that
// selects the attribute and the equation over the level.
TianFuModel Talent(int32_t id, int32_t type, std::string equation) {
  TianFuModel row;
  row.ID = id;
  row.Type = type;
  row.Equation = std::move(equation);
  return row;
}

// Builds a grail row that holds only its talent ids, separated by | as in 1|2|3.
GodEquipModel Grail(std::string talents) {
  GodEquipModel row;
  row.TianFuInfo = std::move(talents);
  return row;
}

// Gives each test empty talent and grail tables and a player record it can edit. The provider
// returns a pointer to the fixture's own player, so changes to the levels take effect on the next
// call.
class TalentStoreTest : public ::testing::Test {
 protected:
  TalentStoreTest() {
    MyDebuger::InitLogger(LogLevel::All);
    // The store is reached through a single instance, so the tables are emptied to keep rows from
    // elsewhere out of the expected sums and error lists.
    store.TianFuConfigs().clear();
    store.GodEquipConfigs().clear();
    previous = PlayerRecordSource::SetProvider([this] { return &player; });
  }
  // The former provider is put back in the destructor body, which runs before the members are
  // destroyed, so the lambda can't be called with a player that no longer exists.
  ~TalentStoreTest() override { PlayerRecordSource::SetProvider(std::move(previous)); }

  std::vector<std::string> Errors() const { return t.log->Texts(LogChannel::Error); }

  // Declared first, so it is built before the other members and destroyed after them; Errors()
  // reads its log.
  vostre::test::TestWorld t;
  ConfigLoader& store = *ConfigLoader::Instance();
  GameModel player;
  PlayerRecordSource::Provider previous;
};

TEST_F(TalentStoreTest, BonusesArePercentOfTheEquationsAndBuffsAreNot) {
  // Talent 7 at level 2 gives 2*10 = 20, stored as 0.2 in the bonus record, and talent 9 at level
  // 5 gives 5*3 = 15, stored as 0.15. CalculateBuff returns the same sums undivided, 20 and 15.
  store.TianFuConfigs().set(7, Talent(7, 1, "{0}*10"));
  store.TianFuConfigs().set(8, Talent(8, 1, "{0}+1"));  // the player lacks it: level 0 gives 0
  store.TianFuConfigs().set(9, Talent(9, 7, "{0}*3"));
  store.TianFuConfigs().set(10, Talent(10, 14, "{0}"));
  player.GrailGiftLevelDic = {{7, 2}, {9, 5}, {10, 1}, {11, 4}};  // 11 is no talent of the store

  const TianFuAddProperInfo& info = TianFuModelCalculate::GetTianFuAddInfo();
  EXPECT_FLOAT_EQ(info.Attack, 0.2f);
  EXPECT_FLOAT_EQ(info.AddAttack, 0.15f);
  EXPECT_FLOAT_EQ(info.Hp, 0);
  // Talent 10 has type 14, which matches no attribute, and talent 11 has no row. Both are logged
  // and skipped, and the other bonuses are still added. The list is compared before CalculateBuff
  // runs, so it holds only what the first call logged.
  EXPECT_EQ(Errors(), (std::vector<std::string>{"[MyLog]未找到天赋增加属性 14",
                                                "[MyLog]cannot found tianfu tianfuId=11 please check TianFuConfig files"}));
  EXPECT_FLOAT_EQ(TianFuModelCalculate::CalculateBuff(1), 20);
  EXPECT_FLOAT_EQ(TianFuModelCalculate::CalculateBuff(7), 15);
  EXPECT_FLOAT_EQ(TianFuModelCalculate::CalculateBuff(2), 0);

  // One shared record: the next call overwrites what the caller holds.
  player.GrailGiftLevelDic = {{7, 1}};
  const TianFuAddProperInfo& again = TianFuModelCalculate::GetTianFuAddInfo();
  EXPECT_EQ(&again, &info);
  EXPECT_FLOAT_EQ(info.Attack, 0.1f);
  // The player no longer has talent 9, so its 0.15 must be gone: the shared record is cleared on
  // each call and not added to.
  EXPECT_FLOAT_EQ(info.AddAttack, 0);
}

TEST_F(TalentStoreTest, WithoutAPlayerRecordEverythingIsZero) {
  // Replaces the fixture's provider and drops the returned one. The destructor still restores the
  // provider from before the fixture, because that one is kept in previous.
  PlayerRecordSource::SetProvider({});
  store.TianFuConfigs().set(7, Talent(7, 1, "{0}*10"));
  store.GodEquipConfigs().set("Fire", {Grail("7")});
  EXPECT_FLOAT_EQ(TianFuModelCalculate::GetTianFuAddInfo().Attack, 0);
  EXPECT_FLOAT_EQ(TianFuModelCalculate::CalculateBuff(1), 0);
  EXPECT_EQ(GodEquipModel::GetGrailLevel("Fire"), 0);
}

TEST_F(TalentStoreTest, GrailLevelIsTheLowestTalentLevelOfItsFirstRow) {
  for (int32_t id : {1, 2, 3}) store.TianFuConfigs().set(id, Talent(id, 1, "{0}"));
  // The talents of the first row have levels 4, 2 and 5, so the grail has level 2. The second row
  // alone would give 4 and is not looked at.
  store.GodEquipConfigs().set("Fire", {Grail("1|2|3"), Grail("1")});
  store.GodEquipConfigs().set("Ice", {Grail("1|2|4")});
  store.GodEquipConfigs().set("Empty", {Grail("")});
  store.GodEquipConfigs().set("Broken", {Grail("1|x")});
  store.GodEquipConfigs().set("NoRows", {});
  player.GrailGiftLevelDic = {{1, 4}, {2, 2}, {3, 5}, {4, 3}};

  EXPECT_EQ(GodEquipModel::GetGrailLevel("Fire"), 2);
  // An empty type and a row without talents both answer 0, and the check of the error list below
  // shows that neither is logged.
  EXPECT_EQ(GodEquipModel::GetGrailLevel(""), 0);
  EXPECT_EQ(GodEquipModel::GetGrailLevel("Empty"), 0);
  EXPECT_TRUE(Errors().empty());
  // A talent missing from the store is logged there and still counts with the player's level.
  EXPECT_EQ(GodEquipModel::GetGrailLevel("Ice"), 2);
  EXPECT_EQ(Errors(), std::vector<std::string>{"[MyLog]cannot found tianfu tianfuId=4 please check TianFuConfig files"});
  player.GrailGiftLevelDic.erase(3);
  EXPECT_EQ(GodEquipModel::GetGrailLevel("Fire"), 0);  // a talent the player lacks
  // Broken configuration throws instead of giving 0: an unknown type, a type with no rows and a
  // talent id that is not a number each have their own error type.
  EXPECT_THROW(GodEquipModel::GetGrailLevel("Water"), support::lang::KeyNotFoundError);
  EXPECT_THROW(GodEquipModel::GetGrailLevel("NoRows"), support::lang::ArgumentOutOfRangeError);
  EXPECT_THROW(GodEquipModel::GetGrailLevel("Broken"), support::lang::FormatError);
}

// The player has level 9 in both talents and the answer is still false. What can be observed is
// the lookups: a missing talent or a missing grail type is logged, and the unknown type doesn't
// throw as it does in GetGrailLevel.
TEST_F(TalentStoreTest, UpgradableLooksEverythingUpAndAnswersNo) {
  store.TianFuConfigs().set(1, Talent(1, 1, "{0}"));
  store.GodEquipConfigs().set("Fire", {Grail("1|5")});
  player.GrailGiftLevelDic = {{1, 9}, {5, 9}};
  EXPECT_FALSE(GodEquipModel::CheckUpgradable("Fire"));
  EXPECT_EQ(Errors(), std::vector<std::string>{"[MyLog]cannot found tianfu tianfuId=5 please check TianFuConfig files"});
  EXPECT_FALSE(GodEquipModel::CheckUpgradable("Water"));
  // The log keeps the message from the first call, so only the last entry belongs to this one.
  EXPECT_EQ(Errors().back(), "[MyLog]cannot found godEquip godequipType=Water please check GodEquip files");
}

// Only 2002 is reported: 2001 has a row, and 3001 has none but stands in the second skills, which
// this check doesn't look up.
TEST_F(TalentStoreTest, SkillCheckLetsTheStoreLogEveryMissingFirstSkill) {
  EnemyModel enemy;
  enemy.EnemyId = 1001;
  enemy.Skills = "2001,50|2002,50";
  enemy.SecondSkills = "3001";
  ConfigLoader::EnemyTable enemies;
  enemies.set(1001, enemy);
  store.SetEnemyTable(GameLevel::normal, enemies);
  // The skill and enemy tables are set for the same level that is passed to the check, since both
  // are kept per level.
  EnemySkillModel known;
  known.SkillID = 2001;
  ConfigLoader::EnemySkillTable skills;
  skills.set(2001, known);
  store.SetEnemySkillTable(GameLevel::normal, skills);

  CheckConfig::CheckSkillId(1001, GameLevel::normal);
  EXPECT_EQ(Errors(), std::vector<std::string>{"[MyLog]Normal normalcannot found enemySkillinfo enemySkillId=2002 "
                                               "please check EnemySkillConfig files"});
  // An enemy without a row is logged by its id, and the call returns normally.
  CheckConfig::CheckSkillId(1002, GameLevel::normal);
  EXPECT_EQ(Errors().back(), "[MyLog] 未找到怪物ID  1002");
}

}  // namespace
}  // namespace Vostrelin
