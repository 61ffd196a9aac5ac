#pragma once
// What the device's graphics support, as the engine's device facts report it. Both default to
// supported; tests and the host set them per world.

namespace engine {

class RenderCapabilities {
 public:
  static bool supportsImageEffects();
  static bool supportsRenderTextures();
  static void SetSupportsImageEffects(bool value);
  static void SetSupportsRenderTextures(bool value);
};

}  // namespace engine
