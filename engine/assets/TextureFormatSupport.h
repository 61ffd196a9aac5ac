#pragma once
// Which texel formats this device can sample: every known format unless the host or a test says
// otherwise (a phone without half-float textures). One table per running world, so each world
// starts with full support. Main thread only.

#include "engine/assets/TextureFormat.h"

namespace engine {

class TextureFormatSupport {
 public:
  // False for a number that is not a known format.
  static bool Supports(TextureFormat format);
  static void SetSupported(TextureFormat format, bool supported);
};

}  // namespace engine
