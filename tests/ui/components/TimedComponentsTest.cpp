// Components driven by the frame clock and the timer service: 1/64 s frames on the manual clock.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/render/Animation.h"
#include "engine/scene/SceneObject.h"
#include "framework/MyDebuger.h"
#include "framework/tool/TimeInvoke.h"
#include "runtime/tween/TweenManager.h"
#include "tests/fixtures/TestWorld.h"
#include "ui/components/OpenAndClose.h"
#include "ui/components/RotateAm.h"
#include "ui/components/ScalAmTool.h"
#include "ui/components/TimeDisable.h"
#include "ui/components/ZeroBeOneScalAm.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

// Each test adds one timed component, steps a whole number of 1/64 s frames and compares the
// result with a value worked out for that frame. Because 1/64 is exact in binary, the scales can
// be compared for equality and the tests can check the frame just before a change as well as the
// change itself. OpenAndClose also needs a TimeInvoke in the world, which its own fixture adds
// while the widget is still inactive.
Vector3 Uniform(float s) { return Vector3(s, s, s); }

class TimedComponents : public ::testing::Test {
 protected:
  TimedComponents() { MyDebuger::InitLogger(); }
  // The default tween manager outlives the fixture, so tweens still running are cleared before the
  // next test starts.
  ~TimedComponents() override { runtime::tween::TweenManager::Default().Clear(); }

  void Frames(int n) { t.Step(n); }

  vostre::test::TestWorld t;
  Ref<SceneObject> object = SceneObject::Create("Widget");
};

// The wait in scaled seconds and the frame (1/64 s) in which the object goes; 0: never.
struct DisableCase {
  float wait;
  int hiddenAtFrame;
};

class TimeDisableWaits : public TimedComponents, public ::testing::WithParamInterface<DisableCase> {};

TEST_P(TimeDisableWaits, HidesOnceTheWaitIsReached) {
  const DisableCase c = GetParam();
  auto disable = object->AddComponent<Vostrelin::TimeDisable>();
  disable->m_WatiTiDisable = c.wait;
  // When the object should stay, 200 frames (3.125 s) stand in for forever.
  const int frames = c.hiddenAtFrame > 0 ? c.hiddenAtFrame : 200;
  Frames(frames - 1);
  EXPECT_TRUE(object->activeSelf());
  Frames(1);
  EXPECT_EQ(object->activeSelf(), c.hiddenAtFrame == 0);
}

// 0.5 s is exactly 32 frames, so the object goes in the frame where the elapsed time equals the
// wait. A wait of zero or less switches the hiding off.
INSTANTIATE_TEST_SUITE_P(Waits, TimeDisableWaits,
                         ::testing::Values(DisableCase{0.7f, 45},  // 44/64 < 0.7 <= 45/64
                                           DisableCase{0.5f, 32}, DisableCase{0, 0}, DisableCase{-1, 0}));

TEST_F(TimedComponents, TimeDisableCountsAgainFromEachEnable) {
  auto disable = object->AddComponent<Vostrelin::TimeDisable>();
  disable->m_WatiTiDisable = 0.5f;
  Frames(20);
  object->SetActive(false);
  object->SetActive(true);
  // 31 frames after the second enable the object is still there, and the 32nd hides it. Had the
  // first 20 frames been kept, it would have gone after 12.
  Frames(31);
  EXPECT_TRUE(object->activeSelf());
  Frames(1);
  EXPECT_FALSE(object->activeSelf());
}

// The scale moves by 1/32 a frame, so going from 0 to 1 takes 32 frames: 16 / 32 = 0.5 at the
// halfway check. The pause then holds it for 64 frames before the same steps run backwards.
TEST_F(TimedComponents, ScalAmToolGrowsPausesOnceAndShrinksBack) {
  auto tool = object->AddComponent<BrimelFrame::Tool::ScalAmTool>();
  tool->m_ScalBack = true;
  Frames(1);  // start: the start scale, then the first growing step
  EXPECT_EQ(object->transform()->localScale(), Uniform(0.03125f));
  Frames(15);
  EXPECT_EQ(object->transform()->localScale(), Uniform(0.5f));
  Frames(16);
  EXPECT_EQ(object->transform()->localScale(), Uniform(1));
  Frames(64);  // the pause: one second
  EXPECT_EQ(object->transform()->localScale(), Uniform(1));
  // The pause is counted down in this field and is used up here. It is not refilled, which is why
  // the restart below turns round without waiting.
  EXPECT_EQ(tool->m_moveBackInternal, 0);
  Frames(16);
  EXPECT_EQ(object->transform()->localScale(), Uniform(0.5f));
  Frames(16);
  EXPECT_EQ(object->transform()->localScale(), Uniform(0));
  // A restart shows the object and grows again without a second pause.
  object->SetActive(false);
  tool->StartScal();
  EXPECT_TRUE(object->activeSelf());
  Frames(32);
  EXPECT_EQ(object->transform()->localScale(), Uniform(1));
  // These 16 frames follow straight on the growth and already bring 0.5. With a pause the scale
  // would still be 1.
  Frames(16);
  EXPECT_EQ(object->transform()->localScale(), Uniform(0.5f));
}

TEST_F(TimedComponents, ScalAmToolWithoutReturnStaysAtTheEnd) {
  auto tool = object->AddComponent<BrimelFrame::Tool::ScalAmTool>();
  tool->m_StartScal = 2;
  tool->m_EndScal = 4;
  // Without m_ScalBack the tool stops at the end scale and stays there, even with frames to spare.
  Frames(64);
  EXPECT_EQ(object->transform()->localScale(), Uniform(4));
  tool->ResetScal();
  EXPECT_EQ(object->transform()->localScale(), Uniform(2));
  tool->m_AutoScal = false;
  // StartScal switches the automatic scaling back on, so it works after m_AutoScal was turned off.
  tool->StartScal();
  EXPECT_TRUE(tool->m_AutoScal);
}

TEST_F(TimedComponents, RotateAmTurnsAboutItsOwnAxesAtItsSpeed) {
  object->transform()->SetLocalEulerAngles(Vector3(90, 0, 0));
  auto rotate = object->AddComponent<RotateAm>();
  rotate->m_RoateAxisl = Vector3(0, 0, 1);
  rotate->m_RotateSpeed = 45;
  Frames(64);
  // 64 frames at 45 degrees a second make 45 degrees. The new turn stands on the right of the
  // product, which applies it about the object's own z axis. The other order would turn it about
  // the parent's.
  const engine::Quaternion expected = engine::Quaternion::Euler(90, 0, 0) * engine::Quaternion::Euler(0, 0, 45);
  EXPECT_NEAR(engine::Quaternion::Angle(object->transform()->localRotation(), expected), 0, 0.01f);
}

TEST_F(TimedComponents, ZeroBeOneScalAmGrowsFromThreeOnEveryEnable) {
  auto grow = object->AddComponent<Vostrelin::ZeroBeOneScalAm>();
  // The start scale is set during the enable, before a frame has passed.
  EXPECT_EQ(object->transform()->localScale(), Uniform(3));
  Frames(64);
  EXPECT_EQ(object->transform()->localScale(), Uniform(15));
  object->SetActive(false);
  // The end scale is changed while the object is inactive, and the next enable grows to 5 instead
  // of 15.
  grow->m_scal = 5;
  object->SetActive(true);
  EXPECT_EQ(object->transform()->localScale(), Uniform(3));
  Frames(64);
  EXPECT_EQ(object->transform()->localScale(), Uniform(5));
}

// The object is made inactive before the opener is added, so its enable waits until both
// references, and the clips a test adds, are in place. Each test starts the timing with
// SetActive(true).
class OpenAndCloseTimes : public TimedComponents {
 protected:
  OpenAndCloseTimes() {
    SceneObject::Create("Timer")->AddComponent<BrimelFrame::Tool::TimeInvoke>();
    object->SetActive(false);
    opener = object->AddComponent<OpenAndClose>();
    opener->obj1 = first;
    opener->obj2 = second;
  }

  Ref<SceneObject> first = SceneObject::Create("First");
  Ref<SceneObject> second = SceneObject::Create("Second");
  Ref<OpenAndClose> opener;
};

TEST_F(OpenAndCloseTimes, OpensTheSecondAtHalfASecondAndClosesBothAtFive) {
  auto firstClips = first->AddComponent<engine::Animation>();
  firstClips->clips = {"Open", "Idle"};
  auto secondClips = second->AddComponent<engine::Animation>();
  secondClips->clips = {"Pop"};
  object->SetActive(true);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_FALSE(second->activeSelf());
  // Of the two clips the first in the list is the one played.
  EXPECT_EQ(firstClips->played(), std::vector<std::string>{"Open"});
  // 31 frames are 0.484 s, just short of the half second.
  Frames(31);
  EXPECT_FALSE(second->activeSelf());
  Frames(1);  // 0.5 s of real time
  EXPECT_TRUE(second->activeSelf());
  EXPECT_EQ(secondClips->played(), std::vector<std::string>{"Pop"});
  // Brings the total to 319 frames, the last one before 320 / 64 = 5 s.
  Frames(319 - 32);
  EXPECT_TRUE(first->activeSelf());
  Frames(1);  // 5 s
  EXPECT_FALSE(first->activeSelf());
  EXPECT_FALSE(second->activeSelf());
}

TEST_F(OpenAndCloseTimes, ItsTasksDoNothingOnceItIsDestroyed) {
  object->SetActive(true);
  Frames(64);
  // The second object opened at 0.5 s, but the closing task is still waiting. The 320 frames that
  // follow carry the clock past its time, and both objects must stay shown with nothing logged.
  engine::Object::DestroyImmediate(object);
  Frames(320);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_TRUE(second->activeSelf());
  EXPECT_TRUE(t.log->Texts(engine::LogChannel::Error).empty());
  EXPECT_TRUE(t.log->Texts(engine::LogChannel::Info).empty());
}

TEST_F(OpenAndCloseTimes, DestroyedTargetsAreLeftAlone) {
  object->SetActive(true);
  // The second object is gone before its opening is due, so both the opening and the closing task
  // meet a dead reference. The closing must still hide the first object.
  engine::Object::DestroyImmediate(second);
  Frames(320);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_TRUE(t.log->Texts(engine::LogChannel::Info).empty());
}

}  // namespace
