#pragma once
// A tween of one value read and written through a getter and a setter: float, Vector2/3/4, Color
// or Quaternion. The value at a ratio r of the loop is start + (end - start) * ease(r), with the
// exact start and end values at r = 0 and r = 1.

#include <functional>
#include <type_traits>
#include <utility>

#include "support/lang/Exceptions.h"
#include "runtime/tween/EaseFunction.h"
#include "runtime/tween/Tween.h"
#include "runtime/tween/TweenValue.h"

namespace runtime::tween {

template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(T)>;

template <class T>
class Tweener final : public Tween {
  using Value = TweenValue<T>;

 public:
  // duration is a speed when the tween is made speed-based before it starts.
  Tweener(Getter<T> getter, Setter<T> setter, T endValue, float duration)
      : setter_(std::move(setter)), end_(endValue), getter_(std::move(getter)), given_(endValue) {
    if (!getter_ || !setter_) throw support::lang::ArgumentError("A tween needs a getter and a setter.");
    duration_ = duration > 0 ? duration : 0;
    runsSimply_ = true;
    floatLane_ = std::is_same_v<T, float>;
  }

  // Runs from the given end value (added to the current one when relative) to the current value,
  // and shows the start at once. Only before the tween starts.
  Tweener& From(bool relative = false) {
    if (started_ || fromSet_) return *this;
    const T current = getter_();
    start_ = relative || relative_ ? Value::Add(current, given_) : given_;
    end_ = current;
    fromSet_ = true;
    setter_(Shown(start_));
    return *this;
  }

  // Rounds every written component to a whole number.
  Tweener& SetSnapping(bool snapping = true) {
    LeaveLane();
    snapping_ = snapping;
    return *this;
  }

  // The start value, known once the tween started (or From was set).
  T StartValue() const { return start_; }
  T EndValue() const { return end_; }

 protected:
  void Startup() override {
    if (!fromSet_) {
      start_ = getter_();
      if (relative_) end_ = Value::Add(start_, given_);
    }
    change_ = Value::Change(start_, end_);
    if (speedBased_) {
      const float speed = duration_;
      duration_ = speed > 0 ? Value::Distance(start_, end_) / speed : 0;
    }
  }

  Outcome Render(Point, Point to, Move, const Drive&) override {
    setter_(Shown(ValueAt(to.loop, to.position)));
    return Outcome::Done;
  }

  void RenderRunning() override {
    // Inside the first loop or a restart loop, strictly between its ends: no loop arithmetic.
    if ((loopType_ == LoopType::Restart || point_.loop == 0) && !snapping_) {
      const float eased = EaseFunction::Evaluate(ease_, point_.position / duration_, overshoot_);
      return setter_(Value::Lerp(start_, end_, eased));
    }
    setter_(Shown(ValueAt(point_.loop, point_.position)));
  }

  LaneValues FloatLane() const override {
    if constexpr (std::is_same_v<T, float>) {
      return {start_, end_, &setter_};
    } else {
      return {};
    }
  }

 private:
  [[gnu::always_inline]] T ValueAt(int64_t loop, float position) const {
    const float eased = EaseFunction::Evaluate(ease_, LoopRatio(loop, position), overshoot_);
    T from = start_;
    T to = end_;
    if (loopType_ == LoopType::Incremental && loop > 0) {
      const T shift = Value::Times(change_, static_cast<float>(loop));
      from = Value::Add(from, shift);
      to = Value::Add(to, shift);
    }
    if (eased == 0) return from;
    if (eased == 1) return to;
    return Value::Lerp(from, to, eased);
  }

  T Shown(T value) const { return snapping_ ? Value::Snap(value) : value; }

  // What each frame reads first.
  Setter<T> setter_;
  T start_{};
  T end_{};
  T change_{};
  bool fromSet_ = false;
  Getter<T> getter_;
  T given_{};
};

}  // namespace runtime::tween
