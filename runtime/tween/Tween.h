#pragma once
// Base of every tween: its timeline (delay, duration, loops), play state, callbacks and the target
// it animates. Tweeners write values; a sequence drives nested tweens on a timeline of its own.
//
// Timeline. After the delay, a tween runs `loops` loops of `duration` seconds each (-1: for ever).
// It starts up when it first updates after its delay: a tweener then reads its start value, turns a
// relative end into an absolute one and, when speed-based, its speed into a duration. The end value
// is fixed when the tween is made. A nested tween starts up when its sequence reaches it.
//
// Callbacks, in this order within one update: start (once, at the first update after the delay),
// update, step complete (a loop ended), complete (the last loop ended), kill. A completed tween is
// killed at once unless auto-kill is off. A callback may control any tween; the update that called
// it then stops where it is. A killed tween stays readable (IsActive() false) and ignores control.
//
// Target. A tween may name the object it animates (an id for kill-by-target) and a liveness test.
// A tween whose test fails at its next step is killed without touching the target and without
// callbacks; a nested tween whose target is gone kills its whole sequence that way.
//
// A tween nested in a sequence is driven by it: its own play controls are ignored, its settings
// count as they were when it was added, infinite loops count as one and speed is ignored.

#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/tween/Ease.h"
#include "runtime/tween/LoopType.h"
#include "runtime/tween/TweenCallback.h"

namespace runtime::tween {

class Sequence;
class TweenManager;

class alignas(64) Tween {
 public:
  using LivenessTest = std::function<bool()>;

  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Settings. They matter until the tween starts up (loops and ease also afterwards).
  Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
  Tween& SetDelay(float seconds);
  // loops: -1 for ever, 0 counts as 1.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Runs on unscaled (real) time, so it goes on at a time scale of 0.
  Tween& SetUnscaledTime(bool unscaled = true);
  Tween& SetAutoKill(bool autoKill);
  // The end value is added to the start value captured at start-up.
  Tween& SetRelative(bool relative = true);
  // The duration given at creation is a speed in units (degrees for rotations) per second.
  Tween& SetSpeedBased(bool speedBased = true);
  Tween& SetTarget(const void* id, LivenessTest isAlive = {});

  Tween& OnStart(TweenCallback callback);
  Tween& OnUpdate(TweenCallback callback);
  Tween& OnStepComplete(TweenCallback callback);
  Tween& OnComplete(TweenCallback callback);
  Tween& OnKill(TweenCallback callback);

  // Control. Ignored once killed and while nested in a sequence.
  void Play();
  void Pause();
  void TogglePause();
  // Back to the start values (when started) and paused; start fires again at the next play.
  void Rewind(bool includeDelay = true);
  void Restart(bool includeDelay = true);
  // Jumps to the end of the last loop and fires complete (no other callback); nothing for a tween
  // that loops for ever.
  void Complete();
  // Jumps to a time of the loop timeline (delay excluded) without callbacks, except that landing
  // on the end completes the tween (complete fires). Pauses it unless andPlay.
  void Goto(float position, bool andPlay = false);
  // With complete: Complete() first (complete fires once; an endless tween just stops). Then the
  // kill callback.
  void Kill(bool complete = false);

  bool IsActive() const { return active_; }
  bool IsPlaying() const { return active_ && playing_ && !complete_; }
  bool IsComplete() const { return complete_; }
  bool IsNested() const { return nested_; }
  bool HasStarted() const { return started_; }
  // One loop; a speed-based tween knows it once started.
  float Duration() const { return duration_; }
  // Every loop, delay excluded; infinity for endless loops.
  float FullDuration() const;
  float Delay() const { return delay_; }
  int Loops() const { return loops_; }
  LoopType GetLoopType() const { return loopType_; }
  int64_t CompletedLoops() const;
  // Time into the current loop.
  float Position() const;
  Ease GetEase() const { return ease_; }
  bool IsUnscaledTime() const { return unscaled_; }
  const void* TargetId() const { return hooks_ ? hooks_->targetId : nullptr; }
  bool IsTargetAlive() const { return !hooks_ || !hooks_->isAlive || hooks_->isAlive(); }

 protected:
  // A place on the timeline: which loop, and how far into it.
  struct Point {
    int64_t loop = 0;
    float position = 0;
  };
  enum class Move {
    Update,  // regular progress: callbacks fire
    Jump,    // control jumps: no callbacks on the way
  };
  enum class Outcome { Done, Interrupted, TargetGone };
  // The top-level tween an update or jump started from, and its control generation then: a
  // callback that kills or re-positions it interrupts the rest of the pass.
  struct Drive {
    const Tween* root = nullptr;
    uint32_t generation = 0;
    bool Interrupted() const { return !root->active_ || root->generation_ != generation; }
  };

  Tween() = default;

  // Captures start values. Runs once, before the first render.
  virtual void Startup() = 0;
  // Shows the timeline at `to`, coming from `from` (tweeners only look at `to`).
  virtual Outcome Render(Point from, Point to, Move move, const Drive& drive) = 0;
  // The frame-by-frame case of Render: same loop, moving on, no callbacks of its own. Only
  // called when runsSimply_ is set.
  virtual void RenderRunning() {}
  // A sequence kills its nested tweens here; silently means without their kill callbacks.
  virtual void KillNested(bool silently);
  // Re-arms the start callbacks of nested tweens on an explicit rewind.
  virtual void RearmNested() {}

  // What the manager's float lane needs of a float tweener (only asked when floatLane_ is set).
  struct LaneValues {
    float start = 0;
    float end = 0;
    const std::function<void(float)>* setter = nullptr;
  };
  virtual LaneValues FloatLane() const { return {}; }
  // Before any change to what the lane copied, or to the position it keeps: the tween steps on
  // its own again from here.
  void LeaveLane();

  // Where the value stands in a loop, as a ratio from 0 to 1, with yoyo loops running back.
  // Loop and position come apart: a running tween reads the position it has just stored.
  float LoopRatio(int64_t loop, float position) const {
    const bool backward = IsBackwardLoop(loop);
    if (duration_ <= 0) {
      // No time to pass through: the rewound tween shows its start, any other point its loop's end.
      const bool atStart = loop == 0 && !complete_;
      return atStart != backward ? 0.0f : 1.0f;
    }
    return (backward ? duration_ - position : position) / duration_;
  }
  bool IsBackwardLoop(int64_t loop) const { return loopType_ == LoopType::Yoyo && (loop & 1) != 0; }

  // Driven by a sequence: `time` is from the tween's place in it, its delay included; `reached`
  // tells whether the playhead stands at or past the tween's own start (its delay over), which a
  // tween without duration needs, since all of it lies at that one time.
  Outcome RenderNested(float time, bool reached, Move move, const Drive& drive);
  void KillSilently();

 private:
  friend class Sequence;
  friend class TweenManager;

  // One frame of a top-level tween. Most frames only move a running tween on within its loop;
  // that case is kept short, the rest goes through the whole timeline logic.
  Outcome Advance(float delta) {
    if (runsSimply_ && started_ && delayDone_ && playedOnce_) {
      const float position = point_.position + delta;
      if (position < duration_) {
        if (hooks_ && !IsTargetAlive()) return Outcome::TargetGone;
        point_.position = position;
        RenderRunning();
        Fire(&Hooks::onUpdate);
        return Outcome::Done;
      }
    }
    return AdvanceFully(delta);
  }
  Outcome AdvanceFully(float delta);
  Outcome MoveTo(Point to, bool complete, Move move, const Drive& drive);
  Outcome JumpTo(Point to, bool complete, const Drive& drive);
  // A started float tweener inside a loop it can run to the end of by itself, with nothing to call
  // but its setter: the manager then steps it in its lane (see TweenManager). Endless restart
  // loops with nothing to call at a loop's end also go on into their next loop there.
  bool CanRunInLane() const {
    return floatLane_ && active_ && playing_ && !complete_ && !nested_ && started_ && delayDone_ && playedOnce_ &&
           duration_ > 0 && !snapping_ && (loopType_ == LoopType::Restart || point_.loop == 0) &&
           (!hooks_ || (!hooks_->isAlive && !hooks_->onUpdate));
  }
  bool WrapsInLane() const {
    return loopType_ == LoopType::Restart && loops_ < 0 && (!hooks_ || !hooks_->onStepComplete);
  }
  Point Advanced(float delta, bool& complete) const;
  // Where a loop without an end lands, `delta` on from `from` and past the end of that loop.
  static Point Wrapped(Point from, float delta, float duration);
  Point PointAt(float fullPosition, bool& complete) const;
  Point EndPoint() const;
  void EnsureStarted();
  void FinishDelay();
  // A killed tween leaves its manager's list after the current pass.
  void MarkLeaving();
  Drive NewDrive();

  struct Hooks {
    const void* targetId = nullptr;
    LivenessTest isAlive;
    TweenCallback onStart;
    TweenCallback onUpdate;
    TweenCallback onStepComplete;
    TweenCallback onComplete;
    TweenCallback onKill;
  };
  Hooks& MakeHooks();
  void Fire(TweenCallback Hooks::*callback) const {
    if (hooks_ && (*hooks_).*callback) ((*hooks_).*callback)();
  }

  // Layout: what a running tween reads each frame fills the first cache line (flags as bits, so
  // that it fits); callbacks, the target and its liveness test live in a block of their own, made
  // when first set. A tweener's setter and values follow in the next line (tweens are cache-line
  // aligned); a float tweener in the manager's lane touches only its setter.
 protected:
  Point point_;
  float duration_ = 0;
  Ease ease_ = kDefaultEase;
  LoopType loopType_ = LoopType::Restart;
  bool started_ : 1 = false;
  // Set by tweens whose Render only writes the value at `to` (RenderRunning does the same).
  bool runsSimply_ : 1 = false;
  // Set by float tweeners, which the manager can step in its lane.
  bool floatLane_ : 1 = false;
  bool snapping_ : 1 = false;
  bool relative_ : 1 = false;
  bool speedBased_ : 1 = false;

 private:
  bool active_ : 1 = true;
  bool playing_ : 1 = true;
  bool complete_ : 1 = false;
  bool nested_ : 1 = false;
  bool autoKill_ : 1 = true;
  bool unscaled_ : 1 = false;
  bool playedOnce_ : 1 = false;
  bool delayDone_ : 1 = false;
  // The manager's lane keeps the position meanwhile.
  bool laned_ : 1 = false;
  // Something that decides on the lane may have changed: start-up, a loop's end, a control.
  bool recheckLane_ : 1 = true;
  std::unique_ptr<Hooks> hooks_;

 protected:
  float overshoot_ = kDefaultOvershoot;
  int loops_ = 1;
  float delay_ = 0;

 private:
  float elapsedDelay_ = 0;
  uint32_t generation_ = 0;
  // The manager whose list holds the tween, and its place there.
  uint32_t slot_ = 0;
  TweenManager* manager_ = nullptr;
};

}  // namespace runtime::tween
