#pragma once
// Texel formats in the engine's numbering.

#include <cstdint>

namespace engine {

enum class TextureFormat : int32_t {
  Alpha8 = 1,
  RGB24 = 3,
  RGBA32 = 4,
  ARGB32 = 5,
  RGBAHalf = 17,
  RGBAFloat = 20,
};

// Bytes of one texel; 0 for a number that is not a known format.
int32_t BytesPerTexel(TextureFormat format);

}  // namespace engine
