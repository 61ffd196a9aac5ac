/*
 * Checks BeZierLine by counting fixed steps and comparing the mover's position with the sampled
 * path. A path rebuild fills vector3sDic with one list of samples per segment, and a run then
 * takes the mover from sample to sample, one per fixed step at the default settings. Tests that
 * need exact samples read them from that map and not from numbers of their own. The pattern tests
 * spell a whole run as a string of labels, and the remaining ones cover pausing, node changes, and
 * starts or rebuilds that cannot work.
 */
#include "framework/tool/BeZierLine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "support/lang/Exceptions.h"
#include "tests/framework/tool/BezierPathFixture.h"

namespace {

using BrimelFrame::Tool::BeZierLine;
using BrimelFrame::Tool::BeZierLineType;
using engine::Ref;
using engine::Vector3;

class BeZierLineTest : public vostre::test::BezierPathFixture {
 protected:
  // Both values are static and shared by all lines, so they go back to their normal state here
  // even when a test has failed halfway.
  ~BeZierLineTest() override {
    BeZierLine::LinePause = false;
    BeZierLine::LineFixedDeltaTime = 0.02f;
  }

  // The fixed steps it takes until the mover leaves its place.
  int StepsUntilMoved(int limit = 100) {
    const Vector3 before = mover->position();
    for (int step = 1; step <= limit; ++step) {
      FixedSteps(1);
      if (mover->position() != before) return step;
    }
    // -1 can't be mistaken for a step count, as those begin at 1.
    return -1;
  }
};

TEST_F(BeZierLineTest, PathHasAccuracySamplesPerSegmentFromFirstToLastNode) {
  auto line = MakeLine<BeZierLine>();
  line->ReflashBeierLinePath();
  // floor(2 / 0.02) = 100 samples shared by 3 node objects.
  EXPECT_EQ(line->Speed(), 33);
  const auto& samples = line->vector3sDic();
  ASSERT_EQ(samples.size(), 2u);
  ASSERT_EQ(samples.at(0).size(), 33u);
  ASSERT_EQ(samples.at(1).size(), 33u);
  EXPECT_EQ(samples.at(0).front(), kA);
  EXPECT_EQ(samples.at(0).back(), kB);
  // B is stored twice, as the end of segment 0 and the start of segment 1, so a run spends two
  // steps on it.
  EXPECT_EQ(samples.at(1).front(), kB);
  EXPECT_EQ(samples.at(1).back(), kC);
}

TEST_F(BeZierLineTest, WithoutTimeControlTheRunLastsTheDistanceOverAtLeastUnitSpeed) {
  auto line = MakeLine<BeZierLine>();
  line->m_UseTimeCtr = false;
  line->SetMoveSpeed(0.5f);
  line->ReflashBeierLinePath();
  EXPECT_EQ(line->m_Speed, 1);
  // 10 is the straight distance from A to C at the raised speed of 1, not the longer way over B.
  // It gives 10 / 0.02 = 500 samples, shared by 3 node objects in integer division: 166.
  EXPECT_EQ(line->m_during, 10);
  EXPECT_EQ(line->Speed(), 500 / 3);
}

TEST_F(BeZierLineTest, NormalRunEndsOnTheLastNodeAndCallsBackOnce) {
  auto line = MakeLine<BeZierLine>();
  std::vector<int> calls;
  int step = 0;
  // The callback captures step by reference and so records the step in which it was called. The
  // loop goes on to 80 to show that no second call follows.
  line->StartLineRun(mover, [&] { calls.push_back(step); });
  EXPECT_EQ(mover->position(), kA);
  EXPECT_TRUE(line->IsRunning());

  for (step = 1; step <= 80; ++step) {
    FixedSteps(1);
    if (step == 1) {
      // Faces sample 2 from where it stood, then moves to sample 1.
      const auto& first = line->vector3sDic().at(0);
      EXPECT_EQ(mover->position(), first[1]);
      EXPECT_EQ(mover->forward(), (first[2] - first[0]).Normalized());
    }
  }
  // 31 steps and 1 onto the joint on segment 0, 32 and 1 onto the end on segment 1.
  EXPECT_EQ(calls, std::vector<int>{65});
  EXPECT_EQ(mover->position(), kC);
  EXPECT_FALSE(line->IsRunning());
}

TEST_F(BeZierLineTest, ACallbackMayStartTheNextRun) {
  auto line = MakeLine<BeZierLine>();
  int calls = 0;
  std::function<void()> again = [&] {
    if (++calls < 2) line->StartLineRun(mover, again);
  };
  line->StartLineRun(mover, again);
  // The callback runs inside step 65 and restarts the line there, which is why the mover is
  // already back on A and not on C.
  FixedSteps(65);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(line->IsRunning());
  EXPECT_EQ(mover->position(), kA);
  FixedSteps(65);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(mover->position(), kC);
}

TEST_F(BeZierLineTest, WithoutLineDirectionTheMoverKeepsItsRotation) {
  auto line = MakeLine<BeZierLine>();
  line->m_UseLineDir = false;
  line->StartLineRun(mover);
  // Forty steps take the mover over the joint, reached in step 32, so both segments are covered.
  FixedSteps(40);
  EXPECT_NE(mover->position(), kA);
  EXPECT_EQ(mover->forward(), Vector3::Forward());
}

// Samples per segment are the minimum, 3: A, a, B and B, b, C. Rests of 0.04 last two steps. A
// restart keeps the back-and-forth direction, so every trace ends going forward.
TEST_F(BeZierLineTest, PatternsWalkTheirSamplesAndRestAtTheirTurns) {
  struct Case {
    BeZierLineType type;
    int loopPoint;
    std::string trace;
  };
  // Each letter is the mover's place after one step. In the PingPang trace, C is reached in step
  // 5, steps 6 and 7 rest, step 8 lands on C again as the first sample of the way back, and step 9
  // is b. Loop goes from the rest straight to A instead. The Part patterns first run up to the
  // segment given by loopPoint and then repeat that one alone: with 1 the loop returns to B, with
  // 0 to A.
  const std::vector<Case> cases{
      {BeZierLineType::Normal, 0, "aBBbCCCCCCCC"},
      {BeZierLineType::Loop, 0, "aBBbCCCAaBBbCCCA"},
      {BeZierLineType::PingPang, 0, "aBBbCCCCbBBaAAAAaBBb"},
      {BeZierLineType::PartLoop, 1, "aBBbCCCBbCCCB"},
      {BeZierLineType::PartLoop, 0, "aBBBAaBBBA"},
      {BeZierLineType::PartPingPang, 1, "aBBbCCCCbBBBBb"},
      {BeZierLineType::PartPingPang, 0, "aBBBBaAAAAaB"},
  };
  auto line = MakeLine<BeZierLine>();
  // 0.02 / 0.02 is one sample for 3 node objects, which rounds down to 0 and is raised to the
  // minimum of 3.
  line->m_during = 0.02f;
  line->m_RestTimeOnEnd = 0.04f;
  line->m_RestTimeOnStart = 0.04f;
  line->ReflashBeierLinePath();
  ASSERT_EQ(line->Speed(), 3);
  const Vector3 midA = line->vector3sDic().at(0)[1];
  const Vector3 midB = line->vector3sDic().at(1)[1];
  auto label = [&](Vector3 p) {
    if (p == kA) return 'A';
    if (p == midA) return 'a';
    if (p == kB) return 'B';
    if (p == midB) return 'b';
    if (p == kC) return 'C';
    // A place between samples shows up as a question mark in the trace and fails the comparison.
    return '?';
  };
  for (const Case& c : cases) {
    line->SetBezierType(c.type);
    line->m_LoopPointIndex = c.loopPoint;
    line->StartLineRun(mover);
    std::string trace;
    for (std::size_t i = 0; i < c.trace.size(); ++i) {
      FixedSteps(1);
      trace += label(mover->position());
    }
    EXPECT_EQ(trace, c.trace) << static_cast<int>(c.type) << " on " << c.loopPoint;
    // The same component serves all cases, so each run has to end before the next type and loop
    // point are set.
    line->StopRunLine();
  }
}

TEST_F(BeZierLineTest, PushedMoverGlidesBackBeforeThePatternGoesOn) {
  auto line = MakeLine<BeZierLine>();
  line->SetBezierType(BeZierLineType::PingPang);
  line->StartLineRun(mover);
  FixedSteps(5);
  const Vector3 onPath = mover->position();
  // The push is 1 long, so the way back takes ten steps of 0.1. No sample is used up meanwhile:
  // the mover left at sample 5 and goes on to sample 6 in step 11.
  mover->SetPosition(onPath + Vector3(1, 0, 0));
  // 0.1 a step: m_MoveBackSpeed 5 over the fixed step.
  FixedSteps(9);
  EXPECT_NEAR(mover->position().x, onPath.x + 0.1f, 1e-5f);
  FixedSteps(1);
  EXPECT_EQ(mover->position(), onPath);
  FixedSteps(1);
  EXPECT_EQ(mover->position(), line->vector3sDic().at(0)[6]);
}

TEST_F(BeZierLineTest, RestOfPointTwoSecondsTakesElevenSteps) {
  auto line = MakeLine<BeZierLine>();
  line->SetBezierType(BeZierLineType::PingPang);
  line->StartLineRun(mover);
  FixedSteps(65);
  ASSERT_EQ(mover->position(), kC);
  // 0.2 less 0.02 ten times is still above 0 in float. The first step back lands on C again,
  // turned towards the sample before it.
  const engine::Quaternion facing = mover->rotation();
  FixedSteps(11);
  EXPECT_EQ(mover->rotation(), facing);
  FixedSteps(1);
  EXPECT_EQ(mover->position(), kC);
  EXPECT_FALSE(mover->rotation() == facing);
  FixedSteps(1);
  // The segment has 33 samples, so 32 is C itself and 31 the one before it.
  EXPECT_EQ(mover->position(), line->vector3sDic().at(1)[31]);
}

TEST_F(BeZierLineTest, NormalRunIgnoresAPushedMover) {
  auto line = MakeLine<BeZierLine>();
  line->StartLineRun(mover);
  FixedSteps(5);
  mover->SetPosition(mover->position() + Vector3(1, 0, 0));
  FixedSteps(1);
  // There is no glide back here: the next step puts the mover straight on sample 6, wherever it
  // was pushed.
  EXPECT_EQ(mover->position(), line->vector3sDic().at(0)[6]);
}

TEST_F(BeZierLineTest, PauseStopsEveryLineAndASmallerCreditSlowsThemDown) {
  auto line = MakeLine<BeZierLine>();
  line->StartLineRun(mover);
  BeZierLine::LinePause = true;
  FixedSteps(5);
  EXPECT_EQ(mover->position(), kA);
  BeZierLine::LinePause = false;

  // LinePause above holds all lines, while PauseMove holds this one alone.
  line->PauseMove();
  FixedSteps(5);
  EXPECT_EQ(mover->position(), kA);
  line->ResumeMove();

  // Half of the 0.02 fixed step is credited per step, so a move comes on every second step.
  BeZierLine::LineFixedDeltaTime = 0.01f;
  EXPECT_EQ(StepsUntilMoved(), 2);
  EXPECT_EQ(StepsUntilMoved(), 2);
  EXPECT_EQ(mover->position(), line->vector3sDic().at(0)[2]);
}

TEST_F(BeZierLineTest, BadNodeIndexIsLoggedAndChangesNothing) {
  auto line = MakeLine<BeZierLine>();
  line->ReflashBeierLinePath();
  // A plain auto copies the map. A reference would compare the map with itself.
  const auto before = line->vector3sDic();
  // Three nodes make 0 to 2 valid, so -1 and 3 are the nearest bad indexes on either side.
  line->SetNodePos(-1, {20, 0, 0});
  line->SetNodePos(3, {20, 0, 0});
  line->SetNodeSlop(3, {0, 0, 9});
  EXPECT_EQ(test.log->Texts(engine::LogChannel::Error),
            (std::vector<std::string>{"[MyLog]下标超出边界 请检查下标 -1 最大下标 3",
                                      "[MyLog]下标超出边界 请检查下标 3 最大下标 3",
                                      "[MyLog]下标超出边界 请检查下标 3 最大下标 3"}));
  EXPECT_EQ(line->vector3sDic(), before);
}

TEST_F(BeZierLineTest, NodeOperationsMoveNodesAndHandles) {
  auto line = MakeLine<BeZierLine>();
  line->SetTargetPos({20, 0, 0});
  EXPECT_EQ(line->vector3sDic().at(1).back(), Vector3(20, 0, 0));

  const auto before = line->vector3sDic();
  // Moving a handle leaves the samples as they are until the path is rebuilt, unlike SetTargetPos
  // above, which rebuilds at once. A's handle shapes segment 0 only, so segment 1 stays equal even
  // then.
  line->SetNodeSlop(0, {0, 0, 6});
  EXPECT_EQ(line->vector3sDic(), before);
  line->ReflashBeierLinePath();
  EXPECT_NE(line->vector3sDic().at(0)[1], before.at(0)[1]);
  EXPECT_EQ(line->vector3sDic().at(1), before.at(1));
}

TEST_F(BeZierLineTest, StartingAtATargetMovesTheLastNodeFirst) {
  auto line = MakeLine<BeZierLine>();
  // Without a mover the target still moves the last node, but no run begins.
  line->StartLineRun(Vector3(20, 0, 0));
  EXPECT_FALSE(line->IsRunning());
  EXPECT_EQ(line->bezierNodeObjects.back()->transform()->position(), Vector3(20, 0, 0));

  line->m_moveTs = mover;
  line->StartLineRun(Vector3(30, 0, 0));
  EXPECT_TRUE(line->IsRunning());
  FixedSteps(65);
  EXPECT_EQ(mover->position(), Vector3(30, 0, 0));
}

TEST_F(BeZierLineTest, RunOnAwakeStartsWithTheEngine) {
  // MakeLine is not used because it steps the engine before the test could set m_RunOnAwake and
  // the mover.
  AddPathNodes();
  auto line = follower->AddComponent<BeZierLine>();
  line->m_RunOnAwake = true;
  line->m_moveTs = mover;
  mover->SetPosition({7, 7, 7});
  test.Step();
  EXPECT_TRUE(line->IsRunning());
  EXPECT_EQ(mover->position(), kA);
}

TEST_F(BeZierLineTest, PathWithoutASegmentDoesNotStart) {
  struct Case {
    std::vector<std::vector<Vector3>> handles;
    std::string error;
  };
  // The number in the error is the count of node objects. Two nodes without handles are refused as
  // well, since path data takes its entries from the handles and so has no segment.
  const std::vector<Case> cases{
      {{}, "[MyLog]路径节点数量不足 0"},
      {{{{0, 0, 1}}}, "[MyLog]路径节点数量不足 1"},
      {{{}, {}}, "[MyLog]路径节点数量不足 2"},
  };
  for (const Case& c : cases) {
    // Counting down keeps the remaining indexes valid while children are removed.
    for (int i = follower->transform()->childCount() - 1; i >= 0; --i)
      engine::Object::DestroyImmediate(follower->transform()->GetChild(i)->sceneObject());
    for (std::size_t i = 0; i < c.handles.size(); ++i) AddNode("N" + std::to_string(i), {float(i), 0, 0}, c.handles[i]);
    auto line = follower->AddComponent<BeZierLine>();
    test.log->Clear();
    mover->SetPosition({7, 7, 7});
    line->StartLineRun(mover);
    EXPECT_EQ(test.log->Texts(engine::LogChannel::Error), std::vector<std::string>{c.error});
    EXPECT_FALSE(line->IsRunning()) << c.error;
    EXPECT_EQ(mover->position(), Vector3(7, 7, 7)) << c.error;
    // The next case adds a component of its own, so this one must not stay on the follower.
    engine::Object::DestroyImmediate(line);
  }
}

TEST_F(BeZierLineTest, WithoutAMoverNothingStarts) {
  auto line = MakeLine<BeZierLine>();
  line->StartLineRun();
  EXPECT_FALSE(line->IsRunning());
  EXPECT_TRUE(line->vector3sDic().empty());
  EXPECT_TRUE(test.log->Texts(engine::LogChannel::Error).empty());
}

TEST_F(BeZierLineTest, StoppedOrLostMoverTakesNoStep) {
  auto line = MakeLine<BeZierLine>();
  line->SetBezierType(BeZierLineType::PingPang);
  line->StartLineRun(mover);
  FixedSteps(3);
  line->StopRunLine();
  EXPECT_TRUE(line->vector3sDic().empty());
  EXPECT_TRUE(line->bezierNodeObjects.empty());
  const Vector3 stopped = mover->position();
  // Resuming only lifts a pause. It can't bring back a run that was stopped.
  line->ResumeMove();
  FixedSteps(3);
  EXPECT_EQ(mover->position(), stopped);

  line->StartLineRun(mover);
  engine::Object::DestroyImmediate(mover->sceneObject());
  FixedSteps(3);
  EXPECT_TRUE(test.log->Texts(engine::LogChannel::Error).empty());
}

TEST_F(BeZierLineTest, ADestroyedNodeObjectRaisesOnRebuild) {
  auto line = MakeLine<BeZierLine>();
  line->ReflashBeierLinePath();
  // The list keeps its reference to the destroyed node, and the rebuild raises on it instead of
  // skipping it.
  engine::Object::DestroyImmediate(line->bezierNodeObjects[1]->sceneObject());
  EXPECT_THROW(line->ReflashBeierLinePath(), support::lang::NullReferenceError);
}

}  // namespace
