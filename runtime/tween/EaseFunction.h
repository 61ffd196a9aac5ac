/*
 * Maps a tween's normalised time to its eased progress. Evaluate pins both ends and then picks the
 * formula by curve; EvaluateBelowOne is a shortcut that tests for the default curve first and
 * hands the others to Evaluate. The bounce family is built from OutBounce by mirroring and
 * halving. Nothing is stored, so a result depends on the arguments alone.
 */
#pragma once
// The standard easing formulas on a normalised time t in [0, 1]. Every curve gives exactly 0 at
// t <= 0 and exactly 1 at t >= 1, so a tween lands on its end values without rounding drift.
// Inline: every running tween evaluates one each frame.

#include <cmath>
#include <numbers>

#include "runtime/tween/Ease.h"

namespace runtime::tween {

class EaseFunction {
 public:
  // overshoot only shapes the back family.
  [[gnu::always_inline]] static float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);
  // The same for 0 <= t < 1, with the default ease first and without its end checks.
  [[gnu::always_inline]] static float EvaluateBelowOne(Ease ease, float t, float overshoot = kDefaultOvershoot);

  static float OutBounce(float t);
};

namespace ease_detail {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi / 2;
constexpr float kElasticStep = 2 * kPi / 3;          // period 0.3
constexpr float kElasticInOutStep = 2 * kPi / 4.5f;  // period 0.45

constexpr float Square(float x) { return x * x; }
constexpr float Cube(float x) { return x * x * x; }
constexpr float Fourth(float x) { return Square(Square(x)); }
constexpr float Fifth(float x) { return Fourth(x) * x; }

}  // namespace ease_detail

// Four parabolas of the same steepness, each shifted to its own low point and raised so that the
// pieces meet at 1. With d1 = 2.75 the first ends at t = 1 / 2.75, where 7.5625 * t * t is 1; the
// second dips to 0.75 at t = 1.5 / 2.75. At t = 1 the last gives 0.140625 + 0.984375 = 1.
inline float EaseFunction::OutBounce(float t) {
  constexpr float n1 = 7.5625f;
  constexpr float d1 = 2.75f;
  if (t < 1 / d1) return n1 * t * t;
  if (t < 2 / d1) {
    t -= 1.5f / d1;
    return n1 * t * t + 0.75f;
  }
  if (t < 2.5f / d1) {
    t -= 2.25f / d1;
    return n1 * t * t + 0.9375f;
  }
  t -= 2.625f / d1;
  return n1 * t * t + 0.984375f;
}

[[gnu::always_inline]] inline float EaseFunction::Evaluate(Ease ease, float t, float overshoot) {
  using namespace ease_detail;
  // Some formulas miss their ends, so these two checks must stay ahead of the switch: InExpo at 0
  // would give 2^-10, about 0.001, and OutExpo at 1 about 0.999.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
      return Square(t);
    case Ease::OutQuad:
      return 1 - Square(1 - t);
    case Ease::InOutQuad:
      // The in-out curves run the "in" shape at double speed up to the middle, then its mirror
      // image. Here t = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875, so
      // the halves meet at 0.5.
      return t < 0.5f ? 2 * Square(t) : 1 - Square(-2 * t + 2) / 2;
    case Ease::InCubic:
      return Cube(t);
    case Ease::OutCubic:
      return 1 - Cube(1 - t);
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * Cube(t) : 1 - Cube(-2 * t + 2) / 2;
    case Ease::InQuart:
      return Fourth(t);
    case Ease::OutQuart:
      return 1 - Fourth(1 - t);
    case Ease::InOutQuart:
      return t < 0.5f ? 8 * Fourth(t) : 1 - Fourth(-2 * t + 2) / 2;
    case Ease::InQuint:
      return Fifth(t);
    case Ease::OutQuint:
      return 1 - Fifth(1 - t);
    case Ease::InOutQuint:
      return t < 0.5f ? 16 * Fifth(t) : 1 - Fifth(-2 * t + 2) / 2;
    case Ease::InExpo:
      return std::exp2(10 * t - 10);
    case Ease::OutExpo:
      return 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - Square(t));
    case Ease::OutCirc:
      return std::sqrt(1 - Square(t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - Square(2 * t))) / 2 : (std::sqrt(1 - Square(-2 * t + 2)) + 1) / 2;
    case Ease::InElastic:
      // The phase of 10.75 puts the sine at -1 when t reaches 1, so the swing grows into exactly
      // the end value.
      return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * kElasticStep);
    case Ease::OutElastic:
      return std::exp2(-10 * t) * std::sin((t * 10 - 0.75f) * kElasticStep) + 1;
    case Ease::InOutElastic:
      return t < 0.5f ? -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * kElasticInOutStep)) / 2
                      : std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * kElasticInOutStep) / 2 + 1;
    case Ease::InBack:
      // Leaves the range [0, 1] on purpose: with the default overshoot t = 0.5 gives about 0.338 -
      // 0.425 = -0.088. Setters fed from this family must accept values beyond both ends.
      return (overshoot + 1) * Cube(t) - overshoot * Square(t);
    case Ease::OutBack:
      return 1 + (overshoot + 1) * Cube(t - 1) + overshoot * Square(t - 1);
    case Ease::InOutBack: {
      const float s = overshoot * 1.525f;
      return t < 0.5f ? Square(2 * t) * ((s + 1) * 2 * t - s) / 2
                      : (Square(2 * t - 2) * ((s + 1) * (t * 2 - 2) + s) + 2) / 2;
    }
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only by a value that is no enumerator; it runs as OutQuad, the default curve.
  return 1 - Square(1 - t);
}

// The caller must keep t below 1: on the short path t = 1.5 would give 0.75 and not 1, since
// OutQuad is not clamped here.
[[gnu::always_inline]] inline float EaseFunction::EvaluateBelowOne(Ease ease, float t, float overshoot) {
  // At t = 0 the formula gives exactly 0 as well.
  if (ease == Ease::OutQuad) return 1 - ease_detail::Square(1 - t);
  return Evaluate(ease, t, overshoot);
}


}  // namespace runtime::tween
