/*
 * Parks callbacks in queues and resumes them when their frame, time, condition or signal comes.
 * Advance must set the new frame and times first, because the Run methods compare waiters with
 * them. Each Run method moves its queue out before calling anything, so a callback can park again
 * without disturbing the loop. Parked tickets stand apart until Signal turns them into wakes in
 * the frame queue.
 */
#include "engine/core/Scheduler.h"

#include <atomic>
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {
Scheduler* current = nullptr;
// Tickets start at 1, so 0 is never handed out.
std::atomic<Scheduler::Ticket> lastTicket{0};
}  // namespace

Scheduler* Scheduler::Current() { return current; }
void Scheduler::SetCurrent(Scheduler* scheduler) { current = scheduler; }

void Scheduler::NextFrame(Callback resume) {
  frameWaiters_.push_back({Kind::NextFrame, frame_, 0, {}, std::move(resume)});
}

void Scheduler::Wake(Callback resume) {
  frameWaiters_.push_back({Kind::Wake, frame_, 0, {}, std::move(resume)});
  // Raised here and lowered in RunFramePhase when the wake is taken, so the count matches the
  // wakes still queued.
  ++wakesDue_;
}

Scheduler::Ticket Scheduler::Park(Callback resume) {
  const Ticket ticket = lastTicket.fetch_add(1) + 1;
  parked_.emplace(ticket, std::move(resume));
  return ticket;
}

bool Scheduler::Signal(Ticket ticket) {
  auto found = parked_.find(ticket);
  if (found == parked_.end()) return false;
  // The entry is gone before the wake is queued, so a second Signal with the same ticket returns
  // false and cannot resume twice.
  Callback resume = std::move(found->second);
  parked_.erase(found);
  Wake(std::move(resume));
  return true;
}

void Scheduler::WaitGameSeconds(float seconds, Callback resume) {
  // The due time is fixed at parking: 0.5 seconds asked at game time 2.0 gives 2.5, and the first
  // later frame at or past that resumes it.
  frameWaiters_.push_back({Kind::GameTime, frame_, gameTime_ + seconds, {}, std::move(resume)});
}

void Scheduler::WaitRealSeconds(float seconds, Callback resume) {
  frameWaiters_.push_back({Kind::RealTime, frame_, realTime_ + seconds, {}, std::move(resume)});
}

void Scheduler::WaitUntil(Condition condition, Callback resume) {
  frameWaiters_.push_back({Kind::Until, frame_, 0, std::move(condition), std::move(resume)});
}

void Scheduler::EndOfFrame(Callback resume) {
  // Parked during the end-of-frame phase of frame 7, a callback is marked 8 and held over; parked
  // earlier in frame 7, it is marked 7 and runs in that frame's phase.
  endOfFrame_.push_back({inEndOfFrame_ ? frame_ + 1 : frame_, std::move(resume)});
}

void Scheduler::AfterFixedStep(Callback resume) { afterFixed_.push_back(std::move(resume)); }

void Scheduler::Advance(int64_t frameCount, float gameTime, float realTime) {
  frame_ = frameCount;
  gameTime_ = gameTime;
  realTime_ = realTime;
}

void Scheduler::RunGuarded(const Callback& resume) {
  try {
    resume();
  } catch (const std::exception& e) {
    Log::Error(e.what());
  } catch (...) {
    Log::Error("unknown exception in a frame-loop resumption");
  }
}

void Scheduler::RunFixedStep() {
  // A callback that parks again goes into the emptied member queue, so it waits for the next fixed
  // step instead of extending this loop.
  auto due = std::move(afterFixed_);
  afterFixed_.clear();
  for (auto& resume : due) RunGuarded(resume);
}

void Scheduler::RunFramePhase() {
  // Waiters parked while this phase runs land in frameWaiters_ and wait for a later frame.
  auto waiting = std::move(frameWaiters_);
  frameWaiters_.clear();
  std::vector<Waiter> kept;
  for (auto& w : waiting) {
    bool ready = false;
    // A waiter parked in frame 7 is first looked at in frame 8, even if its time has already come
    // or its condition holds.
    if (w.parkedFrame < frame_) {
      switch (w.kind) {
        case Kind::NextFrame: ready = true; break;
        case Kind::Wake:
          ready = true;
          --wakesDue_;
          break;
        case Kind::GameTime: ready = gameTime_ >= w.due; break;
        case Kind::RealTime: ready = realTime_ >= w.due; break;
        case Kind::Until:
          try {
            ready = w.condition();
          } catch (const std::exception& e) {
            Log::Error(e.what());
            continue;  // a broken condition drops its waiter
          }
          break;
      }
    }
    if (ready) {
      RunGuarded(w.resume);
    } else {
      kept.push_back(std::move(w));
    }
  }
  // Waiters held over go ahead of those parked during this run, so the queue stays in parking
  // order.
  kept.insert(kept.end(), std::make_move_iterator(frameWaiters_.begin()),
              std::make_move_iterator(frameWaiters_.end()));
  frameWaiters_ = std::move(kept);
}

void Scheduler::RunEndOfFrame() {
  inEndOfFrame_ = true;
  auto parked = std::move(endOfFrame_);
  endOfFrame_.clear();
  std::vector<Parked> kept;
  for (auto& p : parked) {
    if (p.parkedFrame <= frame_) {
      RunGuarded(p.resume);
    } else {
      kept.push_back(std::move(p));
    }
  }
  kept.insert(kept.end(), std::make_move_iterator(endOfFrame_.begin()),
              std::make_move_iterator(endOfFrame_.end()));
  endOfFrame_ = std::move(kept);
  inEndOfFrame_ = false;
}

bool Scheduler::HasPending() const {
  return !frameWaiters_.empty() || !endOfFrame_.empty() || !afterFixed_.empty() || !parked_.empty();
}

}  // namespace engine
