#include "engine/render/RenderTexture.h"

#include <memory>

#include "support/lang/Exceptions.h"

namespace engine {

Ref<RenderTexture> RenderTexture::Create(int32_t width, int32_t height, int32_t depthBits) {
  if (width < 1 || height < 1) throw support::lang::ArgumentOutOfRangeError("a render texture is at least 1 x 1 texels");
  return Ref<RenderTexture>(std::shared_ptr<RenderTexture>(new RenderTexture(width, height, depthBits)));
}

}  // namespace engine
