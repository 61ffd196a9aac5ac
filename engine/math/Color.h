/*
 * Holds a colour as four independent floats, with named constants, channel access, interpolation
 * and arithmetic. The arithmetic does not clamp, so sums and products may leave the nominal range
 * and keep the excess. The operators treat alpha like the other channels, whereas Grayscale and
 * MaxColorComponent ignore it.
 */
#pragma once
// Float RGBA colour, channels nominally in [0, 1].

#include <cstddef>

#include "engine/math/Vector4.h"

namespace engine {

struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  // Transparent black, unlike the three-channel constructor below, whose alpha defaults to 1.
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Cyan() { return {0, 1, 1, 1}; }
  static constexpr Color Magenta() { return {1, 0, 1, 1}; }
  static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color Gray() { return Grey(); }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // The engine's warm yellow, bytes (255, 235, 4, 255): 235 / 255 and 4 / 255.
  static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }

  // 0 to 3 are r, g, b, a; any other index raises ArgumentOutOfRangeError.
  float& operator[](std::size_t index);
  float operator[](std::size_t index) const;

  // t is clamped to [0, 1], so the result stays between a and b; the unclamped form extrapolates.
  static Color Lerp(Color a, Color b, float t);
  static Color LerpUnclamped(Color a, Color b, float t);

  // Luma weights 0.299, 0.587, 0.114.
  float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  float MaxColorComponent() const;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  // Both Vector4 conversions are explicit, so a colour does not silently turn into a vector or
  // back.
  constexpr explicit operator Vector4() const { return {r, g, b, a}; }
  constexpr explicit Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
};

// Alpha is added too: White() + White() has alpha 2.
constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
// Channel by channel.
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
// Alpha scales as well: White() * 0.5f has alpha 0.5, and WithAlpha can set it back.
constexpr Color operator*(Color x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
constexpr Color operator*(float d, Color x) { return x * d; }
constexpr Color operator/(Color x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
// Equal as four-component vectors (squared distance below 1e-10).
bool operator==(Color x, Color y);
inline bool operator!=(Color x, Color y) { return !(x == y); }

}  // namespace engine
