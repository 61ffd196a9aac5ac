#pragma once
// IEEE 754 binary16, the channel type of half-float textures. Narrowing rounds to nearest, ties to
// even; values beyond the half range become infinities, tiny ones subnormals or signed zero; NaN
// stays NaN. Widening is exact.

#include <cstdint>

namespace engine {

uint16_t FloatToHalf(float value);
float HalfToFloat(uint16_t half);

}  // namespace engine
