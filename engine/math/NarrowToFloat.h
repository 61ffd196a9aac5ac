#pragma once
// double -> float without undefined behaviour: a value too large for float becomes infinity with
// its sign, as IEEE rounding would give, instead of an out-of-range conversion.

#include <limits>

namespace engine {

constexpr float NarrowToFloat(double value) {
  // The first magnitude that rounds to infinity: half an ulp above the largest float.
  constexpr double kOverflow = 0x1.ffffffp127;
  if (value >= kOverflow) return std::numeric_limits<float>::infinity();
  if (value <= -kOverflow) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

}  // namespace engine
