#include "runtime/tween/Vibration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "support/lang/ScriptedRandom.h"
#include "runtime/tween/VibrationPath.h"
#include "tests/runtime/tween/TweenSteps.h"

namespace {

using engine::Vector3;
using support::lang::Random;
using support::lang::RandomCall;
using support::lang::ScriptedRandom;
using runtime::tween::LoopType;
using runtime::tween::VibrationPath;
using vostre::test::Animated;
using vostre::test::Step;

// Every component of `value - start` within the matching component of `bound` (absolute).
void ExpectWithin(Vector3 value, Vector3 start, Vector3 bound) {
  constexpr float kSlack = 1e-6f;
  EXPECT_LE(std::fabs(value.x - start.x), std::fabs(bound.x) + kSlack);
  EXPECT_LE(std::fabs(value.y - start.y), std::fabs(bound.y) + kSlack);
  EXPECT_LE(std::fabs(value.z - start.z), std::fabs(bound.z) + kSlack);
}

struct PunchCase {
  int vibrato;
  float elasticity;
  std::vector<float> path;  // multiples of the punch
};

TEST(VibrationPath, PunchSwingsFadeAndElasticityScalesTheBackwardOnes) {
  const PunchCase cases[] = {
      {0, 0, {0, 1, 0}},
      {0, 1, {0, 1, 0}},
      {1, 1, {0, 1, -0.5f, 0}},
      {1, 0, {0, 1, 0, 0}},
      {3, 0.5f, {0, 1, -0.375f, 0.5f, -0.125f, 0}},
      {-2, 7, {0, 1, 0}},  // no negative swings, elasticity at most 1
  };
  const Vector3 punch(0, 10, -2);
  for (const auto& c : cases) {
    const auto path = VibrationPath::Punch(punch, c.vibrato, c.elasticity);
    ASSERT_EQ(path.size(), c.path.size()) << c.vibrato;
    for (size_t i = 0; i < path.size(); ++i) EXPECT_EQ(path[i], punch * c.path[i]) << c.vibrato << " point " << i;
  }
}

TEST(VibrationPath, ShakeDirectionsComeFromTheRandomSource) {
  ScriptedRandom random;
  random.PushFloat(90).PushFloat(-30);
  const auto path = VibrationPath::Shake(Vector3(2, 4, 6), 2, 45, true, random);
  ASSERT_EQ(path.size(), 4u);
  EXPECT_EQ(path[0], Vector3::Zero());
  EXPECT_EQ(path[1], Vector3(0, 4, 0));  // 90 degrees at full strength
  // 90 + 180 - 30 = 240 degrees at half strength (fading out over two points)
  EXPECT_EQ(path[2], Vector3(2 * -0.5f * 0.5f, 4 * -0.8660254f * 0.5f, 6 * -0.5f * 0.5f));
  EXPECT_EQ(path[3], Vector3::Zero());
  ASSERT_EQ(random.Calls().size(), 2u);
  EXPECT_EQ(random.Calls()[0].min, 0);
  EXPECT_EQ(random.Calls()[0].max, 360);
  EXPECT_EQ(random.Calls()[1].min, -45);
  EXPECT_EQ(random.Calls()[1].max, 45);
}

TEST(VibrationPath, ShakeWithoutFadeKeepsFullStrength) {
  ScriptedRandom random;
  random.PushFloat(0).PushFloat(0).PushFloat(0);
  const auto path = VibrationPath::Shake(Vector3(1, 1, 0), 3, 0, false, random);
  EXPECT_EQ(path[1], Vector3(1, 0, 0));
  EXPECT_EQ(path[2], Vector3(-1, 0, 0));
  EXPECT_EQ(path[3], Vector3(1, 0, 0));
}

TEST(VibrationPath, AtFollowsTheSegmentsAndIsZeroAtTheEnds) {
  const std::vector<Vector3> path{Vector3::Zero(), Vector3(4, 0, 0), Vector3(-2, 0, 0), Vector3::Zero()};
  EXPECT_EQ(VibrationPath::At(path, 0), Vector3::Zero());
  EXPECT_EQ(VibrationPath::At(path, 1.0f / 6), Vector3(2, 0, 0));
  EXPECT_EQ(VibrationPath::At(path, 0.5f), Vector3(1, 0, 0));
  EXPECT_EQ(VibrationPath::At(path, 1), Vector3::Zero());
  EXPECT_EQ(VibrationPath::At(path, 1.5f), Vector3::Zero());
}

class VibrationTween : public ::testing::Test {
 protected:
  // Steps through the tween in 1/64 s, checking every written value.
  void RunChecking(float seconds, Vector3 bound) {
    for (int i = 0; i < static_cast<int>(seconds * 64) + 1; ++i) {
      Step(0.015625f);
      ExpectWithin(value.value, kStart, bound);
    }
  }

  const Vector3 kStart{0.1f, 0.2f, 0.3f};
  Animated<Vector3> value{kStart};
};

TEST_F(VibrationTween, PunchEndsExactlyAtTheStartAndStaysWithinThePunch) {
  const Vector3 punch(1, -2, 0.5f);
  for (int vibrato : {0, 1, 5, 10}) {
    value.value = kStart;
    auto tween = runtime::tween::Punch(value.Get(), value.Set(), punch, 1, vibrato, 1);
    RunChecking(1, punch);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(value.value.x, kStart.x);
    EXPECT_EQ(value.value.y, kStart.y);
    EXPECT_EQ(value.value.z, kStart.z);
  }
}

TEST_F(VibrationTween, PunchReachesItsPeakOutward) {
  auto tween = runtime::tween::Punch(value.Get(), value.Set(), Vector3(0, 10, 0), 1, 0, 0);
  tween->SetEase(runtime::tween::Ease::Linear);
  Step(0.5f);
  EXPECT_EQ(value.value, kStart + Vector3(0, 10, 0));
}

TEST_F(VibrationTween, ShakeEndsExactlyAtTheStartAndStaysWithinItsStrength) {
  auto previous = Random::SetShared(std::make_shared<Random>(7));
  const Vector3 strength(0.5f, 3, 1);
  auto tween = runtime::tween::Shake(value.Get(), value.Set(), 0.75f, strength, 20, 90, false);
  tween->SetLoops(2, LoopType::Yoyo);
  RunChecking(1.5f, strength);
  EXPECT_FALSE(tween->IsActive());
  EXPECT_EQ(value.value.x, kStart.x);
  EXPECT_EQ(value.value.y, kStart.y);
  EXPECT_EQ(value.value.z, kStart.z);
  Random::SetShared(previous);
}

TEST_F(VibrationTween, ShakeDrawsFromTheSharedSourceWhenMade) {
  auto scripted = std::make_shared<ScriptedRandom>();
  for (int i = 0; i < 5; ++i) scripted->PushFloat(0);
  auto previous = Random::SetShared(scripted);
  auto tween = runtime::tween::Shake(value.Get(), value.Set(), 1, Vector3(0, 0, 30), 5, 100, true);
  EXPECT_EQ(scripted->Calls().size(), 5u);
  EXPECT_EQ(tween->Path()[1], Vector3(0, 0, 30));
  EXPECT_EQ(tween->Path()[2], Vector3(0, 0, -24));  // 180 degrees at 4/5 strength
  Random::SetShared(previous);
}

TEST_F(VibrationTween, SnappingRoundsTheShakenValue) {
  value.value = Vector3(10, 10, 0);
  auto tween = runtime::tween::Punch(value.Get(), value.Set(), Vector3(3, 0, 0), 1, 0, 0);
  tween->SetSnapping().SetEase(runtime::tween::Ease::Linear);
  Step(0.25f);
  EXPECT_EQ(value.value, Vector3(12, 10, 0));  // 11.5 rounded half to even
}

}  // namespace
