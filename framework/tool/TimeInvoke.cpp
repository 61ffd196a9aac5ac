/*
 * Keeps timer tasks with an absolute due point and compares it with the clock or the step counter
 * on every update. Time and frame tasks take their ids from one shared set, so an id is unique
 * across both kinds. New time tasks wait in a pending list, while new frame tasks join the active
 * list directly. Callbacks may change the lists in mid-scan: the scans notice this through the
 * task's inList flag, its generation and clears_, and check all three before they touch a task
 * again.
 */
#include "framework/tool/TimeInvoke.h"

#include <exception>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/YieldInstructions.h"
#include "framework/MyDebuger.h"

namespace BrimelFrame::Tool {
namespace {

// The managed int addition: wraps instead of overflowing.
int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

engine::Routine PauseThenRestore(int32_t frame, float timescal) {
  engine::Time::SetTimeScale(timescal);
  // The wait runs on real time because a scaled one would not advance at time scale 0; frame 30
  // gives half a second.
  co_yield engine::WaitForSecondsRealtime(static_cast<float>(frame) / 60.0f);
  engine::Time::SetTimeScale(1);
}

// Also reports which list holds the task, since removal must go through that list. The owner means
// something only when the result is not null.
template <class Task>
Task* FindIn(TimerTaskList<Task>& active, TimerTaskList<Task>& pending, int32_t tid, TimerTaskList<Task>** owner) {
  if (Task* task = active.Find(tid)) {
    *owner = &active;
    return task;
  }
  *owner = &pending;
  return pending.Find(tid);
}

}  // namespace

double TimeInvoke::NowMilliseconds() { return static_cast<double>(engine::Time::realtimeSinceStartup()) * 1000.0; }

float TimeInvoke::ToMilliseconds(float delay, EPETimeUnit timeUnit) {
  switch (timeUnit) {
    case EPETimeUnit::Millisecond:
      return delay;
    case EPETimeUnit::Second:
      return delay * 1000.0f;
    case EPETimeUnit::Minute:
      return delay * 60000.0f;
    case EPETimeUnit::Hour:
      return delay * 3600000.0f;
    case EPETimeUnit::Day:
      return delay * 86400000.0f;
  }
  // An unknown unit is logged and the delay is then taken as milliseconds.
  MyDebuger::Log("Add Task TimeUnit Type error");
  return delay;
}

void TimeInvoke::RunGuarded(const Callback& callBack) {
  // A copy: the callback may replace its own task, which overwrites the stored one.
  const Callback call = callBack;
  // An empty callback is skipped here, but the scan still counts it as a run.
  if (!call) return;
  try {
    call();
  } catch (const std::exception& e) {
    MyDebuger::Log(e.what());
  } catch (...) {
    MyDebuger::Log("unknown exception in a timer task");
  }
}

void TimeInvoke::Awake() { s_instance = engine::Ref<TimeInvoke>(this); }

// Chooses an id without reserving it; the add methods put it into tids. The sum is made in 64 bits
// so that it cannot overflow before the wrap to 0.
int32_t TimeInvoke::GetTid() {
  std::lock_guard lock(s_lock);
  do {
    const int64_t next = static_cast<int64_t>(tid) + 1;
    tid = next >= std::numeric_limits<int32_t>::max() ? 0 : static_cast<int32_t>(next);
  } while (tids.contains(tid));
  return tid;
}

int32_t TimeInvoke::AddTimeTask(Callback callBack, float delay, EPETimeUnit timeUnit, int32_t count) {
  const float delayMs = ToMilliseconds(delay, timeUnit);
  const int32_t id = GetTid();
  tmpTimes.Append(std::make_unique<PETimeTask>(id, NowMilliseconds() + delayMs, std::move(callBack), delayMs, count));
  tids.insert(id);
  return id;
}

bool TimeInvoke::ReplaceTimeTask(int32_t tid, Callback callBack, float delay, int32_t count, EPETimeUnit timeUnit) {
  const float delayMs = ToMilliseconds(delay, timeUnit);
  TimerTaskList<PETimeTask>* owner = nullptr;
  PETimeTask* task = FindIn(taskTimes, tmpTimes, tid, &owner);
  if (!task) return false;
  // In place: a scan that holds the task sees the new due point, and its own call is not counted.
  task->destTime = NowMilliseconds() + delayMs;
  task->callBack = std::move(callBack);
  task->delay = delayMs;
  task->count = count;
  // Tells a scan whose callback replaced this task to leave the new count and due point alone.
  ++task->generation;
  return true;
}

bool TimeInvoke::DeleteTimeTask(int32_t tid) {
  TimerTaskList<PETimeTask>* owner = nullptr;
  PETimeTask* task = FindIn(taskTimes, tmpTimes, tid, &owner);
  if (!task) return false;
  // During a scan this only marks the task, so the scan's reference to it stays valid.
  owner->Remove(*task);
  tids.erase(tid);
  return true;
}

int32_t TimeInvoke::AddFrameTask(Callback callBack, int32_t delay, int32_t count) {
  const int32_t id = GetTid();
  // With the counter at 10 and a delay of 3 the task is due at 13, the third step from now,
  // because the counter moves before the scan.
  taskFrames.Append(std::make_unique<PEFrameTask>(id, WrapAdd(frameCounter, delay), std::move(callBack), delay, count));
  tids.insert(id);
  return id;
}

bool TimeInvoke::ReplaceFrameTask(int32_t tid, Callback callBack, int32_t delay, int32_t count) {
  TimerTaskList<PEFrameTask>* owner = nullptr;
  PEFrameTask* task = FindIn(taskFrames, tmpFrames, tid, &owner);
  if (!task) return false;
  task->destFrame = WrapAdd(frameCounter, delay);
  task->callBack = std::move(callBack);
  task->delay = delay;
  task->count = count;
  ++task->generation;
  return true;
}

bool TimeInvoke::DeleteFrameTask(int32_t tid) {
  TimerTaskList<PEFrameTask>* owner = nullptr;
  PEFrameTask* task = FindIn(taskFrames, tmpFrames, tid, &owner);
  if (!task) return false;
  owner->Remove(*task);
  tids.erase(tid);
  return true;
}

void TimeInvoke::ClearAllTimeTask() {
  tids.clear();
  // Otherwise the end of the current update could free an id that a task added after the clear has
  // taken.
  recTids.clear();
  tmpTimes.Clear();
  taskTimes.Clear();
  tmpFrames.Clear();
  taskFrames.Clear();
  ++clears_;
}

void TimeInvoke::PasuseTime(int32_t frame, float timescal) { StartRoutine(PauseThenRestore(frame, timescal)); }

void TimeInvoke::Update() {
  RunTimeTasks();
  RunFrameTasks();
  // Finished ids stay reserved until both scans are over, so a callback cannot be given one that
  // is about to be erased here.
  for (int32_t finished : recTids) tids.erase(finished);
  recTids.clear();
}

void TimeInvoke::RunTimeTasks() {
  taskTimes.AppendAll(tmpTimes);
  TimerTaskList<PETimeTask>::Scan scan(taskTimes);
  const uint64_t clears = clears_;
  // Time tasks added by callbacks wait in tmpTimes, so the list only shrinks during the scan.
  for (size_t i = 0; i < taskTimes.size(); ++i) {
    PETimeTask& task = taskTimes[i];
    // The clock is read again for each task, so time spent in earlier callbacks can make a later
    // task due in the same scan.
    if (!task.inList || NowMilliseconds() < task.destTime) continue;
    const uint32_t generation = task.generation;
    RunGuarded(task.callBack);
    // The task is still alive here, but the index no longer matches the list.
    if (clears_ != clears) return;
    if (!task.inList || task.generation != generation) continue;
    if (task.count == 1) {
      taskTimes.Remove(task);
      recTids.push_back(task.tid);
    } else {
      if (task.count > 1) --task.count;
      // Counts from the old due point, not from now, so lateness does not add up: due at 1000 with
      // delay 100 and run at 1016, it is next due at 1100. After a long stall it runs once per
      // update until it has caught up.
      task.destTime += task.delay * static_cast<double>(engine::Time::timeScale());
    }
  }
}

void TimeInvoke::RunFrameTasks() {
  taskFrames.AppendAll(tmpFrames);
  frameCounter = WrapAdd(frameCounter, 1);
  TimerTaskList<PEFrameTask>::Scan scan(taskFrames);
  const uint64_t clears = clears_;
  // Frame tasks added by callbacks go to the end, below which this scan does not look.
  for (size_t i = taskFrames.size(); i-- > 0;) {
    PEFrameTask& task = taskFrames[i];
    if (!task.inList || frameCounter < task.destFrame) continue;
    const uint32_t generation = task.generation;
    RunGuarded(task.callBack);
    if (clears_ != clears) return;
    if (!task.inList || task.generation != generation) continue;
    if (task.count == 1) {
      taskFrames.Remove(task);
      recTids.push_back(task.tid);
    } else {
      if (task.count > 1) --task.count;
      // A repeating task with delay 0 keeps its due step and so runs on every step.
      task.destFrame = WrapAdd(task.destFrame, task.delay);
    }
  }
}

}  // namespace BrimelFrame::Tool
