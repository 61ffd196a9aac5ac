/*
 * Checks the game's plain data records: their starting values, how they copy, how they turn into
 * JSON and back, and how their enumerations turn into names and back. JSON also serves as a way to
 * walk a record's fields: one helper fills a record through its JSON form and another compares two
 * records key by key, so the copy tests list only the fields that CopyData leaves out. Each test
 * builds its own records, so they need no order. Expected texts are exact, so for a record dumped
 * whole, adding, renaming or reordering a field changes the result.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/BattleRecords.h"
#include "game/EquipmentRecords.h"
#include "game/GameEnums.h"
#include "game/LevelRecords.h"
#include "game/PlayerRecords.h"
#include "support/lang/Exceptions.h"

namespace Vostrelin {
namespace {

using json::Json;

// A record whose every number and text field holds a value of its own, none equal to a default.
template <class T>
T Distinct() {
  Json j = Json(T{});
  int n = 0;
  // value refers to the element inside j, so assigning to it edits the JSON that becomes the
  // returned T.
  for (auto& [key, value] : j.items()) {
    ++n;
    // Floats are tested first because is_number() accepts them as well. A float in third place
    // becomes 3.5, an integer there 1003. Booleans, arrays and objects keep their defaults, so a
    // copy that skips one of those shows no difference below.
    if (value.is_number_float()) value = n + 0.5;
    else if (value.is_number()) value = n + 1000;
    else if (value.is_string() || value.is_null()) value = "v" + std::to_string(n);
  }
  return j.template get<T>();
}

// The keys whose values differ between two records.
template <class T>
std::set<std::string> Differing(const T& a, const T& b) {
  const Json ja = a;
  const Json jb = b;
  std::set<std::string> keys;
  for (const auto& [key, value] : ja.items()) {
    // at() throws on a missing key rather than skipping it.
    if (jb.at(key) != value) keys.insert(key);
  }
  return keys;
}

TEST(RecordsTest, CopyDataLeavesExactlyTheExcludedFields) {
  using Keys = std::set<std::string>;
  {
    EnemyModel row;
    const auto source = Distinct<EnemyModel>();
    // row still holds its defaults, so a field that CopyData skips differs from source and turns
    // up in the set.
    row.CopyData(source);
    EXPECT_EQ(Differing(row, source), (Keys{"ScalFactor"}));
    EXPECT_EQ(row.ScalFactor, 1);
  }
  {
    EnemySkillModel row;
    const auto source = Distinct<EnemySkillModel>();
    row.CopyData(source);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(Differing(row, source), (Keys{"AttackMiddleRange", "AttackMinRange"}));
  }
  {
    PlayerSkillModel row;
    const auto source = Distinct<PlayerSkillModel>();
    row.CopyData(source);
    EXPECT_EQ(Differing(row, source), (Keys{"HpReducePercent"}));
  }
}

TEST(RecordsTest, GameModelStartsWithTheNewPlayersValues) {
  const GameModel model;
  EXPECT_EQ(model.PlayerRoleInfoDic, (std::map<int32_t, int32_t>{{60001, 1}}));
  EXPECT_EQ(model.playerName, "守护者");
  EXPECT_EQ(model.playerID, "20201210");
  EXPECT_EQ(model.CurrnetRoleId, 60001);
  EXPECT_EQ(model.CoinCount, 100);
  EXPECT_EQ(model.DiamonCount, 100);
  EXPECT_EQ(model.SoulCount, 10000);
  EXPECT_EQ(model.StrengthRecoverTime, 300);
  EXPECT_EQ(model.BaseMoveSpeed, 200);
  EXPECT_EQ(model.curSelectHeadIcon, 10001);
  EXPECT_EQ(model.curSelectIconEdge, 11001);
  EXPECT_EQ(model.LoginDayStr, "");
  EXPECT_FALSE(model.curEquipGrail1 || model.curEquipGrail2 || model.serverId || model.channelId);
  EXPECT_EQ(model.CurrentLevel, GameLevel::normal);
}

TEST(RecordsTest, JsonKeysAreTheFieldNamesInOrder) {
  const Json j = GameModel{};
  std::vector<std::string> keys;
  for (const auto& [key, value] : j.items()) keys.push_back(key);
  // An assertion, not an expectation, because keys[7] below needs that many entries.
  ASSERT_EQ(keys.size(), 43u);
  EXPECT_EQ(keys.front(), "PlayerRoleInfoDic");
  EXPECT_EQ(keys[7], "CurrnetRoleId");
  EXPECT_EQ(keys.back(), "channelId");
  // JSON object keys are text, so the integer key 60001 comes out in quotes.
  EXPECT_EQ(j.at("PlayerRoleInfoDic").dump(), R"({"60001":1})");
  EXPECT_TRUE(j.at("serverId").is_null());
  EXPECT_EQ(j.at("TotalHangupReward").dump(), R"({"soul":0.0,"ore":0.0,"building":0.0})");
  EXPECT_EQ(Json(EquipmentModel{}).dump(),
            R"({"ID":null,"equipped":false,"locked":false,"name":null,"title":null,"quality":0,"star":0,)"
            R"("gem1":-1,"gem2":-1,"Icon":null,"type":0,"normalProperties":[],"specialProperties":[]})");
}

TEST(RecordsTest, GameModelRoundTripsThroughJson) {
  GameModel model;
  model.MaxLevelWaveDic[GameLevel::demon][3] = 7;
  model.MaxChapter[GameLevel::difficult] = 4;
  model.GrailGiftFloorsDic["a"] = 2;
  model.CurrentMaxGameLevel = GameLevel::chengxu;
  model.curEquipGrail1 = "g1";
  model.TotalHangupReward = TotalHangupReward(1, 2, 3);
  const Json j = model;
  // An enumeration is written by name when it is a map key but by number when it is a plain value:
  // demon gives "demon" here, chengxu gives 3 on the next line.
  EXPECT_EQ(j.at("MaxLevelWaveDic").dump(), R"({"demon":{"3":7}})");
  EXPECT_EQ(j.at("CurrentMaxGameLevel"), 3);
  const auto back = j.get<GameModel>();
  EXPECT_EQ(Json(back), j);
}

TEST(RecordsTest, MissingKeysKeepDefaultsAndEnumerationKeysReadAsNumbers) {
  // The key "2" reads as demon, although writing uses the name. "hard" below is neither a number
  // nor a known name, so reading it throws.
  const auto model = Json::parse(R"({"CoinCount":5,"MaxChapter":{"2":9}})").get<GameModel>();
  EXPECT_EQ(model.CoinCount, 5);
  EXPECT_EQ(model.SoulCount, 10000);
  EXPECT_EQ(model.MaxChapter.at(GameLevel::demon), 9);
  EXPECT_THROW(Json::parse(R"({"MaxChapter":{"hard":1}})").get<GameModel>(), nlohmann::json::exception);
  EXPECT_THROW(Json::parse(R"({"CoinCount":"many"})").get<GameModel>(), nlohmann::json::exception);
}

TEST(RecordsTest, EnumerationsHaveNameTables) {
  EXPECT_EQ(EnumName(GameLevel::LevelCount), "LevelCount");
  EXPECT_EQ(EnumName(EnumSpecialProperty::damageBlock), "damageBlock");
  EXPECT_EQ(EnumName(NetWorkEnviorment::FarServer), "FarServer");
  // No entry has the value 9, so its digits stand in for a name.
  EXPECT_EQ(EnumName(static_cast<EnumEquipType>(9)), "9");
  EnumEquipType slot{};
  EXPECT_TRUE(TryParseEnum("foot", slot));
  EXPECT_EQ(slot, EnumEquipType::foot);
  EXPECT_FALSE(TryParseEnum("Foot", slot));
  // Each name must parse back to its own value, so two entries with one name but different values
  // would fail.
  for (const auto& entry : EnumEntries(GameState{})) {
    EXPECT_EQ(ParseEnum<GameState>(entry.name, "GameState"), entry.value);
  }
}

TEST(RecordsTest, PropertyRangeParsesTheKindName) {
  NormalPropertyRange row;
  row.SetType("cri");
  EXPECT_EQ(row.type, EnumNormalProperty::cri);
  EXPECT_EQ(static_cast<int>(row.type), 4);
  EXPECT_THROW(row.SetType("Cri"), support::lang::ArgumentError);
  const auto special = Json::parse(R"({"Des":"d","Min":1,"Max":2,"Type":"secKill"})").get<SpecialPropertyRange>();
  EXPECT_EQ(special.type, EnumSpecialProperty::secKill);
  EXPECT_EQ(special.Des, "d");
  // An unknown kind raises ArgumentError, not a JSON exception, even when it arrives through JSON.
  EXPECT_THROW(Json::parse(R"({"Type":"nothing"})").get<SpecialPropertyRange>(), support::lang::ArgumentError);
}

TEST(RecordsTest, SmallRowsStartWithTheirDefaults) {
  EXPECT_EQ(Json(LevelModel{}).dump(),
            R"({"WaveID":1001,"Name":"","Blessing":1,"LevelRewards":"","AttackParam":0.0,"HpParam":0.0,)"
            R"("Monsters":"","Avengers":"","ChapterIcon":"","Chapters":1,"theme":1})");
  // Chapters starts at 0 here but at 1 in LevelModel.
  const HangUpLevelModel hangUp;
  EXPECT_EQ(hangUp.ID, 1001);
  EXPECT_EQ(hangUp.Chapters, 0);
  const EnemySkillModel skill;
  EXPECT_FLOAT_EQ(skill.SkillInternal, 0.1f);
  EXPECT_EQ(skill.SkillTimes, 1);
  const PlayerSkillModel playerSkill;
  EXPECT_EQ(playerSkill.SkillID, 40001);
  EXPECT_FLOAT_EQ(playerSkill.Cd, 0.5f);
  const EnemyModel enemy;
  EXPECT_FALSE(enemy.Params.has_value());
  EXPECT_EQ(enemy.Skills, "");
}

}  // namespace
}  // namespace Vostrelin
