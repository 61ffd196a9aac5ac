#pragma once
// Eight-bit RGBA colour (vertex colours, pixels).

#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}

  // Each channel is round(clamp01(c) * 255), rounding half to even; NaN reads as 0.
  static Color32 FromColor(Color c);
  // Each channel is byte / 255.
  Color ToColor() const;
  // Channels interpolate in float and truncate; t is clamped (unclamped results saturate).
  static Color32 Lerp(Color32 x, Color32 y, float t);
  static Color32 LerpUnclamped(Color32 x, Color32 y, float t);

  constexpr bool operator==(const Color32&) const = default;
};

}  // namespace engine
