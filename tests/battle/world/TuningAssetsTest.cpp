/*
 * Checks settings assets that are looked up by enemy type, and an animation event that fires after
 * a delay. Each asset turns its list of rows into an index at the first lookup and keeps it, so
 * rows have to be in place before anything is read. The event counts its time down through Update
 * and must be reset to fire again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/world/EmeyPublicProterity.h"
#include "battle/world/EnemyAmPlayerSpeedAssets.h"
#include "battle/world/EnemyAnimationEvtInfo.h"
#include "engine/assets/TypeRegistry.h"
#include "framework/MyDebuger.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using Texts = std::vector<std::string>;

class TuningAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override { MyDebuger::InitLogger(LogLevel::All); }
  vostre::test::TestWorld fixture;
};

TEST_F(TuningAssetsTest, IndexesTakeTheLaterRowAndAreBuiltOnce) {
  auto speeds = engine::SettingsAsset::CreateInstance<EnemyAmPlayerSpeedAssets>();
  // The second number of a row is the idle speed, so reading 3 means the later row replaced the
  // earlier one.
  speeds->EnemyPlaySpeedConfig = {{"Orc", 1, 1, 1}, {"Orc", 2, 3, 4}};
  EXPECT_EQ(speeds->GetAmPlayeSpeedInfo("Orc").m_IdleMoveAmSpeed, 3);
  speeds->EnemyPlaySpeedConfig.push_back({"Bat", 5, 5, 5});
  EXPECT_FALSE(speeds->ContainEnemyType("Bat"));

  auto publics = engine::SettingsAsset::CreateInstance<EmeyPublicProterity>();
  EmPublicProperity first;
  first.EnemyTypeStr = "Orc";
  // A copy keeps the type string, which makes the two rows collide in the index.
  EmPublicProperity second = first;
  second.m_hurtSpHeight = 9;
  publics->m_PublicPeoteritys = {first, second};
  EXPECT_EQ(publics->ProperityDic().at("Orc").m_hurtSpHeight, 9);
  publics->m_PublicPeoteritys.push_back(EmPublicProperity{});
  EXPECT_EQ(publics->ProperityDic().size(), 1u);
}

// A missing type gives back an empty row instead of failing, and the error is logged on each
// lookup, not just the first.
TEST_F(TuningAssetsTest, AnAbsentTypeIsLoggedEachTimeWithZeroSpeeds) {
  auto speeds = engine::SettingsAsset::CreateInstance<EnemyAmPlayerSpeedAssets>();
  for (int i = 0; i < 2; ++i) {
    const EnemyAmPlayeSpeedStruct row = speeds->GetAmPlayeSpeedInfo("none");
    EXPECT_EQ(row.EnemyTypeStr, "");
    EXPECT_EQ(row.m_ForwardAmSpeed + row.m_IdleMoveAmSpeed + row.m_BackMoveAmSpeed, 0);
  }
  EXPECT_EQ(fixture.log->Texts(engine::LogChannel::Error),
            (Texts{"[MyLog]EnemyAmPlayerSpeedAssets not contains none", "[MyLog]EnemyAmPlayerSpeedAssets not contains none"}));
}

// Follows the path of real content: the registry creates the asset by its type name, then fills it
// from JSON. Fields left out are accepted, and a null string reads as an empty one without failing
// the read.
TEST_F(TuningAssetsTest, ContentRowsReadIntoTheAsset) {
  engine::Ref<engine::SettingsAsset> made = engine::TypeRegistry::Instance().CreateSettings(EnemyAmPlayerSpeedAssets::kTypeName);
  auto speeds = made.Cast<EnemyAmPlayerSpeedAssets>();
  // The asset is dereferenced below, so the test has to stop here if the cast gave nothing.
  ASSERT_TRUE(speeds);
  engine::FieldIssues issues;
  EXPECT_TRUE(engine::TypeRegistry::Instance().Read(
      nlohmann::json::parse(R"({"EnemyPlaySpeedConfig": [{"EnemyTypeStr": "Orc", "m_BackMoveAmSpeed": 0.5},
                                                          {"EnemyTypeStr": null, "m_ForwardAmSpeed": 2}]})"),
      *speeds, issues));
  EXPECT_EQ(speeds->GetAmPlayeSpeedInfo("Orc").m_BackMoveAmSpeed, 0.5f);
  // A row without a type string is filed under the empty one.
  EXPECT_EQ(speeds->GetAmPlayeSpeedInfo("").m_ForwardAmSpeed, 2);
}

// With 0.5 s to wait, steps of 0.25 leave 0.25 and then 0, so the second update fires. Later
// updates do nothing until Reset restores the full time.
TEST(EnemyAnimationEvtInfoTest, FiresOnceWhenItsTimeRunsOutAndAgainAfterReset) {
  int fired = 0;
  EnemyAnimationEvtInfo event("Attack", [&] { ++fired; }, 0.5f);
  std::vector<int> afterEachUpdate;
  for (int i = 0; i < 4; ++i) {
    event.Update(0.25f);
    afterEachUpdate.push_back(fired);
  }
  EXPECT_EQ(afterEachUpdate, (std::vector<int>{0, 1, 1, 1}));
  EXPECT_TRUE(event.HasInvoke);
  event.Reset();
  EXPECT_EQ(event.m_timer, 0.5f);
  event.Update(0.25f);
  event.Update(0.25f);
  EXPECT_EQ(fired, 2);

  // A time of zero means the event does not fire at all, rather than at once.
  EnemyAnimationEvtInfo never("Idle", [&] { ++fired; }, 0);
  for (int i = 0; i < 4; ++i) never.Update(0.25f);
  EXPECT_EQ(fired, 2);
  EXPECT_FALSE(never.HasInvoke);
}

}  // namespace
