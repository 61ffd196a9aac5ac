// Battle hints: one hint per 0.7 s of real time, unknown types, the rise and hand-back, a target
// lost during the load; the tooltip trigger opening "CommonHint".

#include <gtest/gtest.h>

#include <string>

#include "battle/ui/GameHintFactory.h"
#include "battle/ui/HintBase.h"
#include "engine/core/Time.h"
#include "tests/battle/ui/BattleUiFixture.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using Vostrelin::BattleUiFolders;
using Vostrelin::GameHintFactory;
using Vostrelin::HintType;

class BattleHints : public vostre::test::BattleUiFixture {
 protected:
  void AddTemplates() override {
    Template(HintPath(), R"({"name": "Invincible", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"},
        {"type": "Vostrelin.HintInvincible", "fields": {"isFadeOut": true}}]})");
  }

  // Built from the current folder settings at the time of the call, so the template and the pool
  // checks use the same key.
  static std::string HintPath() { return BattleUiFolders::TemplatePath(BattleUiFolders::Current().GameHints, "Invincible"); }

  // Steps the manual clock to exactly that real time.
  void StepTo(float seconds) {
    // Time can only go forward, so requests must be listed in ascending order. When the time is
    // already right no frame runs, which puts two equal requests in the same frame.
    const float now = engine::Time::realtimeSinceStartup();
    ASSERT_LE(now, seconds);
    if (seconds > now) world.Step(1, seconds - now);
  }

  // Counts inactive children too, unlike Shown().
  int32_t Made() const { return damageParent->transform()->childCount(); }
};

struct ThrottleCase {
  std::vector<float> requests;
  int32_t made;
};

class HintThrottle : public BattleHints, public testing::WithParamInterface<ThrottleCase> {};

// The window also counts from time zero: a lone request at 0.5 s makes nothing, which is why the
// other tests first step to 1.0. Gaps of 0.5 s and 0 s lose the second request, and a gap of 0.8 s
// lets it through.
TEST_P(HintThrottle, OneHintPerWindowOfSevenTenths) {
  auto target = Target();
  for (float at : GetParam().requests) {
    StepTo(at);
    GameHintFactory::GetGameHint(HintType::Invincible, target->transform());
  }
  world.Step(2);  // the first load takes a frame
  EXPECT_EQ(Made(), GetParam().made);
}

INSTANTIATE_TEST_SUITE_P(Table, HintThrottle,
                         testing::Values(ThrottleCase{{0.5f}, 0}, ThrottleCase{{1.0f, 1.5f}, 1},
                                         ThrottleCase{{1.0f, 1.8f}, 2}, ThrottleCase{{3.0f, 3.0f}, 1}));

// The valid request comes 0.3 s after the unknown one and is refused, so the window is taken
// before the type is looked at.
TEST_F(BattleHints, AnUnknownTypeIsLoggedShowsNothingAndStillTakesTheWindow) {
  auto target = Target();
  StepTo(1.0f);
  GameHintFactory::GetGameHint(static_cast<HintType>(7), target->transform());
  StepTo(1.3f);
  GameHintFactory::GetGameHint(HintType::Invincible, target->transform());
  world.Step(3);
  EXPECT_EQ(Made(), 0);
  EXPECT_EQ(Count(engine::LogChannel::Info, std::string("[MyLog]") + GameHintFactory::kUnknownType), 1);
}

TEST_F(BattleHints, AHintRisesOverItsTargetAndGoesBackOnce) {
  auto target = Target(-200, 300);
  StepTo(1.0f);
  GameHintFactory::GetGameHint(HintType::Invincible, target->transform());
  world.Step(2);
  ASSERT_EQ(Made(), 1);
  auto hint = damageParent->transform()->GetChild(0)->sceneObject()->GetComponent<Vostrelin::HintBase>();
  ASSERT_TRUE(hint);
  EXPECT_TRUE(hint->sceneObject()->activeSelf());
  EXPECT_NEAR(hint->transform()->localPosition().x, -200, 1e-3);
  // It was placed at the target's canvas point and rises from there.
  const float startY = damageParent->transform()->TransformPoint({-200, 300, 0}).y;
  // Steps are 1/64 s, so this is a little over 3 s, long enough for the rise and fade to end and
  // for a second hand-back to show as a pool count above 1.
  world.Step(200);
  EXPECT_NEAR(hint->transform()->position().y, startY + 60, 1e-2);
  EXPECT_FLOAT_EQ(hint->canvasGroup->alpha, 0);
  EXPECT_FALSE(hint->sceneObject()->activeSelf());
  EXPECT_EQ(Pooled(HintPath()), 1u);
  EXPECT_TRUE(Texts(engine::LogChannel::Error).empty());
}

// The first load takes a frame, so the target is already gone when the instance arrives. The
// instance must reach the pool without being shown and without an error.
TEST_F(BattleHints, ATargetLostDuringTheLoadSendsTheHintBack) {
  auto target = Target();
  StepTo(1.0f);
  GameHintFactory::GetGameHint(HintType::Invincible, target->transform());
  engine::Object::DestroyImmediate(target);
  world.Step(3);
  EXPECT_EQ(Pooled(HintPath()), 1u);
  EXPECT_TRUE(Shown(damageParent).empty());
  EXPECT_TRUE(Texts(engine::LogChannel::Error).empty());
}

}  // namespace
