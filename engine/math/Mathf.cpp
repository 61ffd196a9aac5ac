/*
 * Implements the float and integer helpers: rounding, clamping, interpolation, angle wrapping and
 * damped motion. The larger helpers are built from the small ones: Repeat wraps a value,
 * DeltaAngle turns that into a signed turn, and MoveTowardsAngle feeds the turn to MoveTowards. No
 * state is kept between calls; SmoothDamp reads and updates the velocity its caller holds.
 */
#include "engine/math/Mathf.h"
#include "engine/math/NarrowToFloat.h"

#include <cmath>

namespace engine {
namespace {

// The limits are tested in double, which holds both exactly, because casting an out-of-range value
// or NaN to int32 is undefined.
int32_t SaturatedInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

}  // namespace

float Mathf::Sin(float f) { return NarrowToFloat(std::sin(static_cast<double>(f))); }
float Mathf::Cos(float f) { return NarrowToFloat(std::cos(static_cast<double>(f))); }
float Mathf::Tan(float f) { return NarrowToFloat(std::tan(static_cast<double>(f))); }
float Mathf::Asin(float f) { return NarrowToFloat(std::asin(static_cast<double>(f))); }
float Mathf::Acos(float f) { return NarrowToFloat(std::acos(static_cast<double>(f))); }
float Mathf::Atan(float f) { return NarrowToFloat(std::atan(static_cast<double>(f))); }
float Mathf::Atan2(float y, float x) {
  return NarrowToFloat(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}
float Mathf::Sqrt(float f) { return NarrowToFloat(std::sqrt(static_cast<double>(f))); }
float Mathf::Pow(float f, float p) {
  return NarrowToFloat(std::pow(static_cast<double>(f), static_cast<double>(p)));
}
float Mathf::Exp(float power) { return NarrowToFloat(std::exp(static_cast<double>(power))); }
float Mathf::Log(float f) { return NarrowToFloat(std::log(static_cast<double>(f))); }
// Change of base; the quotient is formed in double, so narrowing happens once, at the end.
float Mathf::Log(float f, float base) {
  return NarrowToFloat(std::log(static_cast<double>(f)) / std::log(static_cast<double>(base)));
}
float Mathf::Log10(float f) { return NarrowToFloat(std::log10(static_cast<double>(f))); }

float Mathf::Abs(float f) { return std::fabs(f); }
// The negation of INT32_MIN does not exist; it stays as it is, as the runtime's unchecked form would.
int32_t Mathf::Abs(int32_t value) {
  return value == std::numeric_limits<int32_t>::min() ? value : (value < 0 ? -value : value);
}

// A NaN in first place is returned, since no comparison with it is true; a later NaN is skipped.
float Mathf::Min(std::initializer_list<float> values) {
  if (values.size() == 0) return 0;
  float m = *values.begin();
  for (float v : values)
    if (v < m) m = v;
  return m;
}

float Mathf::Max(std::initializer_list<float> values) {
  if (values.size() == 0) return 0;
  float m = *values.begin();
  for (float v : values)
    if (v > m) m = v;
  return m;
}

// nearbyint rounds half to even under the default rounding mode, which nothing here changes.
float Mathf::Round(float f) { return NarrowToFloat(std::nearbyint(static_cast<double>(f))); }
float Mathf::Floor(float f) { return std::floor(f); }
float Mathf::Ceil(float f) { return std::ceil(f); }
int32_t Mathf::RoundToInt(float f) { return SaturatedInt(std::nearbyint(static_cast<double>(f))); }
int32_t Mathf::FloorToInt(float f) { return SaturatedInt(std::floor(static_cast<double>(f))); }
int32_t Mathf::CeilToInt(float f) { return SaturatedInt(std::ceil(static_cast<double>(f))); }

float Mathf::Clamp(float value, float min, float max) {
  if (value < min)
    value = min;
  else if (value > max)
    value = max;
  return value;
}

int32_t Mathf::Clamp(int32_t value, int32_t min, int32_t max) {
  if (value < min)
    value = min;
  else if (value > max)
    value = max;
  return value;
}

// NaN fails both tests and comes back as NaN.
float Mathf::Clamp01(float value) {
  if (value < 0) return 0;
  if (value > 1) return 1;
  return value;
}

// From 350 to 10 the difference -340 wraps to 20, so t = 0.5 gives 360: the result itself is not
// wrapped.
float Mathf::LerpAngle(float a, float b, float t) {
  float delta = Repeat(b - a, 360);
  if (delta > 180) delta -= 360;
  return a + delta * Clamp01(t);
}

// The test avoids dividing by zero. Reversed ends work: a = 20, b = 10, value = 15 gives 0.5.
float Mathf::InverseLerp(float a, float b, float value) {
  if (a != b) return Clamp01((value - a) / (b - a));
  return 0;
}

float Mathf::SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  // The cubic 3t² - 2t³ is level at both ends; t = 0.25 becomes 0.15625.
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  if (Abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  // The goal is current + delta, not target, so the step goes the short way: from 350 towards 10
  // by 5 gives 355.
  return MoveTowards(current, current + delta, maxDelta);
}

// Game Programming Gems 4, chapter 1.10: an exponential approximation of a critically damped spring.
float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
  // Keeps the division below away from zero.
  smoothTime = Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Approximates exp(-x) without calling it.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTarget = target;
  float maxChange = maxSpeed * smoothTime;
  change = Clamp(change, -maxChange, maxChange);
  // The goal moves along with the limited change, which caps the speed; originalTarget keeps the
  // real one for the overshoot test.
  target = current - change;
  float temp = (currentVelocity + omega * change) * deltaTime;
  // temp must be taken from the old velocity first, as the output below uses it too.
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never overshoot the target.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    currentVelocity = 0.0f;
  }
  return output;
}

// The tolerance grows with the operands: 1000 and 1000.0005 match within 0.001. The Epsilon term
// keeps it above zero, without which the strict < would call 0 and 0 different.
bool Mathf::Approximately(float a, float b) {
  return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8);
}

// Floor makes negatives wrap upwards: -30 with length 360 gives 330. The clamp catches rounding
// that lands just outside the range.
float Mathf::Repeat(float t, float length) { return Clamp(t - Floor(t / length) * length, 0.0f, length); }

// t = 5 with length 3 stays 5 within the period of 6, then folds back to 3 - 2 = 1.
float Mathf::PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - Abs(t - length);
}

// From 10 to 350 wraps to 340, then becomes -20; exactly 180 stays positive.
float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

// value & (value - 1) clears the lowest set bit: 8 leaves 0, 12 leaves 8.
bool Mathf::IsPowerOfTwo(int32_t value) { return value > 0 && (value & (value - 1)) == 0; }

// Doubles from 1, so 5 gives 8. The bound also stops the shift before it would overflow int32.
int32_t Mathf::NextPowerOfTwo(int32_t value) {
  if (value <= 0) return 0;
  int32_t power = 1;
  while (power < value && power < (1 << 30)) power <<= 1;
  return power;
}

}  // namespace engine
