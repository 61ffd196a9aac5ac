// Transform shortcuts driven by the world's tween phase.

#include "runtime/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "support/lang/ScriptedRandom.h"
#include "runtime/tween/RefTarget.h"
#include "runtime/tween/Tweens.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::Quaternion;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;
using runtime::tween::Ease;
using runtime::tween::TweenManager;
namespace tween = runtime::tween;

// Gives each test its own world with one object in it. A second is 64 frames, and since 1/64 is a
// power of two the summed frame times carry no rounding, which is why many checks below can
// compare with exact equality.
class TransformTweens : public ::testing::Test {
 protected:
  // 1/64 s frames; n frames make n/64 seconds.
  void Frames(int n) { t.Step(n); }

  // Declared first, so it is built before the object below is created and destroyed after the
  // references to it are gone.
  vostre::test::TestWorld t;
  Ref<SceneObject> object = SceneObject::Create("Mover");
  Ref<Transform> transform = object->transform();
};

TEST_F(TransformTweens, TheWorldStepsTweensInItsTweenPhase) {
  // With linear ease, 32 of 64 frames is half the way: 8 * 0.5 = 4.
  tween::LocalMove(transform, Vector3(8, 0, 0), 1)->SetEase(Ease::Linear);
  EXPECT_TRUE(TweenManager::Default().IsDriven());
  Frames(32);
  EXPECT_EQ(transform->localPosition(), Vector3(4, 0, 0));
  Frames(32);
  EXPECT_EQ(transform->localPosition().x, 8);
  EXPECT_FALSE(tween::IsTweening(transform));
}

TEST_F(TransformTweens, UnscaledTweensGoOnAtTimeScaleZero) {
  auto scaled = tween::LocalMoveX(transform, 4, 1);
  scaled->SetEase(Ease::Linear);
  auto other = SceneObject::Create("Panel")->transform();
  tween::Scale(other, 0, 1)->SetEase(Ease::Linear).SetUnscaledTime();
  engine::Time::SetTimeScale(0);
  // Half a second of real time passes while scaled time stands still, so the scaled move stays at
  // 0 and the unscaled one shrinks from 1 to 0.5.
  Frames(32);
  EXPECT_EQ(transform->localPosition().x, 0);
  EXPECT_EQ(other->localScale(), Vector3(0.5f, 0.5f, 0.5f));
}

TEST_F(TransformTweens, WorldMoveAndRotationFollowTheParent) {
  auto parent = SceneObject::Create("Parent")->transform();
  parent->SetLocalPosition(Vector3(10, 0, 0));
  // Passing false makes the child adopt the parent's space, so its zero local position becomes
  // (10, 0, 0) in the world. The move below aims at world coordinates and rises only in y.
  transform->SetParent(parent, false);
  tween::Move(transform, Vector3(10, 2, 0), 0.5f, true)->SetEase(Ease::Linear);
  tween::Rotate(transform, Vector3(0, 90, 0), 0.5f);
  // 8 frames are 0.125 s, a quarter of the 0.5 s tween: y is 2 * 0.25 = 0.5 before snapping.
  Frames(8);
  EXPECT_EQ(transform->position(), Vector3(10, 0, 0));  // 0.5 snapped to 0 (half to even)
  Frames(24);
  // World (10, 2, 0) less the parent's offset of 10 leaves (0, 2, 0) in local space.
  EXPECT_EQ(transform->localPosition(), Vector3(0, 2, 0));
  EXPECT_NEAR(Quaternion::Angle(transform->rotation(), Quaternion::Euler(0, 90, 0)), 0, 0.01f);
}

TEST_F(TransformTweens, KillByTransformCompletesWhenAsked) {
  tween::LocalMove(transform, Vector3(1, 1, 1), 1);
  tween::Scale(transform, 2, 1);
  Frames(4);
  // Both tweens share the transform as target, so the count is 2, and completing writes their end
  // values although only 4 of 64 frames have run.
  EXPECT_EQ(tween::Kill(transform, true), 2);
  EXPECT_EQ(transform->localPosition(), Vector3(1, 1, 1));
  EXPECT_EQ(transform->localScale(), Vector3(2, 2, 2));
}

TEST_F(TransformTweens, ADestroyedTransformStopsItsTweensWithoutCallbacks) {
  int completes = 0;
  auto move = tween::LocalMove(transform, Vector3(1, 0, 0), 1);
  move->OnComplete([&] { ++completes; });
  auto other = SceneObject::Create("Other")->transform();
  auto sequence = tween::NewSequence();
  // The first step moves a different, living transform for 16 frames; only the second one needs
  // the transform that is destroyed halfway through the first.
  sequence->Append(tween::LocalMove(other, Vector3(0, 1, 0), 0.25f)).Append(tween::Move(transform, Vector3(5, 5, 5), 1));
  Frames(8);
  engine::Object::DestroyImmediate(object);
  // The remaining 8 frames of the first step still run, so `other` reaches y = 1 before the
  // sequence gets to its dead step and stops.
  Frames(32);
  EXPECT_FALSE(move->IsActive());
  EXPECT_FALSE(sequence->IsActive());  // its second step aims at the destroyed transform
  EXPECT_EQ(completes, 0);
  EXPECT_TRUE(t.log->Texts(engine::LogChannel::Error).empty());
  EXPECT_EQ(other->localPosition().y, 1);
}

TEST_F(TransformTweens, RotationPunchEndsExactlyOnTheStartRotation) {
  const Quaternion start = Quaternion::Euler(10, 20, 30);
  transform->SetLocalRotation(start);
  auto punch = tween::PunchRotation(transform, Vector3(0, 0, -10), 0.3f, 5, 1);
  float widest = 0;
  // 19 frames are about 0.297 s and 20 are 0.3125 s, so the 0.3 s punch ends on the last pass.
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    widest = std::max(widest, Quaternion::Angle(start, transform->localRotation()));
  }
  EXPECT_FALSE(punch->IsActive());
  EXPECT_GT(widest, 5);
  EXPECT_LE(widest, 10.01f);
  const Quaternion end = transform->localRotation();
  // Compared component by component without tolerance: an angle check would let a small drift
  // through, and repeated punches would then add it up.
  EXPECT_EQ(end.x, start.x);
  EXPECT_EQ(end.y, start.y);
  EXPECT_EQ(end.z, start.z);
  EXPECT_EQ(end.w, start.w);
}

TEST_F(TransformTweens, RotationShakeStaysWithinItsStrength) {
  // A fixed seed makes the shake repeatable. The generator is shared state, so the previous one is
  // kept and put back at the end of the test.
  auto previous = support::lang::Random::SetShared(std::make_shared<support::lang::Random>(3));
  int completes = 0;
  tween::ShakeRotation(transform, 1, Vector3(0, 0, 30), 5, 100, false)->OnComplete([&] { ++completes; });
  // 70 frames run past the 64 of the shake, so the bound is also checked on the frames where it
  // finishes and after it.
  for (int i = 0; i < 70; ++i) {
    Frames(1);
    EXPECT_LE(Quaternion::Angle(Quaternion::Identity(), transform->localRotation()), 30.01f);
  }
  EXPECT_EQ(completes, 1);
  // For a unit quaternion, w = 1 means no rotation at all.
  EXPECT_EQ(transform->localRotation().w, 1);
  support::lang::Random::SetShared(previous);
}

TEST_F(TransformTweens, PunchAndShakeOfPositionAndScaleEndAtTheStart) {
  transform->SetLocalPosition(Vector3(1, 2, 3));
  transform->SetLocalScale(Vector3(2, 2, 2));
  tween::PunchPosition(transform, Vector3(0, 3, 0), 0.5f);
  tween::ShakeScale(transform, 0.5f, Vector3(0.5f, 0.5f, 0.5f));
  // Both effects last 32 frames; by frame 40 they have finished and left the manager, as the
  // active count confirms.
  Frames(40);
  EXPECT_EQ(transform->localPosition().y, 2);
  EXPECT_EQ(transform->localScale().x, 2);
  EXPECT_EQ(TweenManager::Default().ActiveCount(), 0u);
}

TEST(TweenManagerWorlds, TheDefaultManagerFollowsEachNewWorld) {
  {
    vostre::test::TestWorld first;
    // Still unfinished when the world ends, so the next world has to take over the default manager
    // after one that was dropped in the middle of a tween.
    tween::Float(0, 1, 1, [](float) {});
    EXPECT_TRUE(TweenManager::Default().IsDriven());
  }
  EXPECT_FALSE(TweenManager::Default().IsDriven());
  vostre::test::TestWorld second;
  float seen = 0;
  tween::Float(0, 1, 1, [&](float v) { seen = v; })->SetEase(Ease::Linear);
  second.Step(32);
  EXPECT_EQ(seen, 0.5f);
}

}  // namespace
