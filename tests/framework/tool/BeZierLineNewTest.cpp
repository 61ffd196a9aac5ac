/*
 * Drives BeZierLineNew frame by frame and checks where the mover stands, how often the callback
 * came and that TweenManager holds no tween afterwards. The fixture supplies the path A, B, C and
 * the mover, and the constructor sets a duration of two seconds before a run starts, since the
 * samples are built from it. The frame counts passed to test.Step decide whether a run is still
 * under way: 126 frames leave it unfinished, 127 end it.
 */
#include "framework/tool/BeZierLineNew.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/tool/BeZierLine.h"
#include "support/lang/Exceptions.h"
#include "runtime/tween/TweenManager.h"
#include "tests/framework/tool/BezierPathFixture.h"

namespace {

using BrimelFrame::Tool::BeZierLine;
using BrimelFrame::Tool::BeZierLineNew;
using engine::Vector3;
using runtime::tween::TweenManager;

// Frames of 1/64 s; 66 samples give 65 moves of 2/66 s, 1.97 s in all.
class BeZierLineNewTest : public vostre::test::BezierPathFixture {
 protected:
  static constexpr int kSecond = 64;

  BeZierLineNewTest() {
    line = MakeLine<BeZierLineNew>();
    line->m_during = 2;
  }
  // LinePause is static and outlives the test, so leaving it set would pause the lines of later
  // tests in the same process.
  ~BeZierLineNewTest() override { BeZierLine::LinePause = false; }

  void Start() {
    line->StartLineRun(mover, [this] { ++calls; });
  }

  engine::Ref<BeZierLineNew> line;
  int calls = 0;
};

TEST_F(BeZierLineNewTest, SequenceRunsThroughEverySampleAndCallsBackAtTheEnd) {
  EXPECT_EQ(BeZierLineNew().m_during, 1);
  Start();
  EXPECT_EQ(line->posV3List().size(), 66u);
  EXPECT_EQ(mover->position(), kA);
  test.Step(kSecond);
  EXPECT_NE(mover->position(), kA);
  EXPECT_NE(mover->position(), kC);
  // 65 moves of 2/66 s take about 1.97 s, or 126.06 frames of 1/64 s, so frame 126 falls just
  // short and frame 127 ends the run.
  test.Step(126 - kSecond);
  EXPECT_EQ(calls, 0);
  test.Step(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(mover->position(), kC);
  test.Step(kSecond);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(TweenManager::Default().ActiveCount(), 0u);
}

TEST_F(BeZierLineNewTest, ACallbackMayStartTheNextRun) {
  // The function captures itself by reference, so it has to outlive both runs.
  std::function<void()> again = [this, &again] {
    if (++calls < 2) line->StartLineRun(mover, again);
  };
  line->StartLineRun(mover, again);
  test.Step(2 * kSecond);
  // The first run ends in frame 127, so by frame 128 the second has had one frame at most and the
  // mover is still close to A.
  EXPECT_EQ(calls, 1);
  EXPECT_LT(Vector3::Distance(mover->position(), kA), 1.0f);
  test.Step(2 * kSecond);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(mover->position(), kC);
  EXPECT_EQ(TweenManager::Default().ActiveCount(), 0u);
}

TEST_F(BeZierLineNewTest, PauseAndPatternsDoNotTouchTheSequence) {
  line->SetBezierType(BrimelFrame::Tool::BeZierLineType::PingPang);
  Start();
  BeZierLine::LinePause = true;
  line->PauseMove();
  test.Step(2 * kSecond);
  EXPECT_EQ(mover->position(), kC);
  EXPECT_EQ(calls, 1);
}

TEST_F(BeZierLineNewTest, MovingANodeRestartsFromTheFirstSample) {
  Start();
  test.Step(kSecond);
  line->SetNodePos(2, {20, 0, 0});
  EXPECT_EQ(mover->position(), kA);
  EXPECT_EQ(line->posV3List().back(), Vector3(20, 0, 0));
  // The restart counts from zero again: 64 frames are half a run, and only the next 64 pass the
  // 127 needed.
  test.Step(kSecond);
  EXPECT_EQ(calls, 0);
  test.Step(kSecond);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(mover->position(), Vector3(20, 0, 0));
}

// Stopping, the component's end and the mover's end each leave the sequence dead, without the
// callback.
TEST_F(BeZierLineNewTest, EndingTheRunMidFlightStopsTheMover) {
  enum class End { Stop, DestroyComponent, DestroyMover };
  // The mover's end comes last because the fixture makes just one mover, while a destroyed
  // component is replaced at the head of the next round.
  for (const End end : {End::Stop, End::DestroyComponent, End::DestroyMover}) {
    if (!line) line = follower->AddComponent<BeZierLineNew>();
    line->m_during = 2;
    Start();
    test.Step(kSecond);
    const Vector3 halfway = mover->position();
    switch (end) {
      case End::Stop:
        line->StopRunLine();
        EXPECT_TRUE(line->vector3sDic().empty());
        break;
      case End::DestroyComponent:
        engine::Object::DestroyImmediate(line);
        break;
      case End::DestroyMover:
        engine::Object::DestroyImmediate(mover->sceneObject());
        break;
    }
    test.Step(2 * kSecond);
    EXPECT_EQ(TweenManager::Default().ActiveCount(), 0u) << static_cast<int>(end);
    EXPECT_EQ(calls, 0) << static_cast<int>(end);
    if (end != End::DestroyMover) {
      EXPECT_EQ(mover->position(), halfway) << static_cast<int>(end);
    }
  }
  EXPECT_TRUE(test.log->Texts(engine::LogChannel::Error).empty());
}

TEST_F(BeZierLineNewTest, ANodeMovedWithoutAMoverRaisesButAStartAtATargetOnlyResets) {
  EXPECT_THROW(line->SetNodePos(2, {20, 0, 0}), support::lang::NullReferenceError);
  line->StartLineRun(Vector3(30, 0, 0));
  EXPECT_FALSE(line->IsRunning());
  EXPECT_EQ(TweenManager::Default().ActiveCount(), 0u);
}

TEST_F(BeZierLineNewTest, ARunOnAPathWithoutASegmentIsRefusedAndEndsTheOldOne) {
  Start();
  test.Step(kSecond);
  // Children go from the highest index down, so index 1 still means B once C is gone.
  engine::Object::DestroyImmediate(follower->transform()->GetChild(2)->sceneObject());
  engine::Object::DestroyImmediate(follower->transform()->GetChild(1)->sceneObject());
  // Emptying the list drops the references to the destroyed nodes, so the path is counted from the
  // one child left. That is the 1 in both error texts, one from the start and one from SetNodePos.
  line->bezierNodeObjects.clear();
  const Vector3 halfway = mover->position();
  line->StartLineRun(mover);
  line->SetNodePos(0, {1, 0, 0});
  EXPECT_EQ(test.log->Texts(engine::LogChannel::Error),
            std::vector<std::string>(2, "[MyLog]路径节点数量不足 1"));
  EXPECT_FALSE(line->IsRunning());
  test.Step(kSecond);
  EXPECT_EQ(mover->position(), halfway);
  EXPECT_EQ(TweenManager::Default().ActiveCount(), 0u);
  EXPECT_EQ(calls, 0);
}

}  // namespace
