/*
 * Drives CurveMove through a simulated world and checks the heading, position and error logging
 * that result. Two tests register UpdateMove as a per-frame hook and then step the world, so the
 * turn reads the world's frame time while the hook hands in its own move time. The
 * missing-transform test calls the mover directly, without stepping.
 */
#include "framework/tool/CurveMove.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FramePhase.h"
#include "engine/scene/SceneObject.h"
#include "framework/MyDebuger.h"
#include "support/lang/Exceptions.h"
#include "tests/fixtures/MathPrinters.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using BrimelFrame::Tool::CurveMove;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

class CurveMoveTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.125f;

  CurveMoveTest() { MyDebuger::InitLogger(); }

  // Each frame of kFrame seconds runs one UpdateMove with moveTime.
  void DriveEachFrame(CurveMove& move, float moveTime) {
    // The hook holds move by reference, so no frame may be stepped once move has gone out of
    // scope.
    test.world.hooks().Add(engine::FramePhase::Updates, [&move, moveTime] { move.UpdateMove(moveTime); });
  }

  vostre::test::TestWorld test;
  Ref<Transform> mover = engine::SceneObject::Create("mover")->transform();
};

// The turn runs on the frame time (0.125 × 0.5 a frame) while the move uses the given time.
TEST_F(CurveMoveTest, HeadingTurnsOnFrameTimeAndPointsAtTheTargetOnceTheTurnIsDone) {
  CurveMove move(mover);
  move.Init({0, 0, 0}, 0.5f, 2);
  move.SetMoveDir({0, 0, 1});
  move.SetMoveTarget({100, 0, 0});
  DriveEachFrame(move, 0.5f);

  test.Step(1, kFrame);
  const auto& info = move.mCurCureMoveInfo();
  EXPECT_EQ(info.m_Angletimer, 0.0625f);
  EXPECT_EQ(info.m_Targetmovedir, Vector3(1, 0, 0));
  EXPECT_EQ(info.m_Movedir, Vector3(0.0625f, 0, 0.9375f));
  EXPECT_EQ(mover->position(), Vector3(0.0625f, 0, 0.9375f));

  // The turn adds 0.0625 a frame, so frame 8 stands at 0.5, still more than a degree off, and
  // frame 16 reaches 1. The increment is a power of two, which keeps the equality checks exact.
  test.Step(7, kFrame);
  EXPECT_GT(Vector3::Angle(info.m_Movedir, info.m_Targetmovedir), 1.0f);
  test.Step(8, kFrame);
  EXPECT_EQ(info.m_Angletimer, 1);
  EXPECT_EQ(info.m_Movedir.x, info.m_Targetmovedir.x);
  EXPECT_EQ(info.m_Movedir.z, info.m_Targetmovedir.z);
  // With the turn done, each step aims from the position held before it moves, so before has to be
  // read ahead of Step.
  for (int frame = 17; frame < 20; ++frame) {
    const Vector3 before = mover->position();
    test.Step(1, kFrame);
    EXPECT_EQ(info.m_Angletimer, 1);
    EXPECT_EQ(info.m_Movedir, (Vector3(100, 0, 0) - before).Normalized()) << frame;
  }
  EXPECT_NEAR(move.GetToTargetDis(), Vector3::Distance(mover->position(), {100, 0, 0}), 1e-6f);
}

TEST_F(CurveMoveTest, ZeroSpeedLogsEachStepAndStaysPut) {
  mover->SetPosition({1, 2, 3});
  CurveMove move(mover);
  move.Init({1, 2, 3}, 0.5f, 0);
  move.SetMoveDir({0, 0, 1});
  move.SetMoveTarget({5, 2, 3});
  DriveEachFrame(move, kFrame);
  test.Step(3, kFrame);
  EXPECT_EQ(test.log->Texts(engine::LogChannel::Error), std::vector<std::string>(3, "[MyLog]CalculateMove "));
  EXPECT_EQ(mover->position(), Vector3(1, 2, 3));
  EXPECT_EQ(move.mCurCureMoveInfo().m_BirthPos, Vector3(1, 2, 3));
}

TEST_F(CurveMoveTest, AMissingTransformRaises) {
  CurveMove move(mover);
  // mover keeps its reference; what goes away is the scene object behind it.
  engine::Object::DestroyImmediate(mover->sceneObject());
  EXPECT_THROW(move.UpdateMove(kFrame), support::lang::NullReferenceError);
  EXPECT_THROW(move.GetToTargetDis(), support::lang::NullReferenceError);
}

}  // namespace
