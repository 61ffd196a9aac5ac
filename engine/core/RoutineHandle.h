#pragma once
// The handle StartRoutine gives back: stop a routine with it, or yield it from another routine to
// wait until that one ends. It does not keep the routine alive.

#include <memory>

namespace engine {

class RunningRoutine;

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine_(std::move(routine)), started_(true) {}

  // True when StartRoutine started a routine (whether or not it still runs).
  explicit operator bool() const { return started_; }
  // False once the routine finished, failed or was stopped.
  bool IsRunning() const;

  const std::weak_ptr<RunningRoutine>& routine() const { return routine_; }

  friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
    return a.started_ == b.started_ && !a.routine_.owner_before(b.routine_) && !b.routine_.owner_before(a.routine_);
  }

 private:
  std::weak_ptr<RunningRoutine> routine_;
  bool started_ = false;
};

}  // namespace engine
