/*
 * Gives each format's texel size; the switch has no default, so a number it does not list reaches
 * the final 0.
 */
#include "engine/assets/TextureFormat.h"

namespace engine {

int32_t BytesPerTexel(TextureFormat format) {
  switch (format) {
    case TextureFormat::Alpha8: return 1;
    case TextureFormat::RGB24: return 3;
    case TextureFormat::RGBA32: return 4;
    case TextureFormat::ARGB32: return 4;
    case TextureFormat::RGBAHalf: return 8;
    case TextureFormat::RGBAFloat: return 16;
  }
  return 0;
}

}  // namespace engine
