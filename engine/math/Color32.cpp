/*
 * Converts between float and byte colours and interpolates bytes. Conversion rounds to the nearest
 * byte while interpolation truncates, so the two can differ by one for the same fraction.
 */
#include "engine/math/Color32.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

uint8_t ToByte(float channel) {
  // Clamp01 lets NaN through, and casting NaN to an integer is undefined.
  if (std::isnan(channel)) return 0;
  return static_cast<uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f));
}

// Out-of-range results of an unclamped lerp saturate; the runtime leaves that cast unspecified.
uint8_t LerpByte(uint8_t x, uint8_t y, float t) {
  // y - x is computed as int, so a falling channel works: 200 to 100 at 0.25 gives 175.
  float v = static_cast<float>(x) + static_cast<float>(y - x) * t;
  if (std::isnan(v)) return 0;
  return static_cast<uint8_t>(Mathf::Clamp(v, 0.0f, 255.0f));
}

}  // namespace

Color32 Color32::FromColor(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Color Color32::ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

Color32 Color32::Lerp(Color32 x, Color32 y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

Color32 Color32::LerpUnclamped(Color32 x, Color32 y, float t) {
  return {LerpByte(x.r, y.r, t), LerpByte(x.g, y.g, t), LerpByte(x.b, y.b, t), LerpByte(x.a, y.a, t)};
}

}  // namespace engine
