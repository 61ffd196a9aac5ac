/*
 * Steps a camera through its follow modes, its reset, the league approach and the shake effect,
 * checking the pose after chosen frames. SetFollowTarget selects the target and mode, and the
 * stepped frames then move the camera, so most tests set the scene, step, and compare positions.
 * In the league mode control passes to the fingers through cameraSlideType, on arrival or at a
 * touch. A running or paused shake takes precedence over following, which resumes on the frame
 * after the shake ends.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "battle/camera/CameraSlide.h"
#include "battle/camera/MainCamera.h"
#include "battle/camera/ShakeEffect.h"
#include "support/lang/Random.h"
#include "tests/battle/camera/CameraFixture.h"

namespace {

using engine::Vector3;
using vostre::test::CameraFixture;

// Tolerance for angles, which pass through a quaternion and back and so may be slightly rounded.
constexpr float kNear = 1e-3f;

// A mode with the size and tilt expected right after SetFollowTarget on a fresh camera, which
// starts at size 30 and tilt 49.
struct ModeCase {
  CameraType mode;
  float size;
  float tilt;
};

class CameraModeTest : public ::testing::TestWithParam<ModeCase> {};

// From a fresh camera, with the target moved about while the camera follows for 10 frames.
TEST_P(CameraModeTest, SetsThePoseAndFollowsAsTheModeSays) {
  const ModeCase mode = GetParam();
  CameraFixture c;
  c.target->SetPosition({5, 0, 10});
  c.follow->SetFollowTarget(c.target, mode.mode);
  EXPECT_EQ(c.Size(), mode.size);
  EXPECT_NEAR(c.Tilt(), mode.tilt, kNear);
  const Vector3 start = c.Position();
  // A hand-made offset: the normal mode puts the camera back, the others keep it.
  c.object->transform()->SetPosition(start + Vector3(1, 0, 0));
  const float distanceBefore = Vector3::Distance(c.Position(), {5, 40, 0});
  c.t.Step(10);
  switch (mode.mode) {
    case CameraType::Normal:
      EXPECT_EQ(c.Position(), start);
      break;
    case CameraType::AlienMaze:
      // Only z follows the target here: x keeps the hand-made 1 although the target is at 5.
      EXPECT_EQ(c.Position(), Vector3(1, 40, 46));  // target z 10 less -36
      EXPECT_EQ(c.follow->m_alienMovePos, Vector3(1, 40, 46));
      break;
    case CameraType::LeagueBattle:
      // The league camera closes a fraction of the gap each frame, so the test asks only for
      // progress. From 4 units away, ten frames at 5 % leave about 2.4, still beyond the 0.5 that
      // counts as arrival, hence NotCanSlide below.
      EXPECT_LT(Vector3::Distance(c.Position(), {5, 40, 0}), distanceBefore);  // goal (5, 40, 10 - 10)
      EXPECT_EQ(c.follow->cameraSlideType, CameraSlideType::NotCanSlide);
      break;
    case CameraType::PuzzleCamera:
      // The target at (5, 0, 10) does not draw the camera in this mode.
      EXPECT_EQ(c.Position(), start + Vector3(1, 0, 0));
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, CameraModeTest,
                         ::testing::Values(ModeCase{CameraType::Normal, 30, 49}, ModeCase{CameraType::AlienMaze, 30, 49},
                                           ModeCase{CameraType::LeagueBattle, 45, 50},
                                           ModeCase{CameraType::PuzzleCamera, 63, 70}));

TEST(MainCameraTest, TheSameModeAgainKeepsSizeAndTiltSetByHand) {
  CameraFixture c;
  c.follow->SetFollowTarget(c.target, CameraType::PuzzleCamera);
  c.camera->orthographicSize = 40;
  c.object->transform()->SetLocalEulerAngles({10, 0, 0});
  c.object->transform()->SetPosition({3, 3, 3});
  // Size and tilt are applied only when the mode changes, so this second call leaves 40 and 10 in
  // place instead of restoring 63 and 70.
  c.follow->SetFollowTarget(c.target, CameraType::PuzzleCamera);
  EXPECT_EQ(c.Size(), 40);
  EXPECT_NEAR(c.Tilt(), 10, kNear);
  EXPECT_EQ(c.Position(), Vector3(0, 40, 0));  // the position goes back to the start all the same
}

TEST(MainCameraTest, ResetKeepsTheModeSoTheSameModeAfterItStaysAtSize30AndTheStartTilt) {
  CameraFixture c;
  c.follow->SetFollowTarget(c.target, CameraType::LeagueBattle);
  // Lets the approach run first, so that the reset has a camera in motion to bring back.
  c.t.Step(5);
  c.follow->ResetCameraPos();
  EXPECT_FALSE(c.follow->HasTarget());
  EXPECT_EQ(c.Position(), Vector3(0, 40, 0));
  EXPECT_NEAR(c.Tilt(), CameraFixture::kStartTilt, kNear);
  EXPECT_EQ(c.Size(), 30);
  // The reset dropped the target but not the stored mode, so this call is no mode change and the
  // league size 45 and tilt 50 are not applied.
  c.follow->SetFollowTarget(c.target, CameraType::LeagueBattle);
  EXPECT_EQ(c.Size(), 30);
  EXPECT_NEAR(c.Tilt(), CameraFixture::kStartTilt, kNear);
  EXPECT_EQ(c.follow->cameraType, CameraType::LeagueBattle);
}

TEST(MainCameraTest, WithoutATargetOrWithADestroyedOneNothingMoves) {
  CameraFixture c;
  c.follow->SetFollowTarget(c.target, CameraType::AlienMaze);
  c.target->SetPosition({0, 0, 10});
  engine::Object::Destroy(c.target->sceneObject());
  c.t.Step();  // the target goes at the end of this frame
  // Put back by hand because the camera may still have followed the target during the frame that
  // destroyed it. Were it still following, z would become 10 + 36 = 46.
  c.object->transform()->SetPosition({0, 40, 0});
  c.t.Step(3);
  EXPECT_FALSE(c.follow->HasTarget());
  EXPECT_EQ(c.Position(), Vector3(0, 40, 0));
}

// The parameter says whether the camera has the finger control component.
class LeagueApproachTest : public ::testing::TestWithParam<bool> {};

// 20 units away, the camera closes 5 % a frame: 20 x 0.95^72 is about 0.498, the first within 0.5.
TEST_P(LeagueApproachTest, HandsOverToTheFingersOnArrival) {
  const bool withSlide = GetParam();
  CameraFixture c({0, 40, 0}, withSlide);
  c.target->SetPosition({20, 0, 30});
  // With no offset in x the goal is the target's own x of 20, and z is 30 - 10 = 20, so the camera
  // has 20 units to cover along each axis.
  c.follow->m_leagueBattleXdis = 0;
  c.follow->SetFollowTarget(c.target, CameraType::LeagueBattle);
  // After frame 71 the gap is 20 x 0.95^71, about 0.524, still over 0.5. The check on each frame
  // catches a handover that comes too early.
  for (int32_t frame = 1; frame <= 71; ++frame) {
    c.t.Step();
    ASSERT_EQ(c.follow->cameraSlideType, CameraSlideType::NotCanSlide) << "frame " << frame;
  }
  c.t.Step();
  EXPECT_EQ(c.follow->cameraSlideType, CameraSlideType::CanSlide);
  EXPECT_EQ(c.follow->m_leagueBattleMovePos, Vector3(20, 40, 20));
  // A main camera without the finger control still hands over, with no place to keep the goal.
  if (withSlide) {
    EXPECT_EQ(c.slide->cameraOldPos, Vector3(20, 40, 20));
  }
  const Vector3 arrived = c.Position();
  c.t.Step(5);
  // With no finger down nothing moves the camera after the handover, so the approach has really
  // ended.
  EXPECT_EQ(c.Position(), arrived);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutFingerControl, LeagueApproachTest, ::testing::Bool());

TEST(MainCameraTest, ATouchDuringTheLeagueApproachHandsOverAtOnce) {
  CameraFixture c;
  c.target->SetPosition({20, 0, 30});
  c.follow->SetFollowTarget(c.target, CameraType::LeagueBattle);
  // Two frames are far fewer than the 72 an arrival takes in the test above, so the change below
  // can only come from the touch.
  c.t.Step(2);
  EXPECT_EQ(c.follow->cameraSlideType, CameraSlideType::NotCanSlide);
  engine::Input::Script().BeginTouch(0, {500, 250});
  c.t.Step();
  EXPECT_EQ(c.follow->cameraSlideType, CameraSlideType::CanSlide);
  // Arrival stores the goal here, but a handover by touch leaves it at zero.
  EXPECT_EQ(c.slide->cameraOldPos, Vector3::Zero());
  const Vector3 stopped = c.Position();
  engine::Input::Script().EndTouch(0);
  c.t.Step(5);
  EXPECT_EQ(c.Position(), stopped);
}

// Shakes draw on the shared random generator, so each test installs one with a fixed seed to make
// its offsets repeatable, and the destructor puts the previous one back for later tests.
class ShakeTest : public ::testing::Test {
 protected:
  ShakeTest() {
    previous = support::lang::Random::SetShared(std::make_shared<support::lang::Random>(7));
    c.object->transform()->SetPosition(centre);
    // The puzzle mode does not move the camera by itself, so any movement seen comes from the
    // shake.
    c.follow->SetFollowTarget(c.target, CameraType::PuzzleCamera);
  }
  ~ShakeTest() override { support::lang::Random::SetShared(previous); }

  BrimelFrame::Tool::ShakeEffect& Shake() { return *c.follow->mShakeeffct(); }

  CameraFixture c;
  // The same place as the fixture's default start, to which SetFollowTarget returns the camera.
  const Vector3 centre{0, 40, 0};
  std::shared_ptr<support::lang::Random> previous;
};

// 0.12 divided by 1.5 falls below 0.01 after the seventh step.
TEST_F(ShakeTest, ADefaultShakeMovesOnSixFramesAndIsBackOnTheSeventh) {
  Shake().StartShake();
  EXPECT_TRUE(Shake().IsShaking());
  // Six divisions by 1.5 leave about 0.0105, still above 0.01; the seventh leaves about 0.0070 and
  // ends the shake.
  for (int32_t frame = 1; frame <= 6; ++frame) {
    c.t.Step();
    EXPECT_NE(c.Position(), centre) << "frame " << frame;
    // An offset of 0.12 on all three axes would be about 0.208 long, just within this limit of
    // 0.216.
    EXPECT_LE(Vector3::Distance(c.Position(), centre), 0.12f * 1.8f);
    if (frame == 2) Shake().StartLoopShake(5);  // ignored while shaking: neither restarts nor extends it
  }
  c.t.Step();
  EXPECT_EQ(c.Position(), centre);
  EXPECT_FALSE(Shake().IsShaking());
}

TEST_F(ShakeTest, ALoopShakeLastsUntilStoppedAndEndsOnTheNextFrame) {
  Shake().StartLoopShake(0.2f);
  // Far beyond the seven frames of a default shake, so the loop does not fade by itself.
  c.t.Step(200);
  EXPECT_TRUE(Shake().IsShaking());
  Shake().StopShake();
  c.t.Step();
  EXPECT_FALSE(Shake().IsShaking());
  EXPECT_EQ(c.Position(), centre);
}

TEST_F(ShakeTest, APausedShakeHoldsStillAndKeepsTheFollowingSuspended) {
  // This mode follows the target's z, so any following during the shake would show as a jump.
  c.follow->SetFollowTarget(c.target, CameraType::AlienMaze);
  c.object->transform()->SetPosition(centre);
  Shake().StartLoopShake(0.2f);
  c.t.Step();
  Shake().PauseShake();
  EXPECT_FALSE(Shake().Running());
  const Vector3 held = c.Position();
  // Following would take the camera to z 86 at once; the held position shows that a paused shake
  // still blocks it.
  c.target->SetPosition({0, 0, 50});
  c.t.Step(4);
  EXPECT_EQ(c.Position(), held);
  Shake().ResumeShake();
  Shake().StopShake();
  // This frame only ends the shake and returns the camera to the centre. Following starts again
  // one frame later.
  c.t.Step();
  EXPECT_EQ(c.Position(), centre);
  c.t.Step();
  EXPECT_EQ(c.Position(), Vector3(0, 40, 86));  // following again: 50 less -36
}

// A stop while paused sets it running again, so the next frame ends the shake.
TEST_F(ShakeTest, AStopWhilePausedEndsTheShakeOnTheNextFrame) {
  Shake().StartShake();
  c.t.Step();
  Shake().PauseShake();
  Shake().StopShake();
  EXPECT_TRUE(Shake().Running());
  c.t.Step();
  // Left alone, a default shake would need seven frames, so its end on the second running frame is
  // due to the stop.
  EXPECT_FALSE(Shake().IsShaking());
  EXPECT_EQ(c.Position(), centre);
}

}  // namespace
