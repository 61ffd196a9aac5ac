/*
 * Checks a flight arc between two points, built either from gravity and peak height or from a
 * flight time and peak height, and then sampled by time. Expected values come from the formulas
 * for constant acceleration and are compared with a tolerance, while the end points are compared
 * exactly. Several tests read the total time from the path and pass it back in, so timing and
 * position must agree. The last two tests cover clamping of the stored time and input that gives
 * no arc.
 */
#include "framework/tool/ParabolaPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "framework/MyDebuger.h"
#include "tests/fixtures/CapturedLog.h"
#include "tests/fixtures/MathPrinters.h"

namespace {

using BrimelFrame::Tool::ParabolaPath;
using engine::Vector3;

// The tolerance is absolute and applies to each axis separately, so a failure names the component
// that is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(ParabolaPathTest, GravityArcPeaksHeightAboveTheHigherEnd) {
  // Rising 10 at 9.8 needs a start speed of sqrt(2 * 9.8 * 10) = 14 and takes 14 / 9.8 = 1.4286 s.
  // Equal ends make the fall as long, and 10 units over 2.8571 s give 3.5 sideways.
  const ParabolaPath path({0, 0, 0}, {10, 0, 0}, 10, -9.8f);
  EXPECT_NEAR(path.upTime(), 1.4286f, 1e-4f);
  EXPECT_EQ(path.downTime(), path.upTime());
  EXPECT_NEAR(path.totalTime(), 2.8571f, 1e-4f);
  ExpectNear(path.velocityStart(), {3.5f, 14.0f, 0}, 1e-4f);
  ExpectNear(path.top(), {5, 10, 0}, 1e-4f);
  EXPECT_EQ(path.position(), Vector3(0, 0, 0));
  EXPECT_EQ(path.GetPosition(path.totalTime()), Vector3(10, 0, 0));
  EXPECT_EQ(path.GetVelocity(0), path.velocityStart());
  ExpectNear(path.GetVelocity(path.upTime()), {3.5f, 0, 0}, 1e-4f);
  EXPECT_TRUE(path.Moving());
}

TEST(ParabolaPathTest, GravityArcBetweenEndsAtDifferentHeightsMeetsBoth) {
  ParabolaPath path;
  // Height and gravity are left to their defaults. The peak is measured from the higher end, 6 +
  // 10 = 16, so the rise covers 16 and the fall 10, which is why the fall is shorter.
  path.Init({0, 0, 0}, {4, 6, 2});
  EXPECT_EQ(path.height(), 10);
  EXPECT_FLOAT_EQ(path.gravity(), -9.8f);
  EXPECT_NEAR(path.top().y, 16, 1e-3f);
  EXPECT_LT(path.downTime(), path.upTime());
  // The formula, not the exact-end shortcut, lands on the end just before the end time.
  ExpectNear(path.GetPosition(path.totalTime() - 1e-4f), {4, 6, 2}, 2e-3f);
}

TEST(ParabolaPathTest, TimedArcWithEqualEndsHasTheGravityArcsShape) {
  const ParabolaPath byGravity({0, 0, 0}, {10, 0, 0}, 10, -9.8f);
  ParabolaPath byTime;
  // Feeding the first arc's total time into the timed form must give its gravity back: -8 * 10 /
  // 2.8571² = -9.8.
  byTime.InitByDuring({0, 0, 0}, {10, 0, 0}, 10, byGravity.totalTime());
  EXPECT_NEAR(byTime.gravity(), -9.8f, 1e-4f);
  EXPECT_NEAR(byTime.upTime(), byGravity.upTime(), 1e-5f);
  EXPECT_EQ(byTime.totalTime(), byGravity.totalTime());
  ExpectNear(byTime.velocityStart(), byGravity.velocityStart(), 1e-4f);
  ExpectNear(byTime.GetPosition(1), byGravity.GetPosition(1), 1e-4f);
}

// Rise and fall take half the time each, so the arc comes back to the start's height and only the
// exact end time gives the higher end point.
TEST(ParabolaPathTest, TimedArcReturnsToTheStartHeight) {
  ParabolaPath path;
  // The peak lies 2 above the higher end, at 7. Reaching it in 0.5 s needs a gravity of -2 * 7 /
  // 0.25 = -56 and a start speed of 56 * 0.5 = 28.
  path.InitByDuring({0, 0, 0}, {10, 5, 0}, 2, 1);
  EXPECT_EQ(path.gravity(), -56);
  EXPECT_EQ(path.upTime(), 0.5f);
  EXPECT_EQ(path.downTime(), 0.5f);
  EXPECT_EQ(path.totalTime(), 1);
  EXPECT_EQ(path.velocityStart(), Vector3(10, 28, 0));
  ExpectNear(path.top(), {5, 7, 0}, 1e-5f);
  ExpectNear(path.GetPosition(0.999f), {9.99f, 0.028f, 0}, 1e-3f);
  EXPECT_EQ(path.GetPosition(1), Vector3(10, 5, 0));
}

TEST(ParabolaPathTest, TimeIsClampedOnlyWhenAsked) {
  ParabolaPath path({1, 2, 3}, {10, 0, 0});
  // Without clamping a negative time is stored as it is and the formula runs on backwards past the
  // start. Moving stays true until the time reaches the total.
  path.SetTime(-1);
  EXPECT_EQ(path.time(), -1);
  EXPECT_TRUE(path.Moving());
  EXPECT_NE(path.position(), Vector3(1, 2, 3));
  path.SetTime(path.totalTime());
  EXPECT_FALSE(path.Moving());
  EXPECT_EQ(path.position(), Vector3(10, 0, 0));

  // The flag takes effect at the next SetTime; the path need not be built again.
  path.isClampStartEnd = true;
  path.SetTime(-1);
  EXPECT_EQ(path.time(), 0);
  EXPECT_EQ(path.position(), Vector3(1, 2, 3));
  EXPECT_EQ(path.velocity(), path.velocityStart());
  path.SetTime(100);
  EXPECT_EQ(path.time(), path.totalTime());
  EXPECT_EQ(path.position(), Vector3(10, 0, 0));
}

TEST(ParabolaPathTest, AnArcWithoutFallOrFlightTimeStaysAtTheStart) {
  // Comparisons with NaN are false, so a check written as "gravity >= 0 is an error" would let it
  // through. The row keeps the condition in a form that rejects NaN.
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    bool byDuring;
    float value;
    std::string error;
  };
  const std::vector<Case> cases{
      {false, 0, "[MyLog]ParabolaPath Init gravity must be negative 0"},
      {false, 9.8f, "[MyLog]ParabolaPath Init gravity must be negative 9.8"},
      {false, kNaN, "[MyLog]ParabolaPath Init gravity must be negative NaN"},
      {true, 0, "[MyLog]ParabolaPath InitByDuring during must be positive 0"},
      {true, -1, "[MyLog]ParabolaPath InitByDuring during must be positive -1"},
  };
  MyDebuger::InitLogger();
  for (const Case& c : cases) {
    // Created anew in each round, so the comparison below with a single error is not disturbed by
    // the cases before it.
    vostre::test::CapturedLog log;
    ParabolaPath path;
    // Leaves a time of 0.5 behind, so the later check for 0 proves that a rejected Init resets the
    // time as well.
    path.SetTime(0.5f);
    const Vector3 start{1, 2, 3};
    if (c.byDuring) {
      path.InitByDuring(start, {10, 5, 0}, 2, c.value);
    } else {
      path.Init(start, {10, 5, 0}, 2, c.value);
    }
    EXPECT_EQ(log->Texts(engine::LogChannel::Error), std::vector<std::string>{c.error});
    EXPECT_EQ(path.totalTime(), 0) << c.error;
    EXPECT_EQ(path.time(), 0) << c.error;
    EXPECT_EQ(path.position(), start) << c.error;
    EXPECT_EQ(path.GetPosition(0.5f), start) << c.error;
    EXPECT_EQ(path.top(), start) << c.error;
    EXPECT_EQ(path.velocity(), Vector3::Zero()) << c.error;
    EXPECT_FALSE(path.Moving()) << c.error;
    // The rejected NaN must not be kept as the gravity, from where it would spread into later
    // results.
    EXPECT_FALSE(std::isnan(path.gravity())) << c.error;
  }
}

}  // namespace
