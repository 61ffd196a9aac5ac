/*
 * Runs a started routine as a stack of nested routines. Step drives the top one until it yields
 * something to wait for or the stack runs empty; Park then leaves a weak callback with the
 * scheduler, or a place in another routine's waiters_, and Resume leads back into Step. End marks
 * the routine finished, has the owner forget it and resumes its waiters. While running_ is set,
 * code inside a frame is executing, so the frames may be destroyed only after it clears.
 */
#include "engine/scene/RunningRoutine.h"

#include <exception>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/LifeCycle.h"
#include "support/lang/ExceptionText.h"
#include "support/lang/Exceptions.h"

namespace engine {
namespace {

template <class... Visitors>
struct Overloaded : Visitors... {
  using Visitors::operator()...;
};
// Spelt out for compilers without aggregate deduction (clang 14 builds the fuzz targets).
template <class... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

// Without a frame loop this throws out of Park, and Step turns the throw into a logged failure of
// the routine.
Scheduler& RunningScheduler() {
  Scheduler* scheduler = Scheduler::Current();
  if (!scheduler) throw support::lang::InvalidOperationError("no frame loop is running");
  return *scheduler;
}

}  // namespace

RunningRoutine::RunningRoutine(Behaviour& owner, Routine body) : owner_(&owner) { stack_.push_back(std::move(body)); }

bool RoutineHandle::IsRunning() const {
  auto routine = routine_.lock();
  return routine && !routine->finished();
}

void RunningRoutine::Step() {
  if (finished_ || stack_.empty()) return;
  // End makes the owner forget this routine, which may drop the last strong reference; this one
  // keeps the members valid until Step returns.
  auto self = shared_from_this();
  running_ = true;
  for (;;) {
    bool yielded = false;
    try {
      yielded = stack_.back().MoveNext();
    } catch (...) {
      // Cleared before Fail, so that End releases the frames at once instead of leaving them to a
      // step that is over.
      running_ = false;
      Fail(std::current_exception());
      return;
    }
    if (finished_) break;  // stopped from inside its own step
    if (!yielded) {
      stack_.pop_back();
      if (stack_.empty()) {
        running_ = false;
        End();
        return;
      }
      continue;  // the outer routine goes on at once
    }
    // Taken out into a local because pushing a nested routine may reallocate stack_ and move the
    // routine that yielded it.
    YieldInstruction instruction = stack_.back().TakeCurrent();
    if (auto* nested = std::get_if<Routine>(&instruction)) {
      // Its first step runs now; an empty routine passes.
      if (*nested) stack_.push_back(std::move(*nested));
      continue;
    }
    bool parked = false;
    try {
      parked = Park(instruction);
    } catch (...) {
      running_ = false;
      Fail(std::current_exception());
      return;
    }
    // A condition tested inside Park can itself stop this routine, so finished_ is checked even
    // when nothing was parked.
    if (parked || finished_) break;
  }
  running_ = false;
  if (finished_) ReleaseFrames();
}

// When several routines are stopped together, ending one resumes its waiters; stopping_ keeps a
// waiter that is next in line from running another step.
void RunningRoutine::Resume() {
  if (finished_ || stopping_) return;
  LifeCycle::Guard guard(LifeCycle::Current());
  Step();
}

bool RunningRoutine::Park(YieldInstruction& instruction) {
  std::weak_ptr<RunningRoutine> weak = weak_from_this();
  auto resume = [weak] {
    if (auto routine = weak.lock()) routine->Resume();
  };
  // Conditions are tested while the routine's own step is not running; one that raises ends it.
  auto guarded = [weak](std::function<bool()> condition, bool passWhen) {
    return [weak, condition = std::move(condition), passWhen] {
      auto routine = weak.lock();
      // A routine that is gone or finished counts as passed, so the wait ends and its resume
      // callback finds nothing to do.
      if (!routine || routine->finished_) return true;
      try {
        // WaitUntil passes true and WaitWhile passes false: a WaitWhile condition returning false
        // gives false == false, which ends the wait.
        return condition() == passWhen;
      } catch (...) {
        routine->Fail(std::current_exception());
        return true;
      }
    };
  };
  return std::visit(
      Overloaded{
          [&](WaitForNextFrame&) {
            RunningScheduler().NextFrame(resume);
            return true;
          },
          [&](WaitForSeconds& wait) {
            // Zero or negative seconds still cost one frame, so a loop yielding them cannot spin
            // inside a single Step.
            if (wait.seconds <= 0) {
              RunningScheduler().NextFrame(resume);
            } else {
              RunningScheduler().WaitGameSeconds(wait.seconds, resume);
            }
            return true;
          },
          [&](WaitForSecondsRealtime& wait) {
            if (wait.seconds <= 0) {
              RunningScheduler().NextFrame(resume);
            } else {
              RunningScheduler().WaitRealSeconds(wait.seconds, resume);
            }
            return true;
          },
          [&](WaitUntil& wait) {
            // Tested once right away: a condition that already holds, or a missing one, lets the
            // routine go on in the same step.
            if (!wait.condition || wait.condition()) return false;
            RunningScheduler().WaitUntil(guarded(std::move(wait.condition), true), resume);
            return true;
          },
          [&](WaitWhile& wait) {
            if (!wait.condition || !wait.condition()) return false;
            RunningScheduler().WaitUntil(guarded(std::move(wait.condition), false), resume);
            return true;
          },
          [&](WaitForEndOfFrame&) {
            RunningScheduler().EndOfFrame(resume);
            return true;
          },
          [&](WaitForFixedUpdate&) {
            RunningScheduler().AfterFixedStep(resume);
            return true;
          },
          [&](Routine&) { return false; },  // handled by Step
          [&](RoutineHandle& handle) {
            auto target = handle.routine().lock();
            // Waiting for itself would never end, so a routine's own handle passes at once, like
            // one to a finished routine.
            if (!target || target->finished_ || target.get() == this) return false;
            target->waiters_.push_back(weak);
            return true;
          },
      },
      instruction);
}

void RunningRoutine::Fail(std::exception_ptr error) {
  Log::Error(support::lang::ExceptionText(error, "unknown exception in a routine"), owner_);
  End();
}

void RunningRoutine::Stop() {
  if (finished_) return;
  auto self = shared_from_this();
  End();
}

void RunningRoutine::End() {
  auto self = shared_from_this();
  finished_ = true;
  // When stopped from within its own step the frames must outlive this call; Step releases them on
  // its way out.
  if (!running_) ReleaseFrames();
  owner_->Forget(this);
  // Routines waiting for this one go on at once.
  auto waiters = std::move(waiters_);
  // The list is emptied before anyone resumes, and finished_ is already set, so a waiter that
  // yields this handle again passes straight through.
  waiters_.clear();
  for (auto& waiter : waiters) {
    if (auto routine = waiter.lock()) routine->Resume();
  }
}

void RunningRoutine::ReleaseFrames() {
  // Frames are destroyed from a local, so destructors that reach back to this routine find stack_
  // already empty.
  auto frames = std::move(stack_);
  stack_.clear();
}

}  // namespace engine
