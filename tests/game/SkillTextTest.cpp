/*
 * Checks how a skill text of the form id,weight|id,weight is turned into one drawn id or a list of
 * ids, and how cooldowns include the animation time. The draw tests replace the shared random
 * source with a scripted one, so the number drawn is known and the calls made can be counted. That
 * source is shared by all code that draws, so each swap has to be undone before the test ends. The
 * cooldown test needs no draw and only fills the fields of a model.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/BattleRecords.h"
#include "support/lang/Exceptions.h"
#include "support/lang/ScriptedRandom.h"
#include "tests/fixtures/CapturedLog.h"

namespace Vostrelin {
namespace {

// Holds one scripted number as the shared random source for the length of a scope. The destructor
// puts the former source back, even when a failed ASSERT leaves the test early.
class ScriptedDraw {
 public:
  explicit ScriptedDraw(int r) : random_(std::make_shared<support::lang::ScriptedRandom>()) {
    random_->PushInt(r);
    previous_ = support::lang::Random::SetShared(random_);
  }
  ~ScriptedDraw() { support::lang::Random::SetShared(previous_); }
  const support::lang::ScriptedRandom& random() const { return *random_; }

 private:
  std::shared_ptr<support::lang::ScriptedRandom> random_;
  std::shared_ptr<support::lang::Random> previous_;
};

TEST(SkillTextTest, GetRandomSkillPicksByRunningWeight) {
  struct Row {
    std::string skills;
    int r;
    int64_t expected;
  };
  // The first entry whose running sum exceeds r wins. With weights 30 and 70 the sums are 30 and
  // 100, so r=29 still gives 1001 and r=30 gives 1002.
  const std::vector<Row> rows = {
      {"1001,30|1002,70", 0, 1001},  {"1001,30|1002,70", 29, 1001}, {"1001,30|1002,70", 30, 1002},
      {"1001,30|1002,70", 99, 1002}, {"1001,10|1002,10", 50, 1001},  // no sum exceeds r: the first entry
      {"1001|1002,50", 10, 1002},    // an entry without a weight is passed over
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.skills + " r=" + std::to_string(row.r));
    ScriptedDraw draw(row.r);
    EXPECT_EQ(EnemySkillModel::GetRandomSkill(row.skills, 7), row.expected);
    ASSERT_EQ(draw.random().Calls().size(), 1u);
    // The range is 0 to 100 whatever the weights add up to, which is why weights of 10 and 10 can
    // leave r=50 unmatched.
    EXPECT_EQ(draw.random().Calls()[0].intMin, 0);
    EXPECT_EQ(draw.random().Calls()[0].intMax, 100);
  }
}

TEST(SkillTextTest, GetRandomSkillOfOneEntryTakesItsIdWithoutADraw) {
  for (const std::string skills : {"1001", "1001,100"}) {
    SCOPED_TRACE(skills);
    // Nothing is pushed here, because a single entry must be taken without asking for a number.
    auto random = std::make_shared<support::lang::ScriptedRandom>();
    auto previous = support::lang::Random::SetShared(random);
    EXPECT_EQ(EnemySkillModel::GetRandomSkill(skills, 7), 1001);
    support::lang::Random::SetShared(previous);
    EXPECT_TRUE(random->Calls().empty());
  }
}

TEST(SkillTextTest, GetRandomSkillOfNoTextLogsTheEnemy) {
  for (const std::optional<std::string>& skills : {std::optional<std::string>(), std::optional<std::string>("")}) {
    vostre::test::CapturedLog log;
    EXPECT_EQ(EnemySkillModel::GetRandomSkill(skills, 2003), 0);
    EXPECT_EQ(log->Texts(engine::LogChannel::Error),
              std::vector<std::string>{"请检查第一或者第二技能配置 未找到技能信息 怪物id=2003"});
  }
}

TEST(SkillTextTest, GetAllSkillIdTakesTheIdOfEveryEntry) {
  using Ids = std::vector<int64_t>;
  // The middle entry has a weight but no id, so it is left out of the list instead of yielding 0.
  EXPECT_EQ(EnemySkillModel::GetAllSkillId("1001,30|,5|1002"), (Ids{1001, 1002}));
  EXPECT_EQ(EnemySkillModel::GetAllSkillId("1001"), (Ids{1001}));
  EXPECT_EQ(EnemySkillModel::GetAllSkillId("1001,100"), (Ids{1001}));
  EXPECT_EQ(EnemySkillModel::GetAllSkillId(""), Ids{});
  EXPECT_EQ(EnemySkillModel::GetAllSkillId(std::nullopt), Ids{});
  EXPECT_THROW(EnemySkillModel::GetAllSkillId("10x1"), support::lang::Exception);
}

TEST(SkillTextTest, CooldownsAddTheAnimationTime) {
  EnemySkillModel skill;
  skill.Cd = -1;
  EXPECT_FLOAT_EQ(skill.SkillCD(), -1);
  skill.Cd = 2;
  skill.During = 3;
  skill.Speed = 10;
  EXPECT_FLOAT_EQ(skill.SkillCD(), 2.3f);
  EXPECT_FLOAT_EQ(skill.SkillAmDuring(), 0.3f);
  // The animation time of 3/10 is already set, so a result of exactly -2 shows that a negative
  // cooldown is passed through without adding it.
  skill.FirstCd = -2;
  EXPECT_FLOAT_EQ(skill.SkillFirstCD(), -2);
  skill.FirstCd = 1;
  EXPECT_FLOAT_EQ(skill.SkillFirstCD(), 1.3f);
}

}  // namespace
}  // namespace Vostrelin
