/*
 * Checks four small components, each by setting its fields or its object, stepping the world where
 * frames matter, and reading the effect. They cover the frame rate settings, reading integers from
 * text, movement along an axis, and a pen that draws a line while an animated hand carries it. The
 * pen tests share a fixture with a hand and a pen below it, and move the hand themselves in place
 * of the clip.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/FrameRateSettings.h"
#include "engine/render/Animation.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/tool/DrawPaper.h"
#include "framework/tool/FPSCounter.h"
#include "framework/tool/TestCollectionBuff.h"
#include "framework/tool/TestSliderUpMove.h"
#include "runtime/tween/RefTarget.h"
#include "runtime/tween/TransformTweens.h"
#include "runtime/tween/Tweens.h"
#include "tests/fixtures/MathPrinters.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

TEST(FPSCounterTest, StartTurnsSyncOffAndSetsTheRate) {
  vostre::test::TestWorld t;
  EXPECT_EQ(engine::FrameRateSettings::vSyncCount(), 1);
  // Asking for the instance creates the counter, but the settings change only once a step has let
  // it start.
  auto counter = BrimelFrame::Tool::FPSCounter::Instance();
  t.Step();
  EXPECT_EQ(engine::FrameRateSettings::vSyncCount(), 0);
  EXPECT_EQ(engine::FrameRateSettings::targetFrameRate(), 30);
  counter->SetTagetFrameRate(60);
  EXPECT_EQ(engine::FrameRateSettings::targetFrameRate(), 60);
  // Setting another rate changes the engine setting, not the field, which keeps the rate used at
  // the start.
  EXPECT_EQ(counter->m_TagetFrameRate, 30);
}

TEST(TestCollectionBuffTest, KeepsThePartsThatReadAsIntegers) {
  struct Case {
    std::string text;
    std::vector<int32_t> ids;
  };
  // Spaces separate the parts, and a part that is not a whole int32 is dropped without stopping
  // the rest. 2147483648 is one too large while -2147483648 just fits. A single leading sign is
  // accepted, but "+-3", "0x1", "1.5" and a lone sign are not, and the tabs around 9 do no harm.
  const Case cases[] = {
      {"3 x 12  7", {3, 12, 7}},
      {"", {}},
      {"+5 -6 2147483648 -2147483648 1.5 +-3 \t9\t 0x1 - +", {5, -6, -2147483648, 9}},
      {" 4 ", {4}},
  };
  vostre::test::TestWorld t;
  auto buff = SceneObject::Create("Buff")->AddComponent<TestCollectionBuff>();
  for (const Case& c : cases) {
    buff->TestCollectionArray = c.text;
    EXPECT_EQ(buff->GetTestCollectionIds(), c.ids) << '"' << c.text << '"';
  }
}

TEST(TestSliderUpMoveTest, MovesAlongItsOwnUpAxis) {
  vostre::test::TestWorld t;
  auto mover = SceneObject::Create("Slider")->AddComponent<TestSliderUpMove>();
  // A turn of 90 degrees about z takes (0, 1, 0) to (-1, 0, 0), which tells movement along the own
  // axis from movement along the world's.
  mover->transform()->SetLocalEulerAngles({0, 0, 90});  // own up is world -x
  auto still = SceneObject::Create("Still")->AddComponent<TestSliderUpMove>();
  // A duration of zero must mean standing still, not an infinite or NaN position.
  still->moveduring = 0;
  t.Step(64);  // one second
  const Vector3 moved = mover->transform()->position();
  // One second covers 500 / 6, about 83.3 units, in the negative x direction.
  EXPECT_NEAR(moved.x, -500.0f / 6, 1e-3f);
  EXPECT_NEAR(moved.y, 0, 1e-3f);
  EXPECT_EQ(still->transform()->position(), Vector3::Zero());
}

// A hand moved by its clip, with the pen under it.
class DrawPaperTest : public ::testing::Test {
 protected:
  // Runs after the member initialisers below, so hand, animation and pen already exist. The clip
  // and the parent are in place before DrawPaper is added.
  DrawPaperTest() {
    animation->clips = {"HandD"};
    pen->transform()->SetParent(hand->transform(), false);
    pen->transform()->SetLocalPosition({0, 0, 1});
    line = pen->AddComponent<engine::LineRenderer>();
    paper = pen->AddComponent<DrawPaper>();
  }

  // Declared first because members are initialised in this order and the objects below are created
  // in this world.
  vostre::test::TestWorld t;
  Ref<SceneObject> hand = SceneObject::Create("Hand");
  Ref<engine::Animation> animation = hand->AddComponent<engine::Animation>();
  Ref<SceneObject> pen = SceneObject::Create("Pen");
  Ref<engine::LineRenderer> line;
  Ref<DrawPaper> paper;
};

TEST_F(DrawPaperTest, DrawsOnePointMoreEachFrameOnceTheHandLeftItsStart) {
  t.Step();
  // The first step starts the clip and draws nothing, since the hand is still at its start.
  EXPECT_EQ(animation->played(), std::vector<std::string>{"HandD"});
  EXPECT_EQ(line->positionCount(), 0);
  hand->transform()->SetLocalPosition({0.5f, 0, 0});  // within 1 of the start
  t.Step();
  EXPECT_EQ(line->positionCount(), 0);
  std::vector<int32_t> counts;
  for (float x : {2.0f, 3.0f, 4.0f}) {
    hand->transform()->SetLocalPosition({x, 0, 0});
    t.Step();
    counts.push_back(line->positionCount());
    // Points are taken from the pen in world space: the hand's x plus the pen's own offset of 1 in
    // z.
    EXPECT_EQ(line->GetPosition(line->positionCount() - 1), Vector3(x, 0, 1));
  }
  EXPECT_EQ(counts, (std::vector<int32_t>{1, 2, 3}));

  // The end of the clip starts a new round: the next step clears the line and plays the clip
  // again, so drawing begins afresh.
  animation->FinishClip();
  t.Step();
  EXPECT_EQ(line->positionCount(), 0);
  EXPECT_EQ(animation->played(), (std::vector<std::string>{"HandD", "HandD"}));  // played again
  EXPECT_TRUE(animation->IsPlaying("HandD"));
}

TEST_F(DrawPaperTest, AHandThatNeverMovesDrawsNothing) {
  for (int i = 0; i < 5; ++i) {
    // The hand creeps up to 0.4 in all, which stays within 1 of its start, so drawing never
    // begins.
    hand->transform()->SetLocalPosition({0, 0.1f * static_cast<float>(i), 0});
    t.Step();
    EXPECT_EQ(line->positionCount(), 0);
  }
}

TEST_F(DrawPaperTest, GoingAwayCompletesOnlyTheTweensOfTheHandAndThePen) {
  t.Step();
  bool handDone = false;
  runtime::tween::LocalMove(hand->transform(), {5, 0, 0}, 1)->OnComplete([&] { handDone = true; });
  auto other = SceneObject::Create("Other");
  bool otherDone = false;
  runtime::tween::LocalMove(other->transform(), {5, 0, 0}, 1)->OnComplete([&] { otherDone = true; });
  // Two of 64 steps per second are far less than the tween's one second, so neither tween can have
  // finished by itself.
  t.Step(2);
  // Destroying the pen completes the tween of its parent, the hand: it jumps to its target and its
  // callback runs. The unrelated tween must go on, so completing all tweens at once would fail
  // here.
  SceneObject::DestroyImmediate(pen);
  EXPECT_TRUE(handDone);
  EXPECT_EQ(hand->transform()->localPosition(), Vector3(5, 0, 0));
  EXPECT_FALSE(otherDone);
  EXPECT_TRUE(runtime::tween::IsTweening(other->transform()));
}

}  // namespace
