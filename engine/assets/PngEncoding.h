#pragma once
// PNG files of 8-bit texels, the engine's image encoder (on libpng).

#include <cstdint>
#include <vector>

namespace engine {

// Rows top first, channels 3 (RGB) or 4 (RGBA): width * height * channels bytes. Texels that do not
// match the size, or another channel count, raise ArgumentError.
std::vector<uint8_t> EncodePng(int32_t width, int32_t height, const std::vector<uint8_t>& texels,
                               int32_t channels = 4);

}  // namespace engine
