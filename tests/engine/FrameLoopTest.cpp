/*
 * Checks how the world advances: scaled and real clocks, fixed steps, the order of phases within a
 * frame, hooks, and the wall clock. A step moves the clocks first and then runs behaviours and
 * hooks, which write to a journal or count their calls. Settings that make no sense are logged and
 * the old value stays.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/World.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "support/lang/Exceptions.h"
#include "tests/fixtures/RecordingBehaviour.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::FramePhase;
using engine::Time;
using vostre::test::Journal;
using vostre::test::RecordingBehaviour;

class FrameLoopTest : public ::testing::Test {
 protected:
  // Declared before the world so that it outlives the behaviours that write to it.
  Journal journal;
  vostre::test::TestWorld t;
};

// Two steps of 0.125 s make 0.25 s of real time, and half of that, 0.125 s, of scaled time. The
// delta shows the last step alone: 0.125 * 0.5 = 0.0625.
TEST_F(FrameLoopTest, ClocksMoveByTheStepAndTheTimeScale) {
  t.world.clock().SetTimeScale(0.5f);
  t.Step(2, 0.125f);
  EXPECT_EQ(Time::frameCount(), 2);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.125f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0625f);
  EXPECT_FLOAT_EQ(Time::time(), 0.125f);
  EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.25f);
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.25f);

  Time::SetTimeScale(-1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
  Time::SetFixedDeltaTime(0);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
  EXPECT_EQ(t.log->Texts(engine::LogChannel::Error),
            (std::vector<std::string>{"Time scale must be a finite value of 0 or more",
                                      "Fixed delta time must be a finite value above 0"}));
}

struct FixedCase {
  float step;
  float timeScale;
  int frames;
  int fixedSteps;
};

class FixedStepTest : public FrameLoopTest, public ::testing::WithParamInterface<FixedCase> {};

// Scaled time piles up across frames and each full 0.25 s of it pays for one fixed step. These
// fractions are exact in floats, so the counts do not depend on rounding.
TEST_P(FixedStepTest, RunsAsManyFixedStepsAsTheScaledTimeHolds) {
  const FixedCase& c = GetParam();
  t.world.clock().SetFixedDeltaTime(0.25f);
  t.world.clock().SetTimeScale(c.timeScale);
  auto behaviour = engine::SceneObject::Create("A")->AddComponent<RecordingBehaviour>(&journal);
  int fixed = 0;
  behaviour->actions["FixedUpdate"] = [&] {
    ++fixed;
    EXPECT_TRUE(Time::inFixedTimeStep());
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.25f);
    // Inside a fixed step the time reads from the fixed clock: in a single frame of 1 s the four
    // steps see 0.25, 0.5, 0.75 and 1.
    EXPECT_FLOAT_EQ(Time::time(), 0.25f * static_cast<float>(fixed));
  };
  t.Step(c.frames, c.step);
  EXPECT_EQ(fixed, c.fixedSteps);
  EXPECT_FALSE(Time::inFixedTimeStep());
}

// A first frame of 0.125 s is too short for a step and a second completes it. At double scale,
// three frames give 0.75 s and so three steps; at scale 0 nothing is ever due.
INSTANTIATE_TEST_SUITE_P(Steps, FixedStepTest,
                         ::testing::Values(FixedCase{0.125f, 1, 1, 0}, FixedCase{0.125f, 1, 2, 1},
                                           FixedCase{1.0f, 1, 1, 4}, FixedCase{0.125f, 2, 3, 3},
                                           FixedCase{1.0f, 0, 10, 0}));

TEST_F(FrameLoopTest, DirectFixedStepRunsWhetherDueOrNot) {
  auto behaviour = engine::SceneObject::Create("A")->AddComponent<RecordingBehaviour>(&journal);
  // With time standing still no fixed step comes due by itself, so the one in the journal must
  // come from the direct call.
  t.world.clock().SetTimeScale(0);
  t.Step();
  journal.clear();
  t.world.RunFixedStep();
  EXPECT_EQ(journal, Journal{"A.FixedUpdate"});
}

TEST_F(FrameLoopTest, PhaseHooksRunInFrameOrder) {
  // Far longer than the frame, which keeps FixedUpdate out of the expected order.
  t.world.clock().SetFixedDeltaTime(100);
  auto behaviour = engine::SceneObject::Create("A")->AddComponent<RecordingBehaviour>(&journal);
  // Listed out of order on purpose, so that the result follows from the phases and not from the
  // order of adding.
  const std::vector<std::pair<FramePhase, const char*>> phases = {
      {FramePhase::Destroys, "destroys"},   {FramePhase::Render, "render"},
      {FramePhase::Clocks, "clocks"},       {FramePhase::Tweens, "tweens"},
      {FramePhase::Input, "input"},         {FramePhase::SceneActivation, "scene activation"},
      {FramePhase::EndOfFrame, "end of frame"}, {FramePhase::Routines, "routines"},
  };
  for (const auto& [phase, name] : phases) t.world.hooks().Add(phase, [&journal = journal, name] { journal.push_back(name); });
  // Drops whatever creating the behaviour wrote.
  journal.clear();
  t.Step();
  EXPECT_EQ(journal, (Journal{"clocks", "A.Start", "input", "A.Update", "routines", "tweens", "A.LateUpdate",
                              "scene activation", "render", "end of frame", "destroys"}));
}

// A hook may be removed while it is running: it still finishes this call, and its exception is
// logged without stopping the frames that follow.
TEST_F(FrameLoopTest, HookMayRemoveItselfAndExceptionsAreLogged) {
  int runs = 0;
  int32_t id = 0;
  // The id is captured by reference because Add returns it after the hook has been made.
  id = t.world.hooks().Add(FramePhase::Tweens, [&] {
    ++runs;
    t.world.hooks().Remove(id);
    throw std::runtime_error("hook failed");
  });
  t.Step(3);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(t.log->Texts(engine::LogChannel::Error), std::vector<std::string>{"hook failed"});
}

// A nested step ends up as a logged error while the outer frame carries on. A negative step from
// outside a frame throws to the caller instead.
TEST_F(FrameLoopTest, StepInsideAFrameIsRefused) {
  auto behaviour = engine::SceneObject::Create("A")->AddComponent<RecordingBehaviour>(&journal);
  behaviour->actions["Update"] = [&] { t.world.Step(0.1f); };
  t.Step();
  EXPECT_EQ(t.log->Texts(engine::LogChannel::Error), std::vector<std::string>{"the world cannot step inside a frame"});
  EXPECT_THROW(t.world.Step(-1), support::lang::ArgumentOutOfRangeError);
}

TEST_F(FrameLoopTest, SetWallClockRunsOnWithTheStepsAndTicksCountFromYearOne) {
  using namespace std::chrono;
  // One minute before midnight, so the offset of 8 hours also moves the local time into the next
  // day.
  const sys_seconds start = sys_days{year{2024} / 3 / 1} + hours{23} + minutes{59};
  t.world.clock().SetWallClock(start);
  t.world.clock().SetUtcOffset(hours{8});
  t.Step(4, 0.25f);
  EXPECT_EQ(Time::UtcNow(), start + seconds{1});
  // Local and UTC times are different types, so they are compared by their plain durations.
  EXPECT_EQ(Time::LocalNow().time_since_epoch(), (start + hours{8} + seconds{1}).time_since_epoch());
  using Ticks = duration<int64_t, std::ratio<1, 10000000>>;
  const int64_t expectedTicks = Time::kUnixEpochTicks + duration_cast<Ticks>((start + seconds{1}).time_since_epoch()).count();
  EXPECT_EQ(Time::UtcNowTicks(), expectedTicks);
  EXPECT_EQ(Time::NowTicks() - Time::UtcNowTicks(), 8LL * 3600 * 10000000);
  // 0001-01-01 to 1970-01-01.
  EXPECT_EQ(Time::kUnixEpochTicks, (sys_days{year{1970} / 1 / 1} - sys_days{year{1} / 1 / 1}).count() * 864000000000LL);
}

// Without a world, reads return default values, but a setting has no clock to act on and throws.
TEST(TimeWithoutWorldTest, ReadsAnIdleClockAndRefusesSettings) {
  EXPECT_EQ(Time::frameCount(), 0);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
  EXPECT_THROW(Time::SetTimeScale(2), support::lang::InvalidOperationError);
}

}  // namespace
