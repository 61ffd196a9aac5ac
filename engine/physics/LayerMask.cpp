/*
 * Builds a mask by setting one bit per listed layer: 0 and 3 give 9.
 */
#include "engine/physics/LayerMask.h"

#include "support/lang/Exceptions.h"

namespace engine {

int32_t LayerMask::Of(std::initializer_list<int32_t> layers) {
  uint32_t mask = 0;
  for (int32_t layer : layers) {
    if (layer < 0 || layer > 31) throw support::lang::ArgumentOutOfRangeError("a layer is 0 to 31");
    // The unsigned shift keeps layer 31 clear of signed overflow.
    mask |= 1u << layer;
  }
  return static_cast<int32_t>(mask);
}

}  // namespace engine
