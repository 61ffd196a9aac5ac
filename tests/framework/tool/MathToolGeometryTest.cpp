/*
 * Checks the geometry helpers of MathTool against hand-computed points, directions and rotations.
 * Results are compared by component within a tolerance, since most pass through roots or
 * trigonometry. CalQuaternion is tested twice: against a local half-angle formula where that
 * formula applies, and by its effect on the forward and right axes elsewhere. The circle tests use
 * a fixture that captures the log and clears the shared random generator, which one of them
 * replaces with a script.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/math/Mathf.h"
#include "framework/tool/MathTool.h"
#include "support/lang/ScriptedRandom.h"
#include "tests/fixtures/CapturedLog.h"
#include "tests/fixtures/MathPrinters.h"

namespace {

using BrimelFrame::Tool::MathTool;
using BrimelFrame::Tool::ReflectToughType;
using engine::Quaternion;
using engine::Ray;
using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << ::testing::PrintToString(actual);
  EXPECT_NEAR(actual.y, expected.y, tolerance) << ::testing::PrintToString(actual);
  EXPECT_NEAR(actual.z, expected.z, tolerance) << ::testing::PrintToString(actual);
}

// The size assertion leaves this helper before the loop can index past the shorter list; the
// calling test itself carries on.
void ExpectPoints(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) ExpectNear(actual[i], expected[i], 1e-3f);
}

TEST(MathToolGeometryTest, GroundDistanceIgnoresHeight) {
  EXPECT_FLOAT_EQ(MathTool::GetXZDistance({0, 5, 0}, {3, -2, 4}), 5.0f);
}

TEST(MathToolGeometryTest, NormalOfABorderDirection) {
  ExpectNear(MathTool::GetNormalDir({1, 0, 1}), Vector3(-1, 0, 1).Normalized());
  ExpectNear(MathTool::GetNormalDir({1, 0, 0}), {0, 0, 1});
  // A border along z: no division by x = 0, and the reflection stays finite.
  ExpectNear(MathTool::GetNormalDir({0, 0, 1}), {1, 0, 0});
  // The border's length of 3 does not scale the result: a border along z just flips x.
  ExpectNear(MathTool::GetReflectDir({1, 0, 1}, {0, 0, 3}), {-1, 0, 1});
}

TEST(MathToolGeometryTest, RotateRoundTurnsAboutTheAxisThroughTheCentre) {
  // The offset from the centre is (1, 0, 0); a quarter turn about up makes it (0, 0, -1), and
  // adding the centre back gives (1, 0, 0).
  ExpectNear(MathTool::RotateRound({2, 0, 1}, {1, 0, 1}, Vector3::Up(), 90), {1, 0, 0});
}

// The half-angle formula as written for directions that do not point backward.
Quaternion HalfAngleFormula(Vector3 d) {
  // h is the horizontal length, so d.z / h is the cosine of the yaw and p the cosine of the pitch.
  // A vertical direction makes h zero and the division 0 / 0, so callers must pass a nonzero x or
  // z.
  const float h = std::sqrt(d.x * d.x + d.z * d.z);
  const float cy = std::sqrt((d.z / h + 1) / 2);
  const float sy = std::sqrt((1 - d.z / h) / 2);
  const float p = std::sqrt(h * h / (d.x * d.x + d.y * d.y + d.z * d.z));
  const float cp = std::sqrt((p + 1) / 2);
  const float sp = std::sqrt((1 - p) / 2);
  // The roots lose the signs of the half-angle sines. Negating a cosine for a left turn or an
  // upward pitch stands in for the negative sine: it gives the same rotation, with all four
  // components negated when just one of the two applies.
  const float a = d.x < 0 ? -cy : cy;
  const float b = d.y > 0 ? -cp : cp;
  return {a * sp, sy * b, -(sy * sp), a * b};
}

TEST(MathToolGeometryTest, CalQuaternionMatchesTheFormulaForwardOfTheXAxis) {
  const Vector3 directions[] = {{0, 0, 1}, {1, 0, 0}, {1, 0, 1}, {-1, 0, 1}, {0.3f, -0.5f, 2}, {-2, 3, 0.5f}, {0, -1, 0.01f}};
  for (const Vector3 d : directions) {
    const Quaternion expected = HalfAngleFormula(d);
    const Quaternion q = MathTool::CalQuaternion(d);
    // A quaternion and its negation are the same rotation, but comparing by component also pins
    // the overall sign.
    EXPECT_FLOAT_EQ(q.x, expected.x) << ::testing::PrintToString(d);
    EXPECT_FLOAT_EQ(q.y, expected.y) << ::testing::PrintToString(d);
    EXPECT_FLOAT_EQ(q.z, expected.z) << ::testing::PrintToString(d);
    EXPECT_FLOAT_EQ(q.w, expected.w) << ::testing::PrintToString(d);
  }
  // This direction is a 45° yaw without pitch, so y and w are the sine and cosine of 22.5°.
  const Quaternion turned = MathTool::CalQuaternion({1, 0, 1});
  EXPECT_NEAR(turned.y, 0.3827f, 1e-4f);
  EXPECT_NEAR(turned.w, 0.9239f, 1e-4f);
}

TEST(MathToolGeometryTest, CalQuaternionLooksAlongEveryDirection) {
  // Backward and vertical directions included: the rotation's forward is the direction.
  const Vector3 directions[] = {{0.3f, -0.5f, 2}, {0, 0, -1}, {1, 1, -1}, {-2, -1, -3}, {0, 1, 0}, {0, -2, 0}};
  for (const Vector3 d : directions) {
    ExpectNear(MathTool::CalQuaternion(d) * Vector3::Forward(), d.Normalized());
    // No roll: the rotated right stays level.
    EXPECT_NEAR((MathTool::CalQuaternion(d) * Vector3::Right()).y, 0, 1e-5f) << ::testing::PrintToString(d);
  }
  // A zero vector has no direction to look along, so no turn is expected.
  EXPECT_EQ(MathTool::CalQuaternion(Vector3::Zero()), Quaternion::Identity());
}

class MathToolRandomGeometryTest : public ::testing::Test {
 protected:
  // Keeps a script installed by one test from feeding the next.
  ~MathToolRandomGeometryTest() override { support::lang::Random::SetShared(nullptr); }
  vostre::test::CapturedLog log;
};

TEST_F(MathToolRandomGeometryTest, CirclePointsRunClockwiseFromForward) {
  // x follows the sine and z the cosine of the angle, which starts at 0 and falls by a quarter
  // turn a point: +z, -x, -z, +x around the centre. Passing false puts the first point at -z
  // instead, and a start of PI / 2 puts it at +x.
  ExpectPoints(MathTool::GetCyclePoses({1, 0, 1}, 2, 4), {{1, 0, 3}, {-1, 0, 1}, {1, 0, -1}, {3, 0, 1}});
  EXPECT_EQ(MathTool::GetCyclePoses({1, 0, 1}, 2, 4, false)[0], Vector3(1, 0, -1));
  ExpectPoints(MathTool::GetCyclePoses({1, 0, 1}, 2, 1, engine::Mathf::PI / 2), {{3, 0, 1}});
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(MathToolRandomGeometryTest, CircleStartsAWholeNumberOfRadiansOnWhenRandom) {
  auto random = std::make_shared<support::lang::ScriptedRandom>();
  random->PushInt(3);
  support::lang::Random::SetShared(random);
  // The scripted 3 is used as radians, not degrees, although the draw is asked for with bounds 0
  // and 360. Two points lie half a turn apart, so the second has both signs flipped.
  const auto points = MathTool::GetCyclePoses({0, 0, 0}, 1, 2, true, true);
  ASSERT_EQ(random->Calls().size(), 1u);
  EXPECT_EQ(random->Calls()[0].intMin, 0);
  EXPECT_EQ(random->Calls()[0].intMax, 360);
  ExpectPoints(points, {{std::sin(3.0f), 0, std::cos(3.0f)}, {-std::sin(3.0f), 0, -std::cos(3.0f)}});
}

TEST_F(MathToolRandomGeometryTest, CircleWithoutPointsGivesTheCentreAndAnEngineError) {
  for (const int count : {0, -3}) {
    // Without clearing, the second count would also see the error logged for the first.
    log->Clear();
    ExpectPoints(MathTool::GetCyclePoses({1, 2, 3}, 2, count), {{1, 2, 3}});
    EXPECT_EQ(log->Texts(engine::LogChannel::Error), std::vector<std::string>{"GetCyclePoses count less 0"});
  }
}

TEST(MathToolGeometryTest, FanSpansCountTimesTheAngle) {
  // Three points at 30 span 90°, so they sit at -45°, 0° and 45°, and 2 × sin 45° is 1.41421. A
  // single point goes straight ahead.
  ExpectPoints(MathTool::GetRangeRadPoint({0, 0, 0}, {0, 0, 1}, 30, 2, 3),
               {{-1.41421f, 0, 1.41421f}, {0, 0, 2}, {1.41421f, 0, 1.41421f}});
  ExpectPoints(MathTool::GetRangeRadPoint({1, 0, 0}, {0, 0, 1}, 30, 2, 1), {{1, 0, 2}});
  // Two points 10° apart each way span 20°, not 10°.
  const auto pair = MathTool::GetRangeRadPoint({0, 0, 0}, {0, 0, 1}, 10, 1, 2);
  ASSERT_EQ(pair.size(), 2u);
  EXPECT_NEAR(Vector3::Angle(pair[0], pair[1]), 20, 1e-3f);
}

TEST(MathToolGeometryTest, RayMeetsAPlaneFacingIt) {
  Vector3 hit(9, 9, 9);
  EXPECT_TRUE(MathTool::IntersectionOfRayAndFace(Ray({0, 5, 0}, {1, -1, 0}), {0, 1, 0}, {0, 0, 0}, hit));
  ExpectNear(hit, {5, 0, 0});
  // This ray runs along the plane's normal instead of against it, so the call reports no hit and
  // the earlier (5, 0, 0) is overwritten.
  EXPECT_FALSE(MathTool::IntersectionOfRayAndFace(Ray({0, 5, 0}, {0, 1, 0}), {0, 1, 0}, {0, 0, 0}, hit));
  EXPECT_EQ(hit, Vector3::Zero());
  // A plane behind the origin still counts (the line through the ray meets it).
  EXPECT_TRUE(MathTool::IntersectionOfRayAndFace(Ray({0, -5, 0}, {1, -1, 0}), {0, 1, 0}, {0, 0, 0}, hit));
  ExpectNear(hit, {-5, 0, 0});
}

TEST(MathToolGeometryTest, BordersReflectOncePerBorder) {
  struct Case {
    const char* name;
    bool horizontal;
    float position;
    Vector3 movedir;
    ReflectToughType before;
    Vector3 expected;
    ReflectToughType after;
  };
  const float r = 0.70710677f;
  // The limits are -5 and 5, so 6 and -6 lie outside. Heading out flips one axis, normalizes with
  // y counted, then drops y: (-1, 0.5, 0) has length 1.118 and gives x = 0.894427. Heading in
  // leaves the direction alone but still records the border. Inside, y is dropped without
  // normalizing and the recorded border stays.
  const Case cases[] = {
      {"right, heading out", true, 6, {1, 0, 1}, ReflectToughType::None, {-r, 0, r}, ReflectToughType::Right},
      {"right, already reflected", true, 6, {-r, 0, r}, ReflectToughType::Right, {-r, 0, r}, ReflectToughType::Right},
      {"right, heading in", true, 6, {-1, 0.5f, 0}, ReflectToughType::None, {-1, 0.5f, 0}, ReflectToughType::Right},
      {"left, heading out", true, -6, {-1, 0.5f, 0}, ReflectToughType::None, {0.894427f, 0, 0}, ReflectToughType::Left},
      {"left, heading in", true, -6, {1, 0.5f, 0}, ReflectToughType::None, {1, 0.5f, 0}, ReflectToughType::Left},
      {"inside", true, 0, {1, 0.5f, 1}, ReflectToughType::Left, {1, 0, 1}, ReflectToughType::Left},
      {"up, heading out", false, 6, {1, 0, 1}, ReflectToughType::None, {r, 0, -r}, ReflectToughType::Up},
      {"up, heading in", false, 6, {0, 0.5f, -1}, ReflectToughType::None, {0, 0.5f, -1}, ReflectToughType::Up},
      {"down, heading out", false, -6, {1, 0, -1}, ReflectToughType::None, {r, 0, r}, ReflectToughType::Down},
      {"down, heading in", false, -6, {0, 0.5f, 1}, ReflectToughType::Up, {0, 0.5f, 1}, ReflectToughType::Down},
  };
  for (const Case& c : cases) {
    ReflectToughType type = c.before;
    // The horizontal call takes the low limit first, the vertical one the high limit first. type
    // is both read and written, hence the copy of c.before.
    const Vector3 result = c.horizontal ? MathTool::HorizontalReflectDir(-5, 5, c.position, c.movedir, type)
                                        : MathTool::VerticalReflectDir(5, -5, c.position, c.movedir, type);
    SCOPED_TRACE(c.name);
    ExpectNear(result, c.expected);
    EXPECT_EQ(type, c.after);
  }
}

}  // namespace
