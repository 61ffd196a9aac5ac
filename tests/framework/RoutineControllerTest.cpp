/*
 * Checks how a controller drives a wrapped coroutine on a host behaviour, frame by frame. Starting
 * runs the first step at once; later steps come as the test world advances, and pause, stop,
 * replace and destroy decide whether the wrapped routine is resumed. The routines append the
 * current frame number to a list, so the expected values show both how many steps ran and when.
 * The fixture stands at frame 10 before a test body begins, which is why the steps lists start
 * with 10.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "framework/MyDebuger.h"
#include "framework/RoutineController.h"
#include "framework/RoutineExtension.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using BrimelFrame::RoutineController;
using BrimelFrame::RoutineExtension;
using engine::LogChannel;
using engine::Ref;
using engine::SceneObject;
using State = BrimelFrame::MyRoutine::RoutineState;
using Frames = std::vector<int32_t>;
using Texts = std::vector<std::string>;

class Host : public engine::Behaviour {};

// Records the frame of each step and yields one frame after it.
engine::Routine Steps(Frames* frames, int32_t count) {
  // The last yield still costs a frame: with a count of 3 started at frame 10, steps fall on 10,
  // 11 and 12 and the loop ends on the resumption at 13.
  for (int32_t i = 0; i < count; ++i) {
    frames->push_back(engine::Time::frameCount());
    co_yield nullptr;
  }
}

engine::Routine WaitsASecond(Frames* frames) {
  frames->push_back(engine::Time::frameCount());
  co_yield engine::WaitForSeconds(1);
  frames->push_back(engine::Time::frameCount());
}

class RoutineControllerTest : public ::testing::Test {
 protected:
  RoutineControllerTest() {
    // The level must let info and warning lines through, because tests compare the controller's
    // messages.
    MyDebuger::InitLogger();
    object = SceneObject::Create("Host");
    host = object->AddComponent<Host>();
    t.Step(10);
  }

  int32_t Now() const { return engine::Time::frameCount(); }

  vostre::test::TestWorld t;
  Ref<SceneObject> object;
  Ref<Host> host;
  Frames steps;
};

TEST_F(RoutineControllerTest, ARoutineOfThreeStepsEndsOnTheThirdFrameAfterStart) {
  auto controller = RoutineExtension::StartMyRoutine(host, Steps(&steps, 3));
  EXPECT_EQ(steps, Frames{10});  // inside Start
  EXPECT_EQ(controller->RunState(), State::Running);
  // Frame 12 records the last step, but the routine is then suspended at its yield, so the state
  // is still Running.
  t.Step(2);
  EXPECT_EQ(controller->RunState(), State::Running);
  EXPECT_TRUE(t.log->Texts(LogChannel::Info).empty());
  t.Step();
  EXPECT_EQ(steps, (Frames{10, 11, 12}));
  EXPECT_EQ(controller->RunState(), State::Stop);
  EXPECT_EQ(t.log->Texts(LogChannel::Info), Texts{"[MyLog]Coroutine over"});
}

TEST_F(RoutineControllerTest, APauseHoldsTheNextStepUntilTheFirstResumptionAfterResume) {
  auto controller = RoutineExtension::StartMyRoutine(host, Steps(&steps, 3));
  controller->Pause();
  // Frames 11 to 15 pass without a step. Resume at 15 runs nothing itself, so the next step lands
  // on 16.
  t.Step(5);
  EXPECT_EQ(controller->RunState(), State::Pause);
  controller->Resume();
  EXPECT_EQ(steps, Frames{10});
  t.Step();
  EXPECT_EQ(steps, (Frames{10, 16}));
}

TEST_F(RoutineControllerTest, TheWrappedRoutinesWaitsPassThrough) {
  auto controller = RoutineExtension::StartMyRoutine(host, WaitsASecond(&steps));
  // A step is 1/64 s, so one second from frame 10 ends at 74; 63 steps reach 73.
  t.Step(63);
  EXPECT_EQ(steps, Frames{10});
  t.Step();
  EXPECT_EQ(steps, (Frames{10, 74}));
}

TEST_F(RoutineControllerTest, StopWhilePausedEndsTheDriverAtOnce) {
  auto controller = RoutineExtension::StartMyRoutine(host, Steps(&steps, 3));
  controller->Pause();
  t.Step();
  controller->Stop();
  EXPECT_EQ(controller->RunState(), State::Stop);
  controller->Resume();  // no driver runs any more
  t.Step(5);
  EXPECT_EQ(steps, Frames{10});
  // Restart goes on with the same routine where it stopped.
  controller->Restart();
  // Restart runs the second step inside the call at frame 16, the third follows at 17, and the
  // routine ends at 18.
  t.Step(3);
  EXPECT_EQ(steps, (Frames{10, 16, 17}));
  EXPECT_EQ(controller->RunState(), State::Stop);
}

TEST_F(RoutineControllerTest, TheRoutineIsReplacedOnlyWhileStopped) {
  auto controller = RoutineExtension::StartMyRoutine(host, Steps(&steps, 3));
  Frames other;
  EXPECT_FALSE(controller->UpdateIErunner(Steps(&other, 1)));
  controller->Pause();
  // Paused does not count as stopped, so this replacement is refused with a warning as well.
  EXPECT_FALSE(controller->UpdateIErunner(Steps(&other, 1)));
  EXPECT_EQ(t.log->Texts(LogChannel::Warning),
            (Texts{"[MyLog]请等待当前协程停止后 再替换运行的协程", "[MyLog]请等待当前协程停止后 再替换运行的协程"}));
  controller->Resume();
  t.Step(3);
  EXPECT_EQ(steps, (Frames{10, 11, 12}));
  EXPECT_TRUE(controller->UpdateIErunner(Steps(&other, 1)));
  controller->Start();
  EXPECT_EQ(other, Frames{13});
}

TEST_F(RoutineControllerTest, EachControllerCountsAndStartingAgainKeepsOneDriver) {
  const int32_t before = RoutineController::Id();
  RoutineController first(host, Steps(&steps, 4));
  RoutineController second(host, {});
  EXPECT_EQ(RoutineController::Id(), before + 2);

  first.Start();
  // The wrapped routine is resumed from its yield rather than begun again, hence 10 twice. Two
  // live drivers would have recorded 11 twice as well.
  first.Start();  // the second start replaces the driver instead of adding one
  t.Step(2);
  EXPECT_EQ(steps, (Frames{10, 10, 11, 12}));
  second.Start();  // no routine: stops at once
  EXPECT_EQ(second.RunState(), State::Stop);
}

TEST_F(RoutineControllerTest, AfterDestoyEveryOperationDoesNothing) {
  auto controller = RoutineExtension::StartMyRoutine(host, Steps(&steps, 3));
  controller->Destoy();
  controller->Start();
  controller->Pause();
  controller->Resume();
  controller->Restart();
  EXPECT_FALSE(controller->UpdateIErunner(Steps(&steps, 1)));
  EXPECT_EQ(controller->RunState(), State::Stop);
  t.Step(3);
  EXPECT_EQ(steps, Frames{10});
}

TEST_F(RoutineControllerTest, DeactivatingTheHostEndsTheDriverAndKeepsTheState) {
  auto controller = RoutineExtension::StartMyRoutine(host, Steps(&steps, 3));
  object->SetActive(false);
  object->SetActive(true);
  t.Step(3);
  EXPECT_EQ(steps, Frames{10});
  // The driver ends without telling the controller, so Running does not prove that a driver
  // exists.
  EXPECT_EQ(controller->RunState(), State::Running);
  engine::Object::DestroyImmediate(host.Raw());
  // Start needs a live host; Stop does not and still sets the state.
  EXPECT_THROW(controller->Start(), support::lang::NullReferenceError);
  controller->Stop();
  EXPECT_EQ(controller->RunState(), State::Stop);
}

}  // namespace
