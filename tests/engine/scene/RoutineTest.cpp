/*
 * Checks when routines start, resume and end, relative to the frame loop and to their host's
 * state. The host's coroutines and the tests' own write labels with the current frame number into
 * a shared event list, so one comparison covers both order and timing. A test starts a routine
 * either directly, before or between steps, or through the host's one-shot update action, which
 * places the start inside a frame. Frames count from 0 before the first step, and a default step
 * lasts 1/64 s.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::LogChannel;
using engine::Ref;
using engine::Routine;
using engine::RoutineHandle;
using engine::SceneObject;
using Events = std::vector<std::string>;

// Runs routines made by the tests; records frame numbers as "<label>@<frame>".
class Host : public engine::Behaviour {
 public:
  explicit Host(Events* events) : events_(events) {}

  void Mark(const std::string& label) { events_->push_back(label + "@" + std::to_string(engine::Time::frameCount())); }

  // With steps = 2 and label "r" it marks r0, r1 and "r end", with a yield after each numbered
  // mark; with 0 it marks the end without yielding. The label is taken by value because the
  // coroutine outlives the calling expression and needs its own copy.
  Routine Yields(std::string label, int steps) {
    for (int i = 0; i < steps; ++i) {
      Mark(label + std::to_string(i));
      co_yield nullptr;
    }
    Mark(label + " end");
  }

  Routine Waits(std::string label, engine::YieldInstruction wait) {
    Mark(label + " start");
    co_yield std::move(wait);
    Mark(label + " resumed");
  }

  // Starts a routine in its update once.
  std::function<void()> onUpdate;

 protected:
  void Update() override {
    // The action is taken out before it runs, so later frames do not repeat it.
    if (auto action = std::exchange(onUpdate, nullptr)) action();
  }

 private:
  Events* events_;
};

class RoutineTest : public ::testing::Test {
 protected:
  RoutineTest() {
    // A fixed step of 100 s never falls due in these short runs, so only a test that sets a
    // smaller one sees fixed updates.
    t.world.clock().SetFixedDeltaTime(100);
    object = SceneObject::Create("Host");
    host = object->AddComponent<Host>(&events);
  }

  // Declared ahead of the world so that it is destroyed after it; the host keeps a bare pointer to
  // this list.
  Events events;
  vostre::test::TestWorld t;
  Ref<SceneObject> object;
  Ref<Host> host;
};

TEST_F(RoutineTest, FirstStepRunsInsideTheStartAndEachYieldWaitsOneFrame) {
  t.Step();  // frame 1
  RoutineHandle handle = host->StartRoutine(host->Yields("r", 2));
  EXPECT_EQ(events, Events{"r0@1"});
  EXPECT_TRUE(handle.IsRunning());
  t.Step(2);
  EXPECT_EQ(events, (Events{"r0@1", "r1@2", "r end@3"}));
  EXPECT_FALSE(handle.IsRunning());
  // A handle tells two things apart: it stays non-empty after the routine has ended, while
  // IsRunning turns false.
  EXPECT_TRUE(handle);
}

TEST_F(RoutineTest, RoutineStartedInAnUpdateResumesInTheNextFrame) {
  host->onUpdate = [&] { host->StartRoutine(host->Yields("r", 1)); };
  t.Step(2);
  EXPECT_EQ(events, (Events{"r0@1", "r end@2"}));
}

TEST_F(RoutineTest, DiesOnDeactivationButNotOnDisable) {
  host->StartRoutine(host->Yields("r", 5));
  // Disabling the behaviour leaves the routine alive, so r1 still arrives in frame 1. Switching
  // the object off ends it for good, and switching it on again does not revive it.
  host->SetEnabled(false);
  t.Step();
  EXPECT_EQ(events, (Events{"r0@0", "r1@1"}));
  object->SetActive(false);
  object->SetActive(true);
  t.Step(3);
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(RoutineTest, DiesWhenItsBehaviourIsDestroyed) {
  host->StartRoutine(host->Yields("r", 5));
  // Destroy is deferred: the routine still gets its step in frame 1 and is gone from frame 2 on.
  engine::Object::Destroy(host);
  t.Step(3);
  EXPECT_EQ(events, (Events{"r0@0", "r1@1"}));
}

TEST_F(RoutineTest, ExceptionIsLoggedAndEndsOnlyThatRoutine) {
  // The host comes in as a parameter, not a capture: parameters are copied into the coroutine,
  // while captures would stay in the lambda object.
  auto failing = [](Host* self) -> Routine {
    self->Mark("f");
    co_yield nullptr;
    throw std::runtime_error("routine failed");
  };
  RoutineHandle bad = host->StartRoutine(failing(host.Get()));
  host->StartRoutine(host->Yields("ok", 2));
  t.Step(3);
  EXPECT_EQ(events, (Events{"f@0", "ok0@0", "ok1@1", "ok end@2"}));
  EXPECT_FALSE(bad.IsRunning());
  ASSERT_EQ(t.log->Entries().size(), 1u);
  EXPECT_EQ(t.log->Entries()[0].text, "routine failed");
  EXPECT_EQ(t.log->Entries()[0].channel, LogChannel::Error);
  EXPECT_EQ(t.log->Entries()[0].contextId, host.GetInstanceID());
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefused) {
  object->SetActive(false);
  // Calling Yields only creates the coroutine; its body waits for the start. As the start is
  // refused, not even the first mark is made.
  RoutineHandle handle = host->StartRoutine(host->Yields("r", 1));
  EXPECT_FALSE(handle);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(t.log->Texts(LogChannel::Error),
            std::vector<std::string>{"Routine couldn't be started because the scene object 'Host' is inactive!"});
}

TEST_F(RoutineTest, StopByHandleAndStopAll) {
  RoutineHandle first = host->StartRoutine(host->Yields("a", 3));
  host->StartRoutine(host->Yields("b", 3));
  // Routine a has marked a0 inside its start and gets no further, while b goes on until
  // StopAllRoutines ends it after b1.
  host->StopRoutine(first);
  t.Step();
  host->StopAllRoutines();
  t.Step(2);
  EXPECT_EQ(events, (Events{"a0@0", "b0@0", "b1@1"}));
}

struct WaitCase {
  const char* name;
  // A factory rather than a ready instruction, so that each wait is made in the frame that yields
  // it.
  std::function<engine::YieldInstruction()> wait;
  float timeScale;
  int resumedAtFrame;  // 0: not by frame 9
};

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, ResumesInTheExpectedFrame) {
  const WaitCase& c = GetParam();
  t.world.clock().SetTimeScale(c.timeScale);
  // Starting from the update puts the yield inside frame 1, which lets a case resume in that same
  // frame.
  host->onUpdate = [&] { host->StartRoutine(host->Waits("w", c.wait())); };
  t.Step(9);  // started in frame 1 at 1/64 s
  const std::string resumed = "w resumed@" + std::to_string(c.resumedAtFrame);
  if (c.resumedAtFrame == 0) {
    EXPECT_EQ(events, Events{"w start@1"});
  } else {
    EXPECT_EQ(events, (Events{"w start@1", resumed}));
  }
}

// All times are sums of powers of two, so no rounding shifts a frame. At half speed a frame adds
// 1/128 s of game time: the wait starts at 1/128, needs 8/128 more and ends at 9/128, which is
// frame 9, the last one stepped. At time scale 0 game time stands still, but real time still
// reaches 5/64 s in frame 5.
INSTANTIATE_TEST_SUITE_P(
    Yields, RoutineWaitTest,
    ::testing::Values(
        WaitCase{"NextFrame", [] { return engine::WaitForNextFrame{}; }, 1, 2},
        WaitCase{"ZeroSeconds", [] { return engine::WaitForSeconds(0); }, 1, 2},
        // 1/64 + 4/64 s: game time reaches it in frame 5.
        WaitCase{"ScaledSeconds", [] { return engine::WaitForSeconds(0.0625f); }, 1, 5},
        WaitCase{"ScaledSecondsAtHalfSpeed", [] { return engine::WaitForSeconds(0.0625f); }, 0.5f, 9},
        WaitCase{"ScaledSecondsAtTimeScaleZero", [] { return engine::WaitForSeconds(0.0625f); }, 0, 0},
        WaitCase{"RealSecondsAtTimeScaleZero", [] { return engine::WaitForSecondsRealtime(0.0625f); }, 0, 5},
        WaitCase{"UntilTrueAtOnce", [] { return engine::WaitUntil([] { return true; }); }, 1, 1},
        WaitCase{"UntilFourthFrame", [] { return engine::WaitUntil([] { return engine::Time::frameCount() >= 4; }); }, 1,
                 4},
        WaitCase{"WhileBeforeFourthFrame",
                 [] { return engine::WaitWhile([] { return engine::Time::frameCount() < 4; }); }, 1, 4},
        WaitCase{"EndOfFrameSameFrame", [] { return engine::WaitForEndOfFrame{}; }, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, EndOfFrameAndFixedStepWaitsRunInTheirPhases) {
  t.world.clock().SetFixedDeltaTime(0.03125f);  // one fixed step every second frame
  auto probe = [](Host* self) -> Routine {
    co_yield engine::WaitForEndOfFrame{};
    // The label records the phase as well as the frame, so resuming in the right frame but the
    // wrong phase also fails.
    self->Mark(engine::Time::inFixedTimeStep() ? "eof in fixed" : "eof");
    co_yield engine::WaitForFixedUpdate{};
    self->Mark(engine::Time::inFixedTimeStep() ? "fixed" : "not fixed");
  };
  host->onUpdate = [&] { host->StartRoutine(probe(host.Get())); };
  t.Step(3);  // fixed steps in frames 2 and 4
  EXPECT_EQ(events, (Events{"eof@1", "fixed@2"}));
}

TEST_F(RoutineTest, NestedRoutineRunsInsideAndTheOuterResumesWhenItEnds) {
  auto outer = [](Host* self) -> Routine {
    self->Mark("outer");
    // Yielding a routine runs its first step at once, so inner0 falls in frame 0. When it ends in
    // frame 2, the outer one continues in that frame without losing another.
    co_yield self->Yields("inner", 2);
    self->Mark("outer after");
    co_yield self->Yields("none", 0);  // ends at once: no frame passes
    self->Mark("outer end");
  };
  host->StartRoutine(outer(host.Get()));
  t.Step(3);
  EXPECT_EQ(events, (Events{"outer@0", "inner0@0", "inner1@1", "inner end@2", "outer after@2", "none end@2",
                            "outer end@2"}));
}

TEST_F(RoutineTest, WaitingForAHandleResumesWhenThatRoutineEnds) {
  RoutineHandle inner = host->StartRoutine(host->Yields("inner", 2));
  // The waiter watches a routine that runs on its own, and resumes in the frame in which that one
  // ends.
  host->StartRoutine(host->Waits("waiter", inner));
  t.Step(3);
  EXPECT_EQ(events, (Events{"inner0@0", "waiter start@0", "inner1@1", "inner end@2", "waiter resumed@2"}));
}

TEST_F(RoutineTest, RoutineCanBeSteppedByHandToPassItsInstructionsThrough) {
  // The way a wrapping routine hands the wrapped one's waits to the frame loop as its own.
  Routine wrapped = host->Waits("inner", engine::WaitForSeconds(0.03125f));
  auto wrapper = [](Routine& inner) -> Routine {
    while (inner.MoveNext()) co_yield inner.TakeCurrent();
  };
  host->StartRoutine(wrapper(wrapped));
  t.Step(3);
  EXPECT_EQ(events, (Events{"inner start@0", "inner resumed@2"}));
  EXPECT_TRUE(wrapped.Done());
}

}  // namespace
