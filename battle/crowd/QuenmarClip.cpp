#include "battle/crowd/QuenmarClip.h"

#include <cmath>
#include <limits>

int32_t QuenmarClip::FrameCount() const {
  const float frames = length * static_cast<float>(fps);
  // Corrupt content (NaN, negative, beyond int) counts as no frames.
  if (!(frames >= 0) || frames >= static_cast<float>(std::numeric_limits<int32_t>::max())) return 0;
  return static_cast<int32_t>(frames);
}
