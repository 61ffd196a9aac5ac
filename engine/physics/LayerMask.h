#pragma once
// Layer masks: bit n stands for layer n (0 to 31).

#include <cstdint>
#include <initializer_list>

namespace engine {

class LayerMask {
 public:
  // Raises ArgumentOutOfRangeError for a layer outside 0..31.
  static int32_t Of(std::initializer_list<int32_t> layers);
  static bool Contains(int32_t mask, int32_t layer) {
    return layer >= 0 && layer < 32 && (static_cast<uint32_t>(mask) >> layer & 1u) != 0;
  }
};

}  // namespace engine
