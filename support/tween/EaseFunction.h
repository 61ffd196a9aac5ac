#pragma once
// The standard easing formulas on a normalised time t in [0, 1]. Every curve gives exactly 0 at
// t <= 0 and exactly 1 at t >= 1, so a tween lands on its end values without rounding drift.

#include "support/tween/Ease.h"

namespace support::tween {

class EaseFunction {
 public:
  // overshoot only shapes the back family.
  static float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

  static float OutBounce(float t);
};

}  // namespace support::tween
