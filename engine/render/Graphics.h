#pragma once
// Full-screen draws and render targets, recorded in the world's RenderLog in call order, never
// drawn. A draw marks its target as the active one, as the engine's blit does.

#include <cstdint>

#include "engine/assets/Material.h"
#include "engine/assets/Texture.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class Graphics {
 public:
  // A plain copy of source into destination (empty: the screen).
  static void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination);
  // Source drawn into destination through the material's pass (-1: every pass). An empty material
  // draws a plain copy.
  static void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination, const Ref<Material>& material,
                   int32_t pass = -1);
  // Source drawn through the material into the current target (RenderTexture::active()).
  static void Blit(const Ref<Texture>& source, const Ref<Material>& material, int32_t pass = -1);

  // Binds the texture (empty: the screen) for colour and depth.
  static void SetRenderTarget(const Ref<RenderTexture>& target);
  // Binds one texture's colour buffer with another's depth buffer.
  static void SetRenderTarget(const RenderBuffer& colorBuffer, const RenderBuffer& depthBuffer);

 private:
  // A texture drawn to or from holds texels again after a Release.
  static void MarkUsed(const Ref<Texture>& texture);
};

// The immediate-mode calls the image effects use.
class GL {
 public:
  // Clears the current target.
  static void Clear(bool clearDepth, bool clearColor, Color backgroundColor, float depth = 1);
};

}  // namespace engine
