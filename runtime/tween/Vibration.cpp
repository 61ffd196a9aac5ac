/*
 * Plays a precomputed offset path on top of a value read once at start-up; since every step adds
 * an offset to that fixed start and not to the current value, the offsets never accumulate.
 */
#include "runtime/tween/Vibration.h"

#include <utility>

#include "support/lang/Exceptions.h"
#include "runtime/tween/EaseFunction.h"
#include "runtime/tween/TweenValue.h"
#include "runtime/tween/VibrationPath.h"

namespace runtime::tween {

using engine::Vector3;

Vibration::Vibration(Getter<Vector3> getter, Setter<Vector3> setter, std::vector<Vector3> path, float duration)
    : getter_(std::move(getter)), setter_(std::move(setter)), path_(std::move(path)) {
  if (!getter_ || !setter_) throw support::lang::ArgumentError("A tween needs a getter and a setter.");
  duration_ = duration > 0 ? duration : 0;
  runsSimply_ = true;
}

Vibration& Vibration::SetSnapping(bool snapping) {
  snapping_ = snapping;
  return *this;
}

void Vibration::Startup() {
  start_ = getter_();
  // A vibration has no end value to reach at a speed.
  speedBased_ = false;
}

// The value depends only on the point reached, so a jump over several frames needs no replay.
Tween::Outcome Vibration::Render(Point, Point to, Move, const Drive&) {
  Show(to);
  return Outcome::Done;
}

void Vibration::RenderRunning() { Show(point_); }

void Vibration::Show(Point point) {
  const float eased = EaseFunction::Evaluate(ease_, LoopRatio(point.loop, point.position), overshoot_);
  // Both ends write the start itself, unsnapped: with snapping on, a start of 4.3 moves in whole
  // numbers but still comes back to 4.3.
  if (eased <= 0 || eased >= 1) return setter_(start_);
  Vector3 value = start_ + VibrationPath::At(path_, eased);
  setter_(snapping_ ? TweenValue<Vector3>::Snap(value) : value);
}

}  // namespace runtime::tween
