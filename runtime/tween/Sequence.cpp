/*
 * Lays tweens and callbacks out on one timeline and moves a playhead along it. The building calls
 * go through CheckOpen, and those that take a tween through Nest, which claims it and measures its
 * slot. Startup then sorts the items once, and Render turns each step into one or more Traverse
 * passes over them. Traverse hands each nested tween its local time and fires the callbacks passed
 * on the way.
 */
#include "runtime/tween/Sequence.h"

#include <algorithm>
#include <utility>

#include "support/lang/Exceptions.h"

namespace runtime::tween {

using support::lang::ArgumentError;
using support::lang::InvalidOperationError;

namespace {

float NonNegative(float value) { return value > 0 ? value : 0; }  // NaN gives 0

}  // namespace

Sequence& Sequence::Append(const std::shared_ptr<Tween>& tween) {
  Place(duration_, tween);
  return *this;
}

// Starts at the start of the tween placed last, not at its end: after appending tweens of 1 and 2
// seconds, a joined one starts at 1. Intervals appended and callbacks do not change that point.
Sequence& Sequence::Join(const std::shared_ptr<Tween>& tween) {
  Place(lastPlaced_, tween);
  return *this;
}

Sequence& Sequence::Insert(float time, const std::shared_ptr<Tween>& tween) {
  Place(NonNegative(time), tween);
  return *this;
}

Sequence& Sequence::Prepend(const std::shared_ptr<Tween>& tween) {
  // Nest comes before Shift, so a refused tween throws while the timeline is still unchanged.
  const float length = Nest(tween);
  Shift(length);
  items_.insert(items_.begin(), Item{0, length, tween, {}});
  lastPlaced_ = 0;
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  CheckOpen();
  duration_ += NonNegative(seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  CheckOpen();
  Shift(NonNegative(seconds));
  return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
  CheckOpen();
  items_.push_back(Item{duration_, 0, nullptr, std::move(callback)});
  return *this;
}

Sequence& Sequence::InsertCallback(float time, TweenCallback callback) {
  CheckOpen();
  const float at = NonNegative(time);
  items_.push_back(Item{at, 0, nullptr, std::move(callback)});
  // A callback beyond the end lengthens the sequence: at 5 in a 3 second sequence it makes the
  // duration 5, so the playhead can reach it.
  duration_ = std::max(duration_, at);
  return *this;
}

size_t Sequence::NestedCount() const {
  return static_cast<size_t>(std::count_if(items_.begin(), items_.end(), [](const Item& item) { return item.tween; }));
}

void Sequence::CheckOpen() const {
  if (!IsActive()) throw InvalidOperationError("A killed sequence takes no more steps.");
  if (started_) throw InvalidOperationError("A sequence that has started takes no more steps.");
  if (IsNested()) throw InvalidOperationError("A nested sequence takes no more steps.");
}

// Claims the tween and returns the length of its slot. All checks come before the first change, so
// a refused tween stays as it was.
float Sequence::Nest(const std::shared_ptr<Tween>& tween) {
  CheckOpen();
  if (!tween) throw ArgumentError("A sequence step needs a tween.");
  if (tween.get() == this) throw InvalidOperationError("A sequence cannot contain itself.");
  if (!tween->active_ || tween->nested_ || tween->started_ || tween->playedOnce_)
    throw InvalidOperationError("Only a tween that has not started and is not nested can join a sequence.");
  tween->nested_ = true;
  // An endless tween would give the slot no end, so it is cut to a single loop.
  if (tween->loops_ < 0) tween->loops_ = 1;
  tween->speedBased_ = false;
  return tween->delay_ + tween->FullDuration();
}

void Sequence::Place(float start, const std::shared_ptr<Tween>& tween) {
  const float length = Nest(tween);
  items_.push_back(Item{start, length, tween, {}});
  lastPlaced_ = start;
  duration_ = std::max(duration_, start + length);
}

void Sequence::Shift(float seconds) {
  for (auto& item : items_) item.start += seconds;
  lastPlaced_ += seconds;
  duration_ += seconds;
}

void Sequence::Startup() {
  // Stable insertion sort by start time: steps come almost in order, and it needs no buffer, so a
  // sequence allocates nothing once made.
  for (size_t i = 1; i < items_.size(); ++i) {
    // The strict comparison keeps items with equal starts in the order they were added. Traverse
    // depends on this sorting, as its forward pass stops at the first item beyond the target.
    for (size_t j = i; j > 0 && items_[j].start < items_[j - 1].start; --j) std::swap(items_[j], items_[j - 1]);
  }
}

// Turns a position within a loop into a time on the timeline: in a 3 second sequence, position 1
// of a backward loop is time 2.
float Sequence::EffectiveTime(Point point) const {
  return IsBackwardLoop(point.loop) ? duration_ - point.position : point.position;
}

Tween::Outcome Sequence::Render(Point from, Point to, Move move, const Drive& drive) {
  if (move == Move::Update && to.loop != from.loop) {
    // Close the loop we were in, then open the one we land in.
    Outcome outcome = Traverse(IsBackwardLoop(from.loop) ? 0 : duration_, move, drive, false);
    if (outcome != Outcome::Done) return outcome;
    if (loopType_ == LoopType::Yoyo) {
      // A yoyo loop normally opens where the last one closed, so no jump is needed. A step that
      // skips a loop is different: from loop 0 to loop 2 the playhead stands at the end but must
      // start again from 0.
      const float start = IsBackwardLoop(to.loop) ? duration_ : 0;
      if (start != playhead_) outcome = Traverse(start, Move::Jump, drive, start <= 0);
    } else {
      outcome = Traverse(0, Move::Jump, drive, true);
    }
    if (outcome != Outcome::Done) return outcome;
  }
  const float at = EffectiveTime(to);
  // A jump to time 0 rewinds, unless it completes a sequence that lasts no time: that one lands on
  // its end, which is time 0 as well.
  return Traverse(at, move, drive, move == Move::Jump && at <= 0 && !IsComplete());
}

Tween::Outcome Sequence::Traverse(float to, Move move, const Drive& drive, bool beforeStart) {
  // The playhead moves before any item runs, so a pass that returns early already stands at its
  // target.
  const float from = playhead_;
  const bool fromBefore = beforeStart_;
  playhead_ = to;
  beforeStart_ = beforeStart;
  const auto renderNested = [&](const Item& item) {
    Tween& tween = *item.tween;
    // Stays false while the tween's delay is still running, and for every item in a rewind.
    const bool reached = !beforeStart && to - item.start >= tween.delay_;
    // Local time is held within the slot: for a slot from 2 to 3, a playhead at 5 gives 1 and one
    // at 1.5 gives 0, so a slot passed in one big step still lands on its end.
    return tween.RenderNested(std::clamp(to - item.start, 0.0f, item.length), reached, move, drive);
  };
  if (fromBefore || to > from) {
    for (const Item& item : items_) {
      if (item.start > to) break;
      // An item ending exactly at the old playhead was handled by the previous pass. After a
      // rewind the test is skipped, or a callback at time 0 would not fire again.
      if (!fromBefore && item.start + item.length <= from) continue;  // passed before
      if (item.tween) {
        Outcome outcome = renderNested(item);
        if (outcome != Outcome::Done) return outcome;
      } else if (move == Move::Update) {
        if (item.callback) item.callback();
        if (drive.Interrupted()) return Outcome::Interrupted;
      }
    }
  } else if (to < from) {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
      const Item& item = *it;
      if (item.start > from || item.start + item.length < to) continue;  // not reached in this pass
      if (item.tween) {
        Outcome outcome = renderNested(item);
        // A callback lying exactly at the old playhead fired on the way there, so the turn of a
        // yoyo does not fire it twice.
        if (outcome != Outcome::Done) return outcome;
      } else if (move == Move::Update && item.start < from) {
        if (item.callback) item.callback();
        if (drive.Interrupted()) return Outcome::Interrupted;
      }
    }
  }
  return Outcome::Done;
}

// Marks each tween dead before its onKill hook runs, and goes down into nested sequences first, so
// inner hooks fire before outer ones. Tweens already inactive are passed over and get no second
// onKill.
void Sequence::KillNested(bool silently) {
  for (const Item& item : items_) {
    if (!item.tween || !item.tween->active_) continue;
    Tween& tween = *item.tween;
    ++tween.generation_;
    tween.active_ = false;
    tween.playing_ = false;
    tween.KillNested(silently);
    if (!silently) tween.Fire(&Hooks::onKill);
  }
}

// Clears the played-once mark at every depth, by calling itself on each nested tween.
void Sequence::RearmNested() {
  for (const Item& item : items_) {
    if (!item.tween) continue;
    item.tween->playedOnce_ = false;
    item.tween->RearmNested();
  }
}

}  // namespace runtime::tween
