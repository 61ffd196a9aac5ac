#include "engine/render/RenderTexture.h"

#include <memory>

#include "engine/core/PerWorld.h"
#include "support/lang/Exceptions.h"

namespace engine {
namespace {

struct ActiveTarget {
  Ref<RenderTexture> target;
};

}  // namespace

Ref<RenderTexture> RenderTexture::active() { return PerWorld<ActiveTarget>::Get().target; }
void RenderTexture::SetActive(Ref<RenderTexture> target) { PerWorld<ActiveTarget>::Get().target = std::move(target); }

Ref<RenderTexture> RenderTexture::Create(int32_t width, int32_t height, int32_t depthBits) {
  if (width < 1 || height < 1) throw support::lang::ArgumentOutOfRangeError("a render texture is at least 1 x 1 texels");
  return Ref<RenderTexture>(std::shared_ptr<RenderTexture>(new RenderTexture(width, height, depthBits)));
}

}  // namespace engine
