/*
 * Drives the finger control with scripted touches and checks where the camera ends up and at what
 * size. SlideFixture first puts the camera in the league mode with sliding allowed, then Drag and
 * Pinch change the touches and step the world, since the components see a touch only when a frame
 * runs. The cases cover the position bounds, the zoom limits, the states in which touches are
 * ignored, and the clearing of the touch state.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "battle/camera/CameraSlide.h"
#include "battle/camera/MainCamera.h"
#include "engine/input/Input.h"
#include "tests/battle/camera/CameraFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using vostre::test::CameraFixture;

// The league camera under the player's fingers, at size 50, inside X bounds [minX, maxX].
class SlideFixture {
 public:
  SlideFixture(float minX, float maxX) {
    c.slide->minX = minX;
    c.slide->maxX = maxX;
    // Wide enough that only the X bounds decide where a drag ends.
    c.slide->minZ = -1000;
    c.slide->maxZ = 1000;
    c.follow->SetFollowTarget(c.target, CameraType::LeagueBattle);
    // Sliding and the size are set after SetFollowTarget, because entering the league mode sets
    // size 45 and begins an approach during which sliding is off.
    c.follow->cameraSlideType = CameraSlideType::CanSlide;
    c.camera->orthographicSize = 50;
  }

  // One finger put down and dragged by dx pixels over a few frames.
  void Drag(float dx) {
    // The touch gets a frame of its own before it moves, giving the drag a starting point. With dx
    // -100000 each later frame moves the finger 25000 pixels.
    script.BeginTouch(0, {500, 250});
    c.t.Step();
    for (int32_t i = 1; i <= 4; ++i) {
      script.MoveTouch(0, {500 + dx * static_cast<float>(i) / 4, 250});
      c.t.Step();
    }
    script.EndTouch(0);
    c.t.Step();
  }

  // Two fingers from 100 pixels apart to distance.
  void Pinch(float distance) {
    script.BeginTouch(0, {100, 100});
    script.BeginTouch(1, {200, 100});
    // This frame records the starting distance of 100, against which the next is measured. Both
    // fingers stay down afterwards, so a caller that needs them up must lift them.
    c.t.Step();
    script.MoveTouch(1, {100 + distance, 100});
    c.t.Step();
  }

  CameraFixture c;
  engine::InputScript& script = engine::Input::Script();
};

TEST(CameraSlideTest, ADragStopsAtTheBoundLessItsMargin) {
  struct Case {
    std::string name;
    float minX, maxX;
    float dx;  // pixels; the camera moves against the finger
    float x;
  };
  // At size 50 the margin is 30, so bounds of -100 and 100 leave -70 to 70. With 0 and 40 the
  // limits cross, 0 + 30 = 30 against 40 - 30 = 10, and 30 wins in both directions.
  const Case cases[] = {
      {"drag far right", -100, 100, -100000, 70},
      {"drag far left", -100, 100, 100000, -70},
      {"crossed bounds: the lower limit wins", 0, 40, -100000, 30},
      {"crossed bounds the other way", 0, 40, 100000, 30},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    SlideFixture s(test.minX, test.maxX);
    s.Drag(test.dx);
    EXPECT_EQ(s.c.Position().x, test.x);
    EXPECT_EQ(s.c.Position().y, 40);
  }
}

TEST(CameraSlideTest, APinchZoomsBySizeSpeedTwiceWithinTheLimits) {
  struct Case {
    std::string name;
    float distance;
    float size;
  };
  // From size 50, one pixel further apart gives 46 and one pixel closer gives 54. Larger changes
  // stop at 45 and 55.
  const Case cases[] = {
      {"pinch out", 101, 46},
      {"pinch in", 99, 54},
      {"pinch far out", 150, 45},
      {"pinch far in", 10, 55},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    SlideFixture s(-100, 100);
    s.Pinch(test.distance);
    EXPECT_EQ(s.c.Size(), test.size);
  }
}

TEST(CameraSlideTest, WithoutATargetOrInAnotherModeTouchesChangeNothing) {
  for (const bool noTarget : {true, false}) {
    SCOPED_TRACE(noTarget ? "no target" : "another mode");
    SlideFixture s(-100, 100);
    if (noTarget) {
      s.c.follow->ResetCameraPos();
    } else {
      s.c.follow->SetFollowTarget(s.c.target, CameraType::PuzzleCamera);
    }
    // Starts from NotCanSlide so that a touch wrongly handing control to the fingers would show in
    // the last check.
    s.c.follow->cameraSlideType = CameraSlideType::NotCanSlide;
    // Read after the setup, which can change the size itself: the reset alone gives 30.
    const float size = s.c.Size();
    const Vector3 position = s.c.Position();
    s.Drag(-100000);
    s.Pinch(150);
    EXPECT_EQ(s.c.Size(), size);
    EXPECT_EQ(s.c.Position(), position);
    EXPECT_EQ(s.c.follow->cameraSlideType, CameraSlideType::NotCanSlide);
  }
}

TEST(CameraSlideTest, LiftingTheFingersEndsThePinchAndTheDrag) {
  SlideFixture s(-100, 100);
  s.Pinch(101);
  EXPECT_EQ(s.c.slide->m_twoFingerLastDistance, 101);
  s.script.EndTouch(0);
  s.script.EndTouch(1);
  s.c.t.Step(2);
  // The distance goes back to -1, so the 101 of this pinch is not left over for the next one.
  EXPECT_EQ(s.c.slide->m_twoFingerLastDistance, -1);
  EXPECT_FALSE(s.c.slide->m_fingerDown);
}

}  // namespace
