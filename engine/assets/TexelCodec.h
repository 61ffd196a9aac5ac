#pragma once
// Texels as bytes, for the formats a texture can hold: colours written in a format's layout (what a
// baking tool writes and a raw-data load takes unchanged) and read back from it. Half and float
// channels are little-endian IEEE values, 8-bit channels are round(clamp01(c) x 255); the 8-bit
// formats hold colours in [0, 1] only, which is why baked data for them is stored normalised.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/TextureFormat.h"
#include "engine/math/Color.h"

namespace engine {

class TexelCodec {
 public:
  // The colours in the format's layout; empty for a format that is not known.
  static std::string Encode(TextureFormat format, std::span<const Color> colors);
  // Texel `index` of bytes laid out in the format; none when the bytes do not hold it. Channels a
  // format lacks read as 1 (alpha) or 0 (colour): Alpha8 gives (0, 0, 0, a), RGB24 alpha 1.
  static std::optional<Color> Decode(TextureFormat format, std::string_view bytes, std::size_t index);
};

}  // namespace engine
