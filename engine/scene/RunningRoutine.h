#pragma once
// One started routine of a behaviour: a stack of routines (nested ones on top) and where it waits.
// The behaviour owns it; the frame loop holds it only weakly, so a stopped routine's pending
// resumptions do nothing.

#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Behaviour;

class RunningRoutine : public std::enable_shared_from_this<RunningRoutine> {
 public:
  RunningRoutine(Behaviour& owner, Routine body);
  RunningRoutine(const RunningRoutine&) = delete;
  RunningRoutine& operator=(const RunningRoutine&) = delete;

  // Resumes the innermost routine and parks on what it yields next.
  void Step();
  // Ends it; the routine frames go now, or when the step that is running returns.
  void Stop();
  // Keeps it from resuming until Stop ends it (stopping several at once).
  void MarkStopping() { stopping_ = true; }
  bool finished() const { return finished_; }
  const Behaviour* owner() const { return owner_; }

 private:
  // Parks on the instruction; false when it passes at once and the routine goes on.
  bool Park(YieldInstruction& instruction);
  void Fail(std::exception_ptr error);
  void End();
  void ReleaseFrames();
  void Resume();

  Behaviour* owner_;
  std::vector<Routine> stack_;
  std::vector<std::weak_ptr<RunningRoutine>> waiters_;  // routines waiting for this one to end
  bool running_ = false;
  bool finished_ = false;
  bool stopping_ = false;
};

}  // namespace engine
