#pragma once
// Resumptions parked on the frame loop. Routines and tasks both wait here; the world drives the
// queues from its phases: Advance at the clock phase, RunFixedStep after each fixed step,
// RunFramePhase in the routine phase, RunEndOfFrame in the end-of-frame phase.
//
// A resumption never runs inside the call that parks it: a next-frame wait parked in frame k runs
// in frame k+1, a zero-second wait likewise. Exceptions escaping a resumption go to the engine's
// error log and the queue goes on.
//
// Wakes are next-frame resumptions that something finishing made due (an awaited task completing,
// a queue handing out a turn). They run like NextFrame; the difference is that while one is due
// the frame has work waiting, which WakesDue() tells the frame's idle waits.

#include <cstdint>
#include <unordered_map>
#include <functional>
#include <vector>

namespace engine {

class Scheduler {
 public:
  using Callback = std::function<void()>;
  using Condition = std::function<bool()>;

  // The running world's scheduler; null when no world runs.
  static Scheduler* Current();
  static void SetCurrent(Scheduler* scheduler);

  void NextFrame(Callback resume);
  void Wake(Callback resume);
  bool WakesDue() const { return wakesDue_ > 0; }

  // Parks a resumption until Signal(ticket), after which it runs as a wake. Tickets are unique in
  // the process, so one whose parking was freed with its scheduler is unknown to every other.
  using Ticket = uint64_t;
  Ticket Park(Callback resume);
  // False when the ticket is not parked here (already signalled, or from another scheduler).
  bool Signal(Ticket ticket);
  bool IsParked(Ticket ticket) const { return parked_.contains(ticket); }
  // Resumes in the first routine phase of a later frame with game (scaled) time >= now + seconds.
  void WaitGameSeconds(float seconds, Callback resume);
  // The same on unscaled real time.
  void WaitRealSeconds(float seconds, Callback resume);
  // Checked once per later frame; a caller that must pass at once when already true tests first.
  void WaitUntil(Condition condition, Callback resume);
  // The end-of-frame phase of the current frame (of the next one when parked during that phase).
  void EndOfFrame(Callback resume);
  // After the next fixed step.
  void AfterFixedStep(Callback resume);

  void Advance(int64_t frameCount, float gameTime, float realTime);
  void RunFixedStep();
  void RunFramePhase();
  void RunEndOfFrame();

  bool HasPending() const;
  int64_t FrameCount() const { return frame_; }
  float GameTime() const { return gameTime_; }
  float RealTime() const { return realTime_; }

 private:
  enum class Kind { NextFrame, Wake, GameTime, RealTime, Until };
  struct Waiter {
    Kind kind;
    int64_t parkedFrame;
    float due;
    Condition condition;
    Callback resume;
  };
  struct Parked {
    int64_t parkedFrame;
    Callback resume;
  };

  static void RunGuarded(const Callback& resume);

  int64_t frame_ = 0;
  float gameTime_ = 0;
  float realTime_ = 0;
  bool inEndOfFrame_ = false;
  std::vector<Waiter> frameWaiters_;
  std::vector<Parked> endOfFrame_;
  std::vector<Callback> afterFixed_;
  std::unordered_map<Ticket, Callback> parked_;
  int64_t wakesDue_ = 0;
};

}  // namespace engine
