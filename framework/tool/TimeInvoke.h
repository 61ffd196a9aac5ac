#pragma once
// The timer service: one scene component that calls back after a delay in real milliseconds (time
// tasks) or after a number of its own steps (frame tasks), once, n times or for ever (count 0 or
// less). Each repeat of a time task adds the delay times the engine's time scale at that moment, so
// at time scale 0 a repeating task runs on every step. Tasks run in the component's update, that
// is while its object is active and it is enabled.
//
// Per step: pending time tasks join the active ones; time tasks are scanned first to last, frame
// tasks (after the step counter moves on) last to first; then the ids of finished tasks are freed.
// Callbacks are guarded (an exception is an info line on the game log) and may add, replace, delete
// or clear tasks: a deleted task does not run later in that scan, a task that replaced or deleted
// itself is not counted down by the call that did it, and a clear ends the scan.
//
// Instance() is the component that woke last; it reads as null once that component is destroyed.
// Main thread only; ids are handed out under a process-wide lock.

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "framework/tool/EPETimeUnit.h"
#include "framework/tool/PEFrameTask.h"
#include "framework/tool/PETimeTask.h"
#include "framework/tool/TimerTaskList.h"
#include "support/lang/Delegate.h"

namespace BrimelFrame::Tool {

class TimeInvoke : public engine::Behaviour {
 public:
  using Callback = support::lang::Delegate<void()>;

  static const engine::Ref<TimeInvoke>& Instance() { return s_instance; }

  // Note the orders: unit before count here, count before unit in ReplaceTimeTask.
  int32_t AddTimeTask(Callback callBack, float delay, EPETimeUnit timeUnit = EPETimeUnit::Second, int32_t count = 1);
  // The task keeps its id; its next due point is counted from now. False when no task has the id.
  bool ReplaceTimeTask(int32_t tid, Callback callBack, float delay, int32_t count = 1,
                       EPETimeUnit timeUnit = EPETimeUnit::Millisecond);
  bool DeleteTimeTask(int32_t tid);

  // Delay 0 or 1 runs on the next step, n on the n-th.
  int32_t AddFrameTask(Callback callBack, int32_t delay, int32_t count = 1);
  bool ReplaceFrameTask(int32_t tid, Callback callBack, int32_t delay, int32_t count = 1);
  bool DeleteFrameTask(int32_t tid);

  // Drops every task; the id and step counters keep their values.
  void ClearAllTimeTask();

  // Sets the time scale to timscal, and back to 1 after frame / 60 seconds of real time.
  void PasuseTime(int32_t frame, float timescal = 0);

  // 1, 2, ... 2147483646, then 0, 1, ...; ids in use are skipped.
  int32_t GetTid();

 protected:
  void Awake() override;
  void Update() override;

  int32_t tid = 0;                   // the last id handed out
  std::unordered_set<int32_t> tids;  // ids in use (their order is never read)

 private:
  static double NowMilliseconds();
  static float ToMilliseconds(float delay, EPETimeUnit timeUnit);
  static void RunGuarded(const Callback& callBack);

  void RunTimeTasks();
  void RunFrameTasks();

  static inline engine::Ref<TimeInvoke> s_instance;
  static inline std::mutex s_lock;

  std::vector<int32_t> recTids;  // finished this step, freed at its end
  TimerTaskList<PETimeTask> tmpTimes;
  TimerTaskList<PETimeTask> taskTimes;
  int32_t frameCounter = 0;
  TimerTaskList<PEFrameTask> tmpFrames;  // nothing adds here; replace and delete still look
  TimerTaskList<PEFrameTask> taskFrames;
  uint64_t clears_ = 0;  // counts ClearAllTimeTask calls, so a scan sees one made by a callback
};

}  // namespace BrimelFrame::Tool
