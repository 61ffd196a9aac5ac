/*
 * Moves a tween along its timeline and decides which callbacks fire on the way. A regular frame
 * works out its new point with Advanced, while jumps such as Goto and Complete take theirs from
 * PointAt or EndPoint; both go through MoveTo, which stores the point, renders it and fires
 * callbacks for Move::Update only. A callback may kill or move the very tween being stepped, so a
 * pass carries a Drive and stops once the generation in it is out of date.
 */
#include "runtime/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/tween/TweenManager.h"

namespace runtime::tween {

namespace {

// Bounds the loop counter against absurd steps (a tiny duration, a huge jump).
constexpr double kMaxLoopsPerStep = 1e9;
constexpr double kMaxLoopIndex = 1e15;

float NonNegative(float value) { return value > 0 ? value : 0; }  // NaN gives 0

}  // namespace

Tween& Tween::SetEase(Ease ease, float overshoot) {
  // The lane steps with its own copy of ease and overshoot, so the tween has to leave it before
  // they change.
  LeaveLane();
  ease_ = ease;
  overshoot_ = overshoot;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (!nested_ && !started_) delay_ = NonNegative(seconds);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (nested_) return *this;
  LeaveLane();
  // Negative counts become -1 and 0 becomes 1, so loops_ is either -1 or at least 1; the timeline
  // code tests only its sign to tell endless from finite.
  loops_ = loops < 0 ? -1 : std::max(loops, 1);
  loopType_ = type;
  return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
  if (nested_) return *this;
  LeaveLane();
  unscaled_ = unscaled;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  autoKill_ = autoKill;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (!started_) relative_ = relative;
  return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
  if (!nested_ && !started_) speedBased_ = speedBased;
  return *this;
}

Tween& Tween::SetTarget(const void* id, LivenessTest isAlive) {
  if (id == nullptr && !isAlive && !hooks_) return *this;
  LeaveLane();
  Hooks& hooks = MakeHooks();
  hooks.targetId = id;
  hooks.isAlive = std::move(isAlive);
  return *this;
}

Tween& Tween::OnStart(TweenCallback callback) {
  MakeHooks().onStart = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(TweenCallback callback) {
  LeaveLane();
  MakeHooks().onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnStepComplete(TweenCallback callback) {
  // Whether the lane may pass a loop's end was settled when the tween entered it, without this
  // callback; leaving makes the manager decide again.
  LeaveLane();
  MakeHooks().onStepComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(TweenCallback callback) {
  // The tween can stay in the lane: a finite one leaves it before its last loop ends, and the
  // general path then finds this callback.
  MakeHooks().onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(TweenCallback callback) {
  MakeHooks().onKill = std::move(callback);
  return *this;
}

float Tween::FullDuration() const {
  return loops_ < 0 ? std::numeric_limits<float>::infinity() : duration_ * static_cast<float>(loops_);
}

int64_t Tween::CompletedLoops() const { return complete_ ? loops_ : point_.loop; }

float Tween::Position() const { return laned_ ? manager_->LanePosition(*this) : point_.position; }

void Tween::Play() {
  if (!active_ || nested_) return;
  playing_ = true;
  recheckLane_ = true;
}

void Tween::Pause() {
  if (!active_ || nested_) return;
  // The lane does not look at playing_, so a tween left in it would run on.
  LeaveLane();
  playing_ = false;
}

void Tween::TogglePause() {
  if (!active_ || nested_) return;
  LeaveLane();
  playing_ = !playing_;
}

void Tween::Rewind(bool includeDelay) {
  if (!active_ || nested_) return;
  LeaveLane();
  // Takes a new generation before anything moves: when one of the tween's own callbacks calls
  // this, the pass that fired it must stop instead of going on from the old point.
  Drive drive = NewDrive();
  if (includeDelay) {
    delayDone_ = false;
    elapsedDelay_ = 0;
  } else {
    FinishDelay();
  }
  playing_ = false;
  playedOnce_ = false;
  RearmNested();
  if (!started_) return;
  if (!IsTargetAlive() || JumpTo({}, false, drive) == Outcome::TargetGone) KillSilently();
}

void Tween::Restart(bool includeDelay) {
  if (!active_ || nested_) return;
  Rewind(includeDelay);
  if (active_) playing_ = true;
}

void Tween::Complete() {
  if (!active_ || nested_ || loops_ < 0 || complete_) return;
  LeaveLane();
  Drive drive = NewDrive();
  if (!IsTargetAlive()) return KillSilently();
  // A tween still waiting skips the rest of its delay. Start-up has to come before EndPoint, which
  // reads duration_, and a speed-based tween knows that only once started.
  FinishDelay();
  EnsureStarted();
  Outcome outcome = JumpTo(EndPoint(), true, drive);
  if (outcome == Outcome::TargetGone) return KillSilently();
  if (outcome == Outcome::Interrupted) return;
  Fire(&Hooks::onComplete);
  if (!drive.Interrupted() && autoKill_) Kill();
}

void Tween::Goto(float position, bool andPlay) {
  if (!active_ || nested_) return;
  LeaveLane();
  Drive drive = NewDrive();
  if (!IsTargetAlive()) return KillSilently();
  FinishDelay();
  EnsureStarted();
  bool complete = false;
  Point to = PointAt(position, complete);
  // Read before the jump overwrites it: going to the end of a tween that already stands there
  // fires no second complete.
  const bool wasComplete = complete_;
  Outcome outcome = JumpTo(to, complete, drive);
  if (outcome == Outcome::TargetGone) return KillSilently();
  if (outcome == Outcome::Interrupted) return;
  playing_ = andPlay;
  if (!complete || wasComplete) return;
  Fire(&Hooks::onComplete);
  if (!drive.Interrupted() && autoKill_) Kill();
}

void Tween::Kill(bool complete) {
  if (!active_ || nested_) return;
  LeaveLane();
  if (complete && loops_ >= 0 && !complete_) {
    Drive drive = NewDrive();
    if (!IsTargetAlive()) return KillSilently();
    FinishDelay();
    EnsureStarted();
    Outcome outcome = JumpTo(EndPoint(), true, drive);
    if (outcome == Outcome::TargetGone) return KillSilently();
    if (outcome == Outcome::Done) Fire(&Hooks::onComplete);
    // The complete callback may have killed the tween itself; going on would fire the kill
    // callback twice.
    if (!active_) return;
  }
  ++generation_;
  active_ = false;
  playing_ = false;
  MarkLeaving();
  KillNested(false);
  Fire(&Hooks::onKill);
}

void Tween::KillSilently() {
  if (!active_) return;
  LeaveLane();
  ++generation_;
  active_ = false;
  playing_ = false;
  MarkLeaving();
  KillNested(true);
}

void Tween::KillNested(bool) {}

Tween::Outcome Tween::RenderNested(float time, bool reached, Move move, const Drive& drive) {
  if (!IsTargetAlive()) return Outcome::TargetGone;
  float local = time - delay_;
  // A tween without duration has no time after its start to wait for: reaching it runs it.
  const bool instant = duration_ <= 0;
  if (!(local > 0) && !(instant && reached)) {
    if (!started_) return Outcome::Done;  // not reached yet: untouched
    if (instant) return MoveTo({}, false, move, drive);  // the playhead went back before it
    // The playhead went back before a tween it had already run, so the start value is shown again.
    local = 0;
  }
  EnsureStarted();
  if (move == Move::Update && !playedOnce_) {
    playedOnce_ = true;
    Fire(&Hooks::onStart);
    if (drive.Interrupted()) return Outcome::Interrupted;
  }
  bool complete = false;
  Point to = PointAt(local, complete);
  return MoveTo(to, complete, move, drive);
}

Tween::Outcome Tween::AdvanceFully(float delta) {
  recheckLane_ = true;
  if (!IsTargetAlive()) return Outcome::TargetGone;
  if (!delayDone_) {
    elapsedDelay_ += delta;
    if (elapsedDelay_ < delay_) return Outcome::Done;
    // The rest of the frame goes into the first loop: 0.4 elapsed plus a delta of 0.25 against a
    // delay of 0.5 leaves 0.15. FinishDelay overwrites elapsedDelay_, so this comes first.
    delta = elapsedDelay_ - delay_;
    FinishDelay();
  }
  Drive drive{this, generation_};
  EnsureStarted();
  if (!playedOnce_) {
    playedOnce_ = true;
    Fire(&Hooks::onStart);
    if (drive.Interrupted() || !playing_) return Outcome::Interrupted;
  }
  bool complete = false;
  Point to = Advanced(delta, complete);
  Outcome outcome = MoveTo(to, complete, Move::Update, drive);
  if (outcome != Outcome::Done) return outcome;
  if (complete_ && autoKill_) Kill();
  return Outcome::Done;
}

Tween::Outcome Tween::MoveTo(Point to, bool complete, Move move, const Drive& drive) {
  const Point from = point_;
  const bool wasComplete = complete_;
  point_ = to;
  complete_ = complete;
  Outcome outcome = Render(from, to, move, drive);
  if (outcome != Outcome::Done || move != Move::Update) return outcome;
  Fire(&Hooks::onUpdate);
  if (drive.Interrupted()) return Outcome::Interrupted;
  // The end point lies in the last loop, so finishing need not raise the loop index and is tested
  // separately. A step from loop 1 to loop 4 still fires step complete just once.
  const bool finished = complete && !wasComplete;
  if (finished || to.loop > from.loop) {
    Fire(&Hooks::onStepComplete);
    if (drive.Interrupted()) return Outcome::Interrupted;
  }
  if (finished) {
    Fire(&Hooks::onComplete);
    if (drive.Interrupted()) return Outcome::Interrupted;
  }
  return Outcome::Done;
}

Tween::Outcome Tween::JumpTo(Point to, bool complete, const Drive& drive) {
  return MoveTo(to, complete, Move::Jump, drive);
}

// The end is the last loop at its full duration: 3 loops of 2 seconds give {2, 2}, not {3, 0},
// which would show a restart loop's start.
Tween::Point Tween::EndPoint() const { return {std::max(loops_, 1) - 1, duration_}; }

Tween::Point Tween::Advanced(float delta, bool& complete) const {
  complete = false;
  if (duration_ <= 0) {
    if (loops_ > 0) {
      complete = true;
      return EndPoint();
    }
    return {point_.loop + 1, 0};
  }
  const float inLoop = point_.position + delta;
  if (inLoop < duration_) return {point_.loop, inLoop};
  const double position = static_cast<double>(point_.position) + delta;
  // Take 3 loops of 1 second, standing at {1, 0.75}. A delta of 0.5 makes 1.25, crosses one loop
  // and goes on at {2, 0.25}; a delta of 1.5 makes 2.25, crosses two, and 1 + 2 reaches 3, the
  // end.
  if (loops_ > 0 && static_cast<double>(point_.loop) + std::floor(position / duration_) >= loops_) {
    complete = true;
    return EndPoint();
  }
  return Wrapped(point_, delta, duration_);
}

Tween::Point Tween::Wrapped(Point from, float delta, float duration) {
  const double position = static_cast<double>(from.position) + delta;
  const double crossed = std::min(std::floor(position / duration), kMaxLoopsPerStep);
  Point next{from.loop + static_cast<int64_t>(crossed), static_cast<float>(position - crossed * duration)};
  // Rounding to float can land on the duration itself, and a capped loop count leaves more than
  // that; the lane needs a position below the duration.
  next.position = std::clamp(NonNegative(next.position), 0.0f, std::nextafter(duration, 0.0f));
  return next;
}

Tween::Point Tween::PointAt(float fullPosition, bool& complete) const {
  complete = false;
  const double position = NonNegative(fullPosition);
  if (loops_ > 0 && position >= static_cast<double>(duration_) * loops_) {
    complete = true;
    return EndPoint();
  }
  // Only an endless tween gets here without a duration; for a finite one, position 0 is already
  // the end.
  if (duration_ <= 0) return {};
  const double loop = std::min(std::floor(position / duration_), kMaxLoopIndex);
  Point point{static_cast<int64_t>(loop), static_cast<float>(position - loop * duration_)};
  point.position = std::clamp(NonNegative(point.position), 0.0f, std::nextafter(duration_, 0.0f));
  return point;
}

void Tween::EnsureStarted() {
  if (started_) return;
  Startup();
  // Set last, so a Startup that throws does not leave the tween marked as started.
  started_ = true;
}

void Tween::FinishDelay() {
  delayDone_ = true;
  elapsedDelay_ = delay_;
}

Tween::Hooks& Tween::MakeHooks() {
  if (!hooks_) hooks_ = std::make_unique<Hooks>();
  return *hooks_;
}

void Tween::LeaveLane() {
  recheckLane_ = true;
  if (laned_) manager_->Unlane(*this);
}

void Tween::MarkLeaving() {
  if (manager_) manager_->dirty_ = true;
}

Tween::Drive Tween::NewDrive() {
  ++generation_;
  return {this, generation_};
}

}  // namespace runtime::tween
