/*
 * Tests a timer service that runs callbacks after a real-time delay or after a number of its own
 * steps. In a step it scans time tasks in the order added, then frame tasks from newest to oldest,
 * and afterwards releases the ids of finished tasks. Both kinds draw their ids from one counter
 * and one set of ids in use. Callbacks may add, delete, replace or clear tasks during a scan, and
 * the tests pin down what the rest of that step then does.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "framework/MyDebuger.h"
#include "framework/tool/TimeInvoke.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using BrimelFrame::Tool::EPETimeUnit;
using BrimelFrame::Tool::TimeInvoke;
using engine::LogChannel;
using engine::Ref;
using engine::SceneObject;
using Texts = std::vector<std::string>;
using Frames = std::vector<int32_t>;

// Opens the id bookkeeping to the tests.
class TimerProbe : public TimeInvoke {
 public:
  // Sets the last id handed out, so the next one tried is this value plus one.
  void SetLastTid(int32_t value) { tid = value; }
  bool InUse(int32_t id) const { return tids.contains(id); }
  size_t IdsInUse() const { return tids.size(); }
};

// Steps are 1/64 s = 15.625 ms of real time; frame n ends at n * 15.625 ms.
class TimeInvokeTest : public ::testing::Test {
 protected:
  TimeInvokeTest() {
    MyDebuger::InitLogger();
    timer = SceneObject::Create("Timer")->AddComponent<TimerProbe>();
  }

  TimeInvoke::Callback Mark(Frames* frames) {
    // The list is captured by pointer, so it must outlive the task.
    return [frames] { frames->push_back(engine::Time::frameCount()); };
  }
  TimeInvoke::Callback Say(std::string label) {
    return [this, label] { said.push_back(label); };
  }

  vostre::test::TestWorld t;
  Ref<TimerProbe> timer;
  Texts said;
};

TEST_F(TimeInvokeTest, TheServiceIsTheInstanceUntilDestroyed) {
  EXPECT_EQ(TimeInvoke::Instance(), timer);
  engine::Object::DestroyImmediate(timer.Raw());
  // Destroying the component clears the instance, so a caller can get an empty result.
  EXPECT_FALSE(TimeInvoke::Instance());
}

TEST_F(TimeInvokeTest, ASecondIsRealTimeAtEveryScaleAndTheIdIsFreedAfterItsStep) {
  for (const float scale : {0.0f, 1.0f, 2.0f}) {
    t.world.clock().SetTimeScale(scale);
    const int32_t start = engine::Time::frameCount();
    Frames calls;
    const int32_t id = timer->AddTimeTask(Mark(&calls), 1);
    // The frame scan of the same step still sees the id in use.
    bool inUseDuringItsStep = false;
    // Frame tasks are scanned after time tasks, so this one, also due in step 64, looks at the id
    // between the callback and its release.
    timer->AddFrameTask([&] { inUseDuringItsStep = timer->InUse(id); }, 64);
    // 1000 ms / 15.625 ms = 64 steps, so nothing may have run after 63, whatever the scale.
    t.Step(63);
    EXPECT_TRUE(calls.empty()) << scale;
    t.Step(5);
    EXPECT_EQ(calls, Frames{start + 64}) << scale;
    EXPECT_TRUE(inUseDuringItsStep);
    EXPECT_FALSE(timer->InUse(id));
  }
}

TEST_F(TimeInvokeTest, RepeatsAddTheDelayTimesTheCurrentTimeScale) {
  Frames calls;
  t.world.clock().SetTimeScale(2);
  // The first delay is unscaled; a repeat adds 100 * 2 ms to the previous due time, not to the
  // time of the run. Counted from the run at 312.5 ms, the third would be due at 512.5 ms and land
  // on frame 33 instead of 32.
  const int32_t id = timer->AddTimeTask(Mark(&calls), 100, EPETimeUnit::Millisecond, 3);
  t.Step(100);
  // Due at 100 ms, then 300 and 500: the first steps at or after them.
  EXPECT_EQ(calls, (Frames{7, 20, 32}));
  EXPECT_FALSE(timer->InUse(id));
}

TEST_F(TimeInvokeTest, AtTimeScaleZeroARepeatingTaskRunsOnEveryStep) {
  Frames forever, negative;
  t.world.clock().SetTimeScale(0);
  timer->AddTimeTask(Mark(&forever), 100, EPETimeUnit::Millisecond, 0);
  timer->AddTimeTask(Mark(&negative), 0.1f, EPETimeUnit::Second, -1);
  // A repeat adds 100 * 0 ms, so the due time stays at 100 ms and has passed on each step from
  // frame 7 on. Counts of 0 and -1 both mean no end.
  t.Step(10);
  EXPECT_EQ(forever, (Frames{7, 8, 9, 10}));
  EXPECT_EQ(negative, forever);
}

TEST_F(TimeInvokeTest, FrameTasksCountTheServicesSteps) {
  Frames zero, one, everySecond;
  timer->AddFrameTask(Mark(&zero), 0);
  timer->AddFrameTask(Mark(&one), 1);
  timer->AddFrameTask(Mark(&everySecond), 2, 0);
  t.Step(6);
  // A delay of 0 is no earlier than 1: both wait for the next step.
  EXPECT_EQ(zero, Frames{1});
  EXPECT_EQ(one, Frames{1});
  EXPECT_EQ(everySecond, (Frames{2, 4, 6}));

  // A disabled service takes no steps.
  Frames later;
  timer->AddFrameTask(Mark(&later), 2);
  timer->SetEnabled(false);
  t.Step(10);
  timer->SetEnabled(true);
  t.Step(2);
  // The task was added at frame 6. The ten frames spent disabled do not count, so its two steps
  // are 17 and 18.
  EXPECT_EQ(later, Frames{18});
}

TEST_F(TimeInvokeTest, TimeTasksRunInTheOrderAddedAndFrameTasksInReverse) {
  timer->AddTimeTask(Say("time a"), 0);
  timer->AddTimeTask(Say("time b"), 0);
  timer->AddFrameTask(Say("frame a"), 1);
  timer->AddFrameTask(Say("frame b"), 1);
  t.Step();
  EXPECT_EQ(said, (Texts{"time a", "time b", "frame b", "frame a"}));
}

TEST_F(TimeInvokeTest, IdsCountUpWrapToZeroAndSkipIdsInUse) {
  EXPECT_EQ(timer->AddTimeTask(nullptr, 5), 1);
  EXPECT_EQ(timer->AddFrameTask(nullptr, 5), 2);
  EXPECT_EQ(timer->GetTid(), 3);  // handed out, not in use
  timer->SetLastTid(2147483645);
  // The value 2147483647 is not handed out: after 2147483646 the counter goes to 0.
  EXPECT_EQ(timer->AddTimeTask(nullptr, 5), 2147483646);
  EXPECT_EQ(timer->AddTimeTask(nullptr, 5), 0);
  EXPECT_EQ(timer->GetTid(), 3);  // 1 and 2 are in use
}

TEST_F(TimeInvokeTest, ReplaceAndDeleteFindOnlyLiveTasks) {
  const int32_t finished = timer->AddTimeTask(Say("finished"), 0);
  t.Step();
  EXPECT_FALSE(timer->ReplaceTimeTask(finished, Say("again"), 0));
  EXPECT_FALSE(timer->DeleteTimeTask(finished));
  EXPECT_FALSE(timer->ReplaceFrameTask(finished, Say("again"), 0));

  const int32_t pending = timer->AddTimeTask(Say("pending"), 0);
  EXPECT_TRUE(timer->DeleteTimeTask(pending));
  // Deleting frees the id right away, without waiting for the end of a step.
  EXPECT_FALSE(timer->InUse(pending));
  const int32_t frame = timer->AddFrameTask(Say("frame"), 1);
  EXPECT_TRUE(timer->ReplaceFrameTask(frame, Say("replaced frame"), 2));
  t.Step(3);
  EXPECT_EQ(said, (Texts{"finished", "replaced frame"}));
  // Failed lookups report through the return value and write no log line.
  EXPECT_TRUE(t.log->Entries().empty());
}

TEST_F(TimeInvokeTest, ACallbackMayDeleteTheNextTaskOrRearmItself) {
  int32_t next = 0;
  int32_t self = 0;
  Frames rearmed;
  timer->AddTimeTask([&] { EXPECT_TRUE(timer->DeleteTimeTask(next)); }, 0);
  next = timer->AddTimeTask(Say("deleted"), 0);
  self = timer->AddTimeTask(
      [&] {
        rearmed.push_back(engine::Time::frameCount());
        // The default unit here is milliseconds, while AddTimeTask takes a bare number as seconds.
        // The task is on its last run, and finishing that run must not remove the new arming or
        // free the id.
        if (rearmed.size() == 1) timer->ReplaceTimeTask(self, Mark(&rearmed), 100);
      },
      0);
  t.Step();
  EXPECT_TRUE(timer->InUse(self));
  t.Step(20);
  EXPECT_TRUE(said.empty());
  // Re-armed at 15.625 ms for 100 ms: due at 115.625 ms, frame 8.
  EXPECT_EQ(rearmed, (Frames{1, 8}));
  EXPECT_FALSE(timer->InUse(self));
}

TEST_F(TimeInvokeTest, AFrameTaskDeletingAnEarlierOneIsNotRunTwice) {
  int32_t first = timer->AddFrameTask(Say("a"), 1);
  timer->AddFrameTask(Say("b"), 1);
  // In a list scanned by falling index, c runs at 2. Deleting a shifts c to 1, where a plain
  // countdown would run it again.
  timer->AddFrameTask(
      [&] {
        said.push_back("c");
        timer->DeleteFrameTask(first);
      },
      1);
  t.Step(2);
  EXPECT_EQ(said, (Texts{"c", "b"}));
  EXPECT_EQ(timer->IdsInUse(), 0u);
}

TEST_F(TimeInvokeTest, ClearingInsideACallbackEndsTheScan) {
  // Clearing drops frame tasks too, so neither the later time task nor the frame task below runs.
  // It also ends this task, which its count of 0 would otherwise repeat without end.
  timer->AddTimeTask([&] { timer->ClearAllTimeTask(); }, 0, EPETimeUnit::Second, 0);
  timer->AddTimeTask(Say("time after the clear"), 0);
  timer->AddFrameTask(Say("frame"), 1);
  t.Step();
  timer->AddFrameTask(
      [&] {
        timer->ClearAllTimeTask();
        timer->AddFrameTask(Say("added after the clear"), 1);
      },
      1);
  timer->AddFrameTask(Say("frame before"), 1);
  t.Step(3);
  EXPECT_EQ(said, (Texts{"frame before", "added after the clear"}));
  EXPECT_EQ(timer->IdsInUse(), 0u);
}

TEST_F(TimeInvokeTest, FrameTasksAddedByTimeTasksRunInTheSameStep) {
  // The frame scan comes later in the step and picks up the new frame task at once. A task added
  // to the kind being scanned waits for the next step, even with a delay of 0.
  timer->AddTimeTask(
      [&] {
        timer->AddFrameTask(Say("from a time task"), 1);
        timer->AddTimeTask(Say("time task from a time task"), 0);
      },
      0);
  timer->AddFrameTask([&] { timer->AddFrameTask(Say("from a frame task"), 0); }, 0);
  t.Step();
  EXPECT_EQ(said, Texts{"from a time task"});
  t.Step();
  EXPECT_EQ(said, (Texts{"from a time task", "time task from a time task", "from a frame task"}));
}

TEST_F(TimeInvokeTest, ACallbackExceptionIsAnInfoLineAndTheStepGoesOn) {
  // Off Android the level would turn into All, and the Waring round could not suppress the lines.
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  for (const LogLevel level : {LogLevel::All, LogLevel::Waring}) {
    MyDebuger::InitLogger(level);
    t.log->Clear();
    said.clear();
    timer->AddTimeTask([] { throw std::runtime_error("boom"); }, 0);
    timer->AddTimeTask(Say("time"), 0);
    timer->AddFrameTask([] { throw std::runtime_error("frame boom"); }, 1);
    timer->AddFrameTask(Say("frame"), 1);
    t.Step();
    EXPECT_EQ(said, (Texts{"time", "frame"}));
    EXPECT_EQ(t.log->Texts(), (level == LogLevel::All ? Texts{"[MyLog]boom", "[MyLog]frame boom"} : Texts{}));
    // A task that throws still counts as finished, so its id is released as well.
    EXPECT_EQ(timer->IdsInUse(), 0u);
  }
}

TEST_F(TimeInvokeTest, UnitsConvertToMillisecondsAndABadOneCountsAsMilliseconds) {
  struct Case {
    EPETimeUnit unit;
    float delay;
    int32_t frames;  // steps until due
  };
  // The delays lie above 15.625 ms and at most at 31.25 ms, so they are due on the second step and
  // a wrong conversion factor would show as another frame.
  const Case cases[] = {
      {EPETimeUnit::Millisecond, 31.25f, 2},    {EPETimeUnit::Second, 0.03125f, 2},
      {EPETimeUnit::Minute, 1.0f / 2048, 2},  // 29.296875 ms, exact in float
      {EPETimeUnit::Hour, 1.0f / 131072, 2},  // 27.4658203125 ms
      {static_cast<EPETimeUnit>(9), 31.25f, 2},
  };
  for (const Case& c : cases) {
    const int32_t start = engine::Time::frameCount();
    Frames calls;
    timer->AddTimeTask(Mark(&calls), c.delay, c.unit);
    t.Step(3);
    EXPECT_EQ(calls, Frames{start + c.frames}) << static_cast<int>(c.unit);
  }
  // The five cases give one line: the known units are silent.
  EXPECT_EQ(t.log->Texts(LogChannel::Info), Texts{"[MyLog]Add Task TimeUnit Type error"});
  Frames day;
  timer->AddTimeTask(Mark(&day), 1, EPETimeUnit::Day);
  // ReplaceTimeTask takes the count before the unit, the reverse of AddTimeTask. Ten steps make
  // 156.25 ms, so a day mistaken for one millisecond would have run by then.
  timer->ReplaceTimeTask(timer->AddTimeTask(Mark(&day), 1), Mark(&day), 1, 1, EPETimeUnit::Day);
  t.Step(10);
  EXPECT_TRUE(day.empty());
}

TEST_F(TimeInvokeTest, PasuseTimeHoldsTheScaleForFrameSixtiethsOfRealTimeThenSetsOne) {
  t.world.clock().SetTimeScale(0.5f);
  // 6 / 60 s is 100 ms of real time: step 6 ends at 93.75 ms and step 7 at 109.375 ms. The scale
  // then becomes 1 and does not return to the earlier 0.5.
  timer->PasuseTime(6, 0.1f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
  t.Step(6);  // 93.75 ms
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
  t.Step();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
