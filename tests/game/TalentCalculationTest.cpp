/*
 * Checks the calculations behind talents, enemy attack rolls and the text formats for spawn lines
 * and point paths. Most cases are tables of input and expected result handed straight to static
 * calls, with malformed text expected to throw a particular error type. Two tests replace
 * process-wide state, the player record provider and the shared random source, and put the former
 * value back once their calls are done. The provider test also counts on no provider being active
 * when it starts.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/CalculateTool.h"
#include "game/CheckConfig.h"
#include "game/PlayerRecordSource.h"
#include "game/TalentRecords.h"
#include "game/TianFuModelCalculate.h"
#include "support/lang/Exceptions.h"
#include "support/lang/ScriptedRandom.h"

namespace Vostrelin {
namespace {

using support::lang::ArgumentOutOfRangeError;
using support::lang::FormatError;

// The level replaces {0} and the resulting arithmetic is evaluated: {0}^2+{0} at level 3 becomes
// 3^2+3, which is 12. Level 0 is answered with 0 before the text is looked at, so even the
// constant in {0}*2+1 adds nothing.
TEST(TalentEquationTest, EvaluatesTheLevelIntoTheFormula) {
  struct Row {
    const char* equation;
    int32_t level;
    float expected;
  };
  const Row rows[] = {
      {"{0}*2+1", 3, 7},
      {"{0}*2+1", 0, 0},
      {"not a formula", 0, 0},  // level 0 evaluates nothing
      {"5", 2, 5},
      {"{0}/2", 3, 1.5f},  // floating division
      {"1/3", 1, static_cast<float>(1.0 / 3.0)},
      {"{0}^2+{0}", 3, 12},
      {"-{0}", 4, -4},
      {"{0}*10", 2, 20},
  };
  for (const Row& row : rows) {
    EXPECT_FLOAT_EQ(TianFuModelCalculate::CalculateTianFuEquation(row.equation, row.level), row.expected)
        << row.equation << " at " << row.level;
  }
}

// Level 2 is used because level 0 would return 0 without evaluating. The texts cover a dangling
// operator, a placeholder with no argument, unclosed braces and brackets, plain words, doubled
// braces, empty text and a number of 5000 digits; each must end in the same error type.
TEST(TalentEquationTest, RefusesWhatDoesNotEvaluate) {
  const std::vector<std::string> equations = {
      "{0}*", "{1}+1", "{0", "abc", "{{0}}", "", "1+(2", std::string(5000, '1'),
  };
  for (const std::string& equation : equations) {
    // The equation is cut to 20 characters so that the 5000-digit case doesn't flood a failure
    // message.
    EXPECT_THROW(TianFuModelCalculate::CalculateTianFuEquation(equation, 2), FormatError) << equation.substr(0, 20);
  }
}

TEST(TalentRecordsTest, EachTypeRaisesItsOwnAttribute) {
  TianFuAddProperInfo info;
  // Pairs each type number with a pointer to the member it must raise. Comparing addresses below
  // catches two types that are swapped, which comparing values of a fresh record could not.
  const std::vector<std::pair<int32_t, float TianFuAddProperInfo::*>> types = {
      {1, &TianFuAddProperInfo::Attack},          {2, &TianFuAddProperInfo::Hp},
      {3, &TianFuAddProperInfo::AttackSpeed},     {4, &TianFuAddProperInfo::CriticalRate},
      {5, &TianFuAddProperInfo::CriticalAttack},  {6, &TianFuAddProperInfo::CoinReward},
      {7, &TianFuAddProperInfo::AddAttack},       {8, &TianFuAddProperInfo::ReduceAttack},
      {9, &TianFuAddProperInfo::DefenceAttack},   {10, &TianFuAddProperInfo::EnergyRecover},
      {11, &TianFuAddProperInfo::BossAttack},     {12, &TianFuAddProperInfo::MoHunGet},
      {13, &TianFuAddProperInfo::ContinueAttack},
  };
  for (const auto& [type, field] : types) EXPECT_EQ(info.AttributeOfType(type), &(info.*field)) << type;
  // The types just outside 1 to 13 give a null pointer, so callers have to test the result before
  // adding to it.
  EXPECT_EQ(info.AttributeOfType(0), nullptr);
  EXPECT_EQ(info.AttributeOfType(14), nullptr);
  info.Attack = 1;
  info.AddAttack = 2;
  info.ClearData();
  for (const auto& [type, field] : types) EXPECT_EQ(info.*field, 0) << type;
}

// Text without a brace is returned as it is. Once there is a brace the text is formatted with the
// level as its one argument, so {1} has nothing to refer to and throws.
TEST(TalentRecordsTest, ParamTextsTakeTheLevelOnlyWithABrace) {
  EXPECT_EQ(GodEquipModel::GetGodEquipParamStr("伤害提升{0}%", 3), "伤害提升3%");
  EXPECT_EQ(GodEquipModel::GetGodEquipParamStr("100%", 3), "100%");
  EXPECT_THROW(GodEquipModel::GetGodEquipParamStr("{1}", 3), FormatError);
}

TEST(TalentRecordsTest, CopyDataKeepsSkillTypeAndParamDescriptions) {
  // Every field of the source differs from the target's default or preset value, so a field that
  // was wrongly copied or wrongly left alone shows up below.
  GodEquipModel source{7,      "圣杯", "FireRain", "desc", 10,  5,    2,    9,    "d1", 1.5f,
                       "d2",   2.5f,  "d3",       3.5f,   "d4", 4.5f, "d5", 5.5f, "1|2|3"};
  GodEquipModel target;
  target.SkillType = "Own";
  target.Param1Desc = "p1";
  target.Param5Desc = "p5";
  target.CopyData(source);
  EXPECT_EQ(target.ID, 7);
  EXPECT_EQ(target.Name, "圣杯");
  EXPECT_EQ(target.Desc, "desc");
  EXPECT_EQ(target.MaxLevel, 10);
  EXPECT_EQ(target.TakeEnergy, 5);
  EXPECT_EQ(target.FirstColdTime, 2);
  EXPECT_EQ(target.ColdTime, 9);
  EXPECT_EQ(target.Param1, 1.5f);
  EXPECT_EQ(target.Param5, 5.5f);
  EXPECT_EQ(target.TianFuInfo, "1|2|3");
  EXPECT_EQ(target.SkillType, "Own");
  EXPECT_EQ(target.Param1Desc, "p1");
  // The source holds d2 here; the empty text proves that the description was kept from the target
  // even though it had none of its own.
  EXPECT_EQ(target.Param2Desc, "");
  EXPECT_EQ(target.Param5Desc, "p5");
}

TEST(PlayerRecordSourceTest, EmptyUntilAProviderAnswers) {
  EXPECT_TRUE(PlayerRecordSource::Current().GrailGiftLevelDic.empty());
  EXPECT_EQ(PlayerRecordSource::TalentLevel(7), 0);
  GameModel player;
  player.GrailGiftLevelDic = {{7, 2}};
  const GameModel* answer = nullptr;
  // The lambda captures the pointer by reference, so assigning answer later changes what the
  // provider returns without registering it again.
  auto previous = PlayerRecordSource::SetProvider([&answer] { return answer; });
  EXPECT_EQ(PlayerRecordSource::TalentLevel(7), 0);  // the provider has no record yet
  answer = &player;
  EXPECT_EQ(PlayerRecordSource::TalentLevel(7), 2);
  EXPECT_EQ(PlayerRecordSource::TalentLevel(8), 0);
  PlayerRecordSource::SetProvider(std::move(previous));
  EXPECT_EQ(PlayerRecordSource::TalentLevel(7), 0);
}

TEST(CheckConfigTest, AttackRollsDrawAFreshFactorEachCall) {
  auto random = std::make_shared<support::lang::ScriptedRandom>();
  // One factor for each of the three rolls, used in this order: 100 * 0.9 = 90, then 100 * 2 * 1.1
  // = 220, then 100 * 1.0 = 100. The last roll also shows that the attack factor leaves the normal
  // attack alone.
  random->PushFloat(0.9f).PushFloat(1.1f).PushFloat(1.0f);
  auto previous = support::lang::Random::SetShared(random);
  EnemyModel enemy;
  enemy.Attack = 100;
  CheckConfig check(enemy);
  EXPECT_FLOAT_EQ(check.GetNormalAttack(), 90);
  check.SetAttackFactor(2);
  EXPECT_FLOAT_EQ(check.GetSkillFactorAttack(), 220);
  EXPECT_FLOAT_EQ(check.GetNormalAttack(), 100);
  support::lang::Random::SetShared(previous);
  ASSERT_EQ(random->Calls().size(), 3u);
  for (const auto& call : random->Calls()) {
    EXPECT_EQ(call.kind, support::lang::RandomCall::Kind::FloatRange);
    EXPECT_FLOAT_EQ(call.min, 0.9f);
    EXPECT_FLOAT_EQ(call.max, 1.1f);
  }
}

TEST(CheckConfigTest, SpawnLinesParseSixFields) {
  // The fields are, in order, type, enemy id, position number, x, z and timer. The first three
  // must be whole numbers, so 3.5 in the third is refused below, while the others may have
  // fractions.
  const std::array<std::string, 6> line = {"2", "1001", "3", "1.5", "-2.25", "10"};
  const EnemyBirthAnalizeInfo info = CheckConfig::AnalizeEnemyBirthInfo(line);
  EXPECT_EQ(info.type, 2);
  EXPECT_EQ(info.enemyId, 1001);
  EXPECT_EQ(info.birthpos, 3);
  EXPECT_FLOAT_EQ(info.birthposx, 1.5f);
  EXPECT_FLOAT_EQ(info.birthposz, -2.25f);
  EXPECT_FLOAT_EQ(info.timer, 10);

  const std::vector<std::string> five = {"2", "1001", "3", "1.5", "-2.25"};
  EXPECT_THROW(CheckConfig::AnalizeEnemyBirthInfo(five), ArgumentOutOfRangeError);
  const std::vector<std::string> notNumber = {"2", "x", "3", "1.5", "-2.25", "10"};
  EXPECT_THROW(CheckConfig::AnalizeEnemyBirthInfo(notNumber), FormatError);
  const std::vector<std::string> fractionalId = {"2", "1001", "3.5", "1.5", "-2.25", "10"};
  EXPECT_THROW(CheckConfig::AnalizeEnemyBirthInfo(fractionalId), FormatError);
}

TEST(CalculateToolTest, PointPathsStopAtTheFirstShortPoint) {
  struct Row {
    const char* text;
    int32_t loop;
    std::vector<engine::Vector3> points;
  };
  // The number before # is the loop value and each point is x,z with y set to 0. Reading ends at
  // the first point with fewer than two numbers: 4#|1,2 gives no points, although a complete one
  // follows the empty one. Numbers after the second are ignored, as the 9 in 1,2,9 shows.
  const std::vector<Row> rows = {
      {"3#1,2|3,4|5", 3, {{1, 0, 2}, {3, 0, 4}}},
      {"1#1.5,-2", 1, {{1.5f, 0, -2}}},
      {"2#", 2, {}},
      {"4#|1,2", 4, {}},
      {"0#1,2,9|3,4", 0, {{1, 0, 2}, {3, 0, 4}}},
  };
  for (const Row& row : rows) {
    // Starts at -1, which no row expects, so a call that failed to write the loop value would be
    // noticed even where 0 is expected.
    int32_t loop = -1;
    const std::vector<engine::Vector3> points = CalculateTool::AnalizeVector3ByString(row.text, loop);
    EXPECT_EQ(loop, row.loop) << row.text;
    // An ASSERT, because the loop below indexes both lists by the same position.
    ASSERT_EQ(points.size(), row.points.size()) << row.text;
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_EQ(points[i].x, row.points[i].x) << row.text;
      EXPECT_EQ(points[i].y, 0) << row.text;
      EXPECT_EQ(points[i].z, row.points[i].z) << row.text;
    }
  }
  int32_t loop = 0;
  // Without a # there is no second part to read points from, which is a range error and not a
  // format error.
  EXPECT_THROW(CalculateTool::AnalizeVector3ByString("3", loop), ArgumentOutOfRangeError);
  EXPECT_THROW(CalculateTool::AnalizeVector3ByString("x#1,2", loop), FormatError);
  EXPECT_THROW(CalculateTool::AnalizeVector3ByString("1#1,z", loop), FormatError);
}

}  // namespace
}  // namespace Vostrelin
