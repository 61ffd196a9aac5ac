#include "framework/tool/BezierBullet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "framework/MyDebuger.h"
#include "tests/fixtures/MathPrinters.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using BrimelFrame::Tool::BezierBullet;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

class BezierBulletTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.125f;
  static constexpr int kFrameBound = 400;

  BezierBulletTest() { MyDebuger::InitLogger(); }

  Ref<BezierBullet> Fire(Vector3 start, Vector3 mid, Vector3 targetAt) {
    auto object = SceneObject::Create("bullet");
    object->transform()->SetPosition(start);
    target->SetPosition(targetAt);
    auto bullet = object->AddComponent<BezierBullet>();
    bullet->m_MidPoint = mid;
    bullet->m_Tartget = target;
    return bullet;
  }

  // Frames flown before the bullet stopped, -1 when it still flies at the bound; the highest y
  // on the way.
  int FramesFlown(const Ref<BezierBullet>& bullet, float* highest = nullptr) {
    for (int frame = 1; frame <= kFrameBound; ++frame) {
      test.Step(1, kFrame);
      if (highest) *highest = std::max(*highest, bullet->transform()->position().y);
      if (!bullet->IsFlying()) return frame;
    }
    return -1;
  }

  vostre::test::TestWorld test;
  Ref<engine::Transform> target = SceneObject::Create("target")->transform();
};

// A step of 0.625 is longer than the reach distance: chasing the curve's last point and the target
// at once would hold the bullet short of the target.
TEST_F(BezierBulletTest, FliesTheCurveOntoTheTarget) {
  auto bullet = Fire({0, 0, 0}, {5, 5, 0}, {10, 0, 0});
  EXPECT_EQ(bullet->speed, 5);
  float highest = 0;
  const int frames = FramesFlown(bullet, &highest);
  EXPECT_GT(frames, 0);
  EXPECT_LT(Vector3::Distance(bullet->transform()->position(), {10, 0, 0}), BezierBullet::kReachDistance);
  // The quadratic's peak at t = 0.5 is at half the middle point's height.
  EXPECT_GT(highest, 2.0f);
}

TEST_F(BezierBulletTest, ATargetBesideTheStartIsReachedOnlyOnceTheCurveIsFlown) {
  auto bullet = Fire({0, 0, 0}, {5, 5, 0}, {0.05f, 0, 0});
  // The curve parameter grows by a frame's time at each point reached: 8 points at the least.
  test.Step(8, kFrame);
  EXPECT_TRUE(bullet->IsFlying());
  EXPECT_GT(bullet->transform()->position().y, 0.5f);
  EXPECT_GT(FramesFlown(bullet), 0);
}

TEST_F(BezierBulletTest, FollowsAMovingTarget) {
  auto bullet = Fire({0, 0, 0}, {5, 5, 0}, {10, 0, 0});
  test.Step(4, kFrame);
  target->SetPosition({0, 0, 10});
  ASSERT_GT(FramesFlown(bullet), 0);
  EXPECT_LT(Vector3::Distance(bullet->transform()->position(), {0, 0, 10}), BezierBullet::kReachDistance);
}

TEST_F(BezierBulletTest, StopsWhereItIsWhenTheTargetIsGone) {
  auto bullet = Fire({0, 0, 0}, {5, 5, 0}, {10, 0, 0});
  test.Step(6, kFrame);
  ASSERT_TRUE(bullet->IsFlying());
  const Vector3 there = bullet->transform()->position();
  engine::Object::DestroyImmediate(target->sceneObject());
  test.Step(1, kFrame);
  EXPECT_FALSE(bullet->IsFlying());
  test.Step(4, kFrame);
  EXPECT_EQ(bullet->transform()->position(), there);
  EXPECT_TRUE(test.log->Texts(engine::LogChannel::Error).empty());

  auto aimless = SceneObject::Create("aimless")->AddComponent<BezierBullet>();
  test.Step(1, kFrame);
  EXPECT_FALSE(aimless->IsFlying());
  EXPECT_EQ(aimless->transform()->position(), Vector3::Zero());
}

}  // namespace
