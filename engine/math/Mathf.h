#pragma once
// Single-precision maths helpers with the engine's exact rules. Transcendental functions are
// evaluated in double and rounded to float, as the managed runtime's float helpers do, so results
// near boundaries match. Never built with -ffast-math.

#include <cstdint>
#include <initializer_list>
#include <limits>

namespace engine {

class Mathf {
 public:
  static constexpr float PI = 3.1415927f;
  static constexpr float Deg2Rad = 0.017453292f;
  static constexpr float Rad2Deg = 57.29578f;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
  // The smallest positive float (a denormal), used by the tolerance compare.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

  static float Sin(float f);
  static float Cos(float f);
  static float Tan(float f);
  static float Asin(float f);
  static float Acos(float f);
  static float Atan(float f);
  static float Atan2(float y, float x);
  static float Sqrt(float f);
  static float Pow(float f, float p);
  static float Exp(float power);
  static float Log(float f);
  static float Log(float f, float base);
  static float Log10(float f);

  static float Abs(float f);
  static int32_t Abs(int32_t value);
  static float Min(float a, float b) { return a < b ? a : b; }
  static float Max(float a, float b) { return a > b ? a : b; }
  static int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
  static int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
  // Zero for an empty list.
  static float Min(std::initializer_list<float> values);
  static float Max(std::initializer_list<float> values);

  // Round uses round-half-to-even, the runtime's default rounding.
  static float Round(float f);
  static float Floor(float f);
  static float Ceil(float f);
  // The integer forms saturate at the int32 range and give 0 for NaN.
  static int32_t RoundToInt(float f);
  static int32_t FloorToInt(float f);
  static int32_t CeilToInt(float f);

  // 1 for zero and positive values.
  static float Sign(float f) { return f >= 0 ? 1.0f : -1.0f; }

  // min wins when min > max.
  static float Clamp(float value, float min, float max);
  static int32_t Clamp(int32_t value, int32_t min, int32_t max);
  static float Clamp01(float value);

  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Interpolates along the shorter way round, in degrees.
  static float LerpAngle(float a, float b, float t);
  // 0 when a == b.
  static float InverseLerp(float a, float b, float value);
  static float SmoothStep(float from, float to, float t);

  // The target when it is within maxDelta.
  static float MoveTowards(float current, float target, float maxDelta);
  static float MoveTowardsAngle(float current, float target, float maxDelta);
  // Critically damped spring towards target; velocity is carried by the caller.
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                          float deltaTime);

  static bool Approximately(float a, float b);

  // t wrapped into [0, length].
  static float Repeat(float t, float length);
  // t bounced between 0 and length.
  static float PingPong(float t, float length);
  // The shortest signed difference between two angles in degrees, in (-180, 180].
  static float DeltaAngle(float current, float target);

  static bool IsPowerOfTwo(int32_t value);
  // The smallest power of two >= value (0 for values <= 0, saturating at 2^30).
  static int32_t NextPowerOfTwo(int32_t value);
};

}  // namespace engine
